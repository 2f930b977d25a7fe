// A palette of the raster module made and shown by the headless host from its view resource (added
// before), as start-up makes it: its controls made and filled, then the host's panels made.
#pragma once

#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxPalleteUtils.h"

#include <gtest/gtest.h>

namespace rasterpalettehost {

template <class Palette, class Ui> void ShowPalette(Ui &ui, Palette &palette) {
    ASSERT_NE(palette.GetImpl(), nullptr);
    palette.GetImpl()->CreateControls();
    palette.GetImpl()->InitControls();
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
    ASSERT_NE(ui.host.Panel(Palette::kWindowId), nullptr) << ui.host.DumpPanels();
    ui.host.ShowPanel(Palette::kWindowId);
}

} // namespace rasterpalettehost

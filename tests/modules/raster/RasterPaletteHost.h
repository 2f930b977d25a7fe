// A palette of the raster module made and shown by the headless host from its view resource (added
// before), as start-up makes it: its controls made and filled, then the host's panels made; and
// what the tests of its layout tree do with it: find a folder's row, drag out and drop on a row.
#pragma once

#include "app/core/KeyMessage.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/hirData.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "tests/support/ScopedSlot.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxTreeCtrl.h"
#include "modules/raster/palettes/RasterLayoutTrees.h"
#include "platform/hostsim/ui/RecordingPort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

// The palette point of the tree row, among the first rows, whose key is the folder (node: the
// row's tree node); y 0 without one.
template <class Palette>
ZTRealPoint RowOfFolder(Palette &palette, int32_t folder, int32_t rows, int32_t *node = nullptr) {
    int32_t left = 0, top = 0;
    palette.GetTree()->GetPosition(left, top);
    for (int32_t row = 0; row < rows; ++row) {
        const int32_t at = palette.GetTree()->GetNodeAtPoint(50, 10 + 20 * row);
        const ZTDataSet2 *key = at < 0 ? nullptr : palette.GetTreeControl()->GetItemKey(at);
        const auto *hir =
            key && key->GetClassId() == RasterTreeKinds::kFolder ? dynamic_cast<const hirKeyObj *>(key) : nullptr;
        if (hir && hir->hirkeyi == folder) {
            if (node)
                *node = at;
            ZTRealPoint point;
            point.x = left + 50;
            point.y = top + 10 + 20 * row;
            return point;
        }
    }
    return ZTRealPoint();
}

// The payload a drag out of the tree carries: storage type and key; type 0 when none.
template <class Palette> std::pair<int32_t, int32_t> Drag(Palette &palette) {
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    if (!palette.GetDragData(Palette::kTree, writer))
        return {0, 0};
    IxStorageReader reader(&buffer);
    KeyMessage payload(reader.GetType());
    EXPECT_EQ(reader.Read(payload), 0);
    return {payload.GetType(), payload.m_key};
}

// A payload dragged over the folder's row (which must take it) and dropped there.
template <class Palette> void DropOnto(Palette &palette, int32_t type, int32_t key, int32_t folder, int32_t rows) {
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    KeyMessage payload(type, key);
    ASSERT_EQ(writer.Write(payload), 0);
    const ZTRealPoint point = RowOfFolder(palette, folder, rows);
    ASSERT_NE(point.y, 0.0) << "folder " << folder << " is not shown";
    IxStorageReader over(&buffer);
    int32_t cursor = 0;
    {
        testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
        EXPECT_EQ(palette.DragOver(point, over, cursor), 1);
    }
    EXPECT_EQ(cursor, 370) << "the host's class of a box";
    IxStorageReader reader(&buffer);
    palette.Drop(point, reader);
}

// The palette's panel drawn by one update pass: its drawing operations, and them one a line.
template <class Palette, class Ui>
void DrawPanel(Ui &ui, std::vector<hostsim::ui::DrawOp> &ops, std::string &drawn) {
    IControlView *panel = ui.host.Panel(Palette::kWindowId);
    ASSERT_NE(panel, nullptr);
    ui.host.Drawing().AddWindow(panel);
    panel->Invalidate();
    ui.host.RunUpdatePass();
    ops = ui.host.TakeDrawing(panel);
    for (const hostsim::ui::DrawOp &op : ops)
        drawn += op.ToString() + "\n";
}

} // namespace rasterpalettehost

// The host's floating palettes (utility 0x7F0702 of the catalogue says what they do here).
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PaletteRef.h"

class PaletteRefUtils {
public:
    // A new hidden floating tab-group container.
    static PaletteRef NewFloatingTabGroupContainerPalette();
    // A new tab group at the end of the container; invalid when the container is.
    static PaletteRef NewTabGroupPalette(const PaletteRef &container);
    // Shows the container (of a tab group) and every panel it holds.
    static void ShowPalette(const PaletteRef &palette);
    static void SetPaletteLabel(const PaletteRef &palette, const PMString &label, int32_t arg3);
};

// The native context menu of the list controls.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

// One entry of a menu description.
struct ZTPopupMenuEntry {
    enum : int32_t {
        FlagDisabled = 0x1,
        FlagSeparator = 0x2,
    };

    ZTWString text;
    int32_t flags = 0;
};

// Shows the entries as a menu at the mouse position over the control's window and returns the
// index of the chosen entry, -1 when nothing was chosen or the control has no window.
int32_t ZTShowPopupMenu(void *control, const ZTPopupMenuEntry *entries, int32_t count);

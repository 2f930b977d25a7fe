// The native context menu of the list controls.
#pragma once

#include "base/core/misc/ZTPopupMenuEntry.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

// Shows the entries as a menu at the mouse position over the control's window and returns the
// index of the chosen entry, -1 when nothing was chosen or the control has no window.
int32_t ZTShowPopupMenu(void *control, const ZTPopupMenuEntry *entries, int32_t count);

// The host's pop-up menu that list and tree controls show at the mouse position.
#pragma once

#include <cstdint>

class IxControl;
class LBArray2;

class InUIUtils {
public:
    // Entries: key bit 0 disabled, bit 1 separator; the text shown. The index of the chosen
    // entry, -1 for none or without the control's window and widget.
    static int32_t ShowPopupMenu(IxControl *control, const LBArray2 &entries);

    // The busy cursor (InUIUtilsWaitCursor.cpp): a set flag shows it unless it shows already, a
    // cleared one takes it away. Always 0.
    static int32_t SetWaitCursor(int32_t flag);
};

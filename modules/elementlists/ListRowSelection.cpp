/*
 * Translates the control's selected indexes into the model's row keys and appends those within
 * range to the caller's array.
 */
#include "modules/elementlists/ListRowSelection.h"

#include "base/core/list/MCData2.h"
#include "base/core/list/MCListBas2.h"

namespace list_row_selection {

bool SelectedRows(MCData2 &list, int32_t count, ZTKeyArr &rows) {
    MCListBas2 *control = list.GetListControl();
    ZTKeyArr selected;
    if (!control || control->GetSelection(selected) != 0)
        return false;
    bool any = false;
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const int32_t row = list.GetRowKey(selected.GetAt(i));
        if (row < 0 || row >= count)
            continue;
        // Set before the add, so a valid row gives true even when storing it fails.
        any = true;
        if (rows.Add(row) != 0)
            break;
    }
    return any;
}

} // namespace list_row_selection

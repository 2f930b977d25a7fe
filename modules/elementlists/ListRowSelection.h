#pragma once
// What the element list palette's key lists share: the selected rows of a list model's control
// and the entry of a key among a model's hashed entries.
#include <cstdint>

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"

class MCData2;

namespace list_row_selection {

// The rows below count that the list's control has selected added to rows, in the control's order; false
// without a control, a selection or a valid row.
bool SelectedRows(MCData2 &list, int32_t count, ZTKeyArr &rows);

// The first entry of the table that matches, the table's cursor kept.
template <typename Entry, typename Matches>
const Entry *FindEntry(const ZTHashTable &table, Matches matches) {
    auto &entries = const_cast<ZTHashTable &>(table);
    entries.SaveCursor();
    const Entry *found = nullptr;
    for (ZTHashObj *obj = entries.First(); obj && !found; obj = entries.Next()) {
        const auto *entry = static_cast<const Entry *>(obj);
        if (matches(*entry))
            found = entry;
    }
    entries.RestoreCursor();
    return found;
}

} // namespace list_row_selection

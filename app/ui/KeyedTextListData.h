// One column of keyed texts: row i shows entry i. The base of the selection dialogs' list and the
// spell check's suggestions, which differ in how they title the column and what they do with it.
#pragma once

#include <cstdint>

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCData2.h"

class KeyedTextListData : public MCData2 {
public:
    static constexpr int32_t kColumnId = 1;

    KeyedTextListData() : MCData2(-1) {}

    // The text of the entry at the row key's index; empty beyond the end.
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    const LBArray2 &GetEntries() const { return m_entries; }

protected:
    // A row for each entry (row key = entry index) in place of the rows a former fill left, then
    // redrawn; 0 or the first error.
    [[nodiscard]] int32_t ShowEntriesAsRows();

    LBArray2 m_entries;
};

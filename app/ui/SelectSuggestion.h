// The suggestion list of the spell check: one column of keyed texts, sorted by the user through
// the column title. A re-sort rebuilds the entries in the new order and keeps the selected rows.
#pragma once

#include <cstdint>

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCData2.h"

class SelectSuggestion : public MCData2 {
public:
    static constexpr int32_t kColumnId = 1;
    // "Suggestions".
    static constexpr int32_t kColumnTitleTextId = (6 << 16) | 1894;

    SelectSuggestion() : MCData2(-1) {}

    // Replaces the entries and the rows (row key = entry index); the column is added once.
    [[nodiscard]] int32_t SetEntries(const LBArray2 &entries);
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // By text ignoring case, reversed for a descending sort; each new entry is keyed by the row
    // position it had before.
    void Resort() override;
    const LBArray2 &GetEntries() const { return m_entries; }

private:
    LBArray2 m_entries;
};

// The suggestion list of the spell check: one column of keyed texts, sorted by the user through
// the column title. A re-sort rebuilds the entries in the new order and keeps the selected rows.
#pragma once

#include <cstdint>

#include "app/ui/KeyedTextListData.h"

class SelectSuggestion : public KeyedTextListData {
public:
    // "Suggestions".
    static constexpr int32_t kColumnTitleTextId = (6 << 16) | 1894;

    // Replaces the entries and the rows (row key = entry index); the column is added once.
    [[nodiscard]] int32_t SetEntries(const LBArray2 &entries);
    // No entries and no rows, the list box left as it is drawn until its next redraw.
    void ClearWithoutRedraw();
    // By text ignoring case, reversed for a descending sort; each new entry is keyed by the row
    // position it had before.
    void Resort() override;
};

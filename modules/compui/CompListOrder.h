// The order rules of the component list: which columns sort and how ("ID", "Page" and "Pos. No."
// by number, the other first fourteen by text with the list's text order), that rows move only while
// the list is sorted by "Pos. No.", and the order a move gives. Rows are the list's row keys.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CompListOrder {
public:
    static constexpr int32_t kPageColumn = 4, kIdColumn = 5, kPosNoColumn = 9, kLastSortedColumn = 14;

    static bool SortsNumerically(int32_t column);
    static bool IsSorted(int32_t column) { return column >= 1 && column <= kLastSortedColumn; }
    static bool CanMoveRows(int32_t sortColumn) { return sortColumn == kPosNoColumn; }

    // Negative, 0 or positive: a text before, like or after another.
    using TextOrder = std::function<int32_t(const std::u16string &, const std::u16string &)>;

    // The rows ordered by the column's cell texts (textOf: row key to its text), equal texts kept
    // in their order; descending puts each row in front instead, so the whole order turns round.
    // Text columns use textOrder, without one a comparison that ignores case. A column that does
    // not sort leaves the rows as they are.
    static std::vector<int32_t> Sort(const std::vector<int32_t> &rows, int32_t column, bool descending,
                                     const std::function<std::u16string(int32_t)> &textOf,
                                     const TextOrder &textOrder = TextOrder());

    // The rows before the target index that are not moved, the moved ones in the given order,
    // then the rest; shown descending, the order to store is that turned round. Keys in moved
    // that are no rows are left out.
    static std::vector<int32_t> MovedOrder(const std::vector<int32_t> &rows, int32_t target,
                                           const std::vector<int32_t> &moved, bool descending);
};

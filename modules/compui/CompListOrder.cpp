/*
 * Computes row orders for a list from row keys and cell texts alone, without touching the list
 * itself. Sort fetches a text per row, orders the pairs by number or by text and returns the keys;
 * MovedOrder builds the order after a drag. Both work in ascending direction first and turn the
 * whole result round at the end for descending. Neither changes its input or keeps state between
 * calls.
 */
#include "modules/compui/CompListOrder.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <utility>

namespace comp_list_order {

// The number a cell text starts with, as an 8-bit text read as an integer: "12 pt" is 12, a
// text without digits 0.
long long NumberOf(const std::u16string &text) {
    // Any character outside ASCII becomes '?', which ends the number there. strtoll skips leading
    // blanks, accepts a sign and stays at the limits of long long on overflow.
    std::string narrow;
    for (char16_t c : text)
        narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return std::strtoll(narrow.c_str(), nullptr, 10);
}

// Compares one UTF-16 unit at a time, so a text that is the beginning of another comes first. The
// folding by towlower follows the C locale.
bool LessIgnoringCase(const std::u16string &a, const std::u16string &b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
        return std::towlower(static_cast<wint_t>(x)) < std::towlower(static_cast<wint_t>(y));
    });
}

} // namespace comp_list_order

bool CompListOrder::SortsNumerically(int32_t column) {
    return column == kPageColumn || column == kIdColumn || column == kPosNoColumn;
}

std::vector<int32_t> CompListOrder::Sort(const std::vector<int32_t> &rows, int32_t column, bool descending,
                                         const std::function<std::u16string(int32_t)> &textOf,
                                         const TextOrder &textOrder) {
    if (!IsSorted(column))
        return rows;
    // The texts are fetched once per row before sorting, so textOf is not called again for each
    // comparison.
    std::vector<std::pair<std::u16string, int32_t>> keyed;
    keyed.reserve(rows.size());
    for (int32_t row : rows)
        keyed.emplace_back(textOf(row), row);
    // As numbers "9" comes before "10"; as text it would come after.
    if (SortsNumerically(column)) {
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
            return comp_list_order::NumberOf(a.first) < comp_list_order::NumberOf(b.first);
        });
    } else if (textOrder) {
        std::stable_sort(keyed.begin(), keyed.end(),
                         [&textOrder](const auto &a, const auto &b) { return textOrder(a.first, b.first) < 0; });
    } else {
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
            return comp_list_order::LessIgnoringCase(a.first, b.first);
        });
    }
    std::vector<int32_t> out;
    out.reserve(keyed.size());
    for (const auto &entry : keyed)
        out.push_back(entry.second);
    // Rows with equal texts are turned round too: rows 1 and 2 with the same text come out as 2,
    // 1.
    if (descending)
        std::reverse(out.begin(), out.end());
    return out;
}

std::vector<int32_t> CompListOrder::MovedOrder(const std::vector<int32_t> &rows, int32_t target,
                                               const std::vector<int32_t> &moved, bool descending) {
    const auto isMoved = [&moved](int32_t row) { return std::find(moved.begin(), moved.end(), row) != moved.end(); };
    // The clamp keeps both loops over rows in range: a target of -1 acts as 0, one past the end as
    // the row count.
    const size_t split = static_cast<size_t>(std::clamp<int32_t>(target, 0, static_cast<int32_t>(rows.size())));
    std::vector<int32_t> out;
    for (size_t i = 0; i < split; ++i)
        if (!isMoved(rows[i]))
            out.push_back(rows[i]);
    // The check against out drops a key that moved names twice.
    for (int32_t row : moved)
        if (std::find(rows.begin(), rows.end(), row) != rows.end() &&
            std::find(out.begin(), out.end(), row) == out.end())
            out.push_back(row);
    for (size_t i = split; i < rows.size(); ++i)
        if (!isMoved(rows[i]))
            out.push_back(rows[i]);
    // Example: shown descending as 4 3 2 1, moving row 1 to target 1 gives 4 1 3 2, returned as 2
    // 3 1 4.
    if (descending)
        std::reverse(out.begin(), out.end());
    return out;
}

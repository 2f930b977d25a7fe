// Where a guide grid puts its guides on a page: the column (or row) guides between the margins,
// from the page's left (or top) edge, and which of the grid's own lines belong to a page side.
#pragma once

#include <cstdint>
#include <vector>

namespace GridGuides {

// A user line put on the spread rather than on its pages.
constexpr int32_t kSpreadLine = 0x10;

// More column (row) steps than a page can hold guides for mean a grid that cannot be meant.
constexpr int32_t kMaxSteps = 2000;

// extent: the page's width (height); byCount: value is the number of columns (rows), else their
// width (height); lead and trail: the margins at the left (top) and right (bottom). The trailing
// margin's guide comes last, after the last column's even when they coincide. Without room
// between the margins, without a width left for a column, or with more steps than kMaxSteps
// there are no guides at all, and noRoom (when given) is set.
std::vector<double> Positions(double extent, bool byCount, double value, double gap, double lead, double trail,
                              bool *noRoom = nullptr);

// Whether a user line with these flags goes on a left (first) or right page: flags exactly 1, 4
// for left pages, 2 or 8 for right ones.
bool OnPage(int32_t flags, bool leftPage);

} // namespace GridGuides

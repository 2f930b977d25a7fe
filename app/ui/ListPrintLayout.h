// How a printed list is laid out on its pages: the column pages (the columns that fit across one
// page, the rest on further column pages), the rows a page body takes, and a cell text shortened
// to its column. A column page without a column is never printed, and a page takes at least one
// row, so that printing always comes to an end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ListPrintColumns {
    // The column page is reached by the walk over the columns.
    bool exists = false;
    // Indexes into the widths given, with their left edges; the right edge closes the last one.
    std::vector<int32_t> columns;
    std::vector<int32_t> lefts;
};

class ListPrintLayout {
public:
    // The width a column is printed with, from its widest text (title or cell).
    [[nodiscard]] static int32_t ColumnWidth(int32_t widestText) { return widestText == 0 ? 20 : widestText + 5; }

    // The columns of column page `page`, of the visible columns' widths in display order.
    static ListPrintColumns LayOutColumnPage(const std::vector<int32_t> &widths, int32_t left, int32_t right,
                                             int32_t page);

    // The column pages to print: each that exists and holds a column.
    static std::vector<ListPrintColumns> ColumnPages(const std::vector<int32_t> &widths, int32_t left, int32_t right);

    // The rows of a page body from bodyTop to bodyBottom, one line height each, of those left;
    // at least one while any is left, even when a line does not fit the body.
    [[nodiscard]] static int32_t RowsOnPage(int32_t bodyTop, int32_t bodyBottom, int32_t lineHeight, int32_t rowsLeft);

    // The text as printed in `available` width: while wider and not empty, four more of its
    // characters are cut from its end and "..." follows.
    static std::u16string FitText(const std::u16string &text, int32_t available,
                                  const std::function<int32_t(const std::u16string &)> &widthOf);
};

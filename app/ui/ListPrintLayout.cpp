/*
 * Fits columns, rows and cell texts to a printed page, working only on its arguments and keeping
 * no state. ColumnPages asks LayOutColumnPage for page 0, 1, 2 and so on until one does not exist,
 * and each call walks the widths again from the first column. RowsOnPage and FitText do not depend
 * on that walk.
 */
#include "app/ui/ListPrintLayout.h"

ListPrintColumns ListPrintLayout::LayOutColumnPage(const std::vector<int32_t> &widths, int32_t left, int32_t right,
                                                   int32_t page) {
    ListPrintColumns out;
    int32_t current = 0;
    int32_t x = left;
    for (size_t i = 0; i < widths.size(); ++i) {
        const int32_t width = widths[i];
        // With widths 40, 50, 30 between 5 and 100, page 0 takes columns 0 and 1, which end at 95;
        // 95 + 30 passes 100, so column 2 opens page 1 at 5. A column ending exactly at right
        // still fits.
        if (current == page) {
            if (x + width > right)
                break;
        } else {
            x += width;
            if (x <= right)
                continue;
            // The column opens the next column page.
            ++current;
            x = left;
            if (current != page) {
                x = left + width;
                continue;
            }
        }
        out.columns.push_back(static_cast<int32_t>(i));
        out.lefts.push_back(x);
        x += width;
    }
    out.exists = current == page;
    return out;
}

std::vector<ListPrintColumns> ListPrintLayout::ColumnPages(const std::vector<int32_t> &widths, int32_t left,
                                                           int32_t right) {
    std::vector<ListPrintColumns> pages;
    // Every column page that exists holds a column except where a first column is wider than
    // the page; such a page is skipped. There are never more pages than columns plus one.
    for (int32_t page = 0; page <= static_cast<int32_t>(widths.size()); ++page) {
        ListPrintColumns columns = LayOutColumnPage(widths, left, right, page);
        if (!columns.exists)
            break;
        if (!columns.columns.empty())
            pages.push_back(std::move(columns));
    }
    return pages;
}

int32_t ListPrintLayout::RowsOnPage(int32_t bodyTop, int32_t bodyBottom, int32_t lineHeight, int32_t rowsLeft) {
    if (rowsLeft <= 0)
        return 0;
    // With a body from 60 to 100 and lines of 15, two rows fit, as a third would end at 105.
    int32_t rows = 0;
    if (lineHeight > 0)
        for (int32_t y = bodyTop; y + lineHeight <= bodyBottom && rows < rowsLeft; y += lineHeight)
            ++rows;
    return rows > 0 ? rows : 1;
}

std::u16string ListPrintLayout::FitText(const std::u16string &text, int32_t available,
                                        const std::function<int32_t(const std::u16string &)> &widthOf) {
    std::u16string kept = text;
    std::u16string shown = text;
    // The dots go behind kept, which has none itself: 10 characters become 6 plus dots, then 2
    // plus dots, then nothing.
    while (!shown.empty() && widthOf(shown) > available) {
        if (kept.size() <= 4) {
            shown.clear();
            break;
        }
        kept.resize(kept.size() - 4);
        shown = kept + u"...";
    }
    return shown;
}

/*
 * Does the plain arithmetic of page numbers, page ranges and rectangles, on numbers handed in and
 * without touching a document. BuildPageRanges checks the array and leaves the choice of ranges to
 * FillRanges, which appends them through AddRange and stops at the first error.
 */
#include "app/core/PageGeometry.h"

#include "base/core/container/ZTDynArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"

#include <algorithm>

int32_t PageGeometry::GetTargetPage(int32_t elementPageIndex, int32_t extraPages, int32_t pageOffset,
                                    int32_t pageCount) {
    // Summed in 64 bits so that large offsets cannot overflow. Page 3 with 1 extra page and offset
    // 2 gives 6, which becomes 5 in a document of 5 pages; a page count of 0 still gives page 1.
    const int64_t page = static_cast<int64_t>(elementPageIndex) + extraPages + pageOffset;
    return static_cast<int32_t>(std::max<int64_t>(1, std::min<int64_t>(page, std::max(pageCount, 1))));
}

namespace page_geometry {

int32_t AddRange(ZTDynArr &ranges, int32_t first, int32_t last) {
    PageRange range;
    range.first = first;
    range.last = last;
    return ranges.Add(&range);
}

int32_t FillRanges(int32_t mode, int32_t first, int32_t last, bool pairs, const ZTKeyArr &spreadPageCounts,
                   int32_t hostPageCount, ZTDynArr &ranges) {
    int32_t rc = 0;
    if (pairs) {
        // Pages 3 to 8 give 3-3, 4-5, 6-7 and 8-8: a later odd page adds nothing because the even
        // page before it has already taken it in. In single-page mode each page stands alone here
        // too.
        for (int32_t page = first; page <= last && rc == 0; ++page) {
            if (mode == PageGeometry::kSinglePages || (page % 2 != 0 && page == first))
                rc = AddRange(ranges, page, page);
            else if (page % 2 == 0)
                rc = AddRange(ranges, page, std::min(page + 1, last));
        }
        return rc;
    }
    switch (mode) {
    case PageGeometry::kSpreads: {
        // Spreads of 1, 2 and 2 pages from page 5 on give 5-5, 6-7 and 8-9; last is not consulted.
        int32_t start = first;
        for (int32_t i = 0; i < spreadPageCounts.GetCount() && rc == 0; ++i) {
            const int32_t count = spreadPageCounts.GetAt(i);
            // An empty spread would give a range that ends before it starts.
            if (count <= 0)
                continue;
            rc = AddRange(ranges, start, start + count - 1);
            start += count;
        }
        return rc;
    }
    case PageGeometry::kSinglePages:
        for (int32_t k = 0; k < hostPageCount && rc == 0; ++k)
            rc = AddRange(ranges, first + k, first + k);
        return rc;
    case PageGeometry::kOneRange:
        return hostPageCount > 0 ? AddRange(ranges, first, first + hostPageCount - 1) : 0;
    default:
        return 0;
    }
}

} // namespace page_geometry

int32_t PageGeometry::BuildPageRanges(int32_t mode, int32_t first, int32_t last, bool pairs,
                                      const ZTKeyArr &spreadPageCounts, int32_t hostPageCount, ZTDynArr &ranges) {
    ranges.SetSize(ranges.GetCapacity());
    // Add takes the item by untyped address, so the item size is compared before any range is
    // handed over.
    if (ranges.GetItemSize() != static_cast<int32_t>(sizeof(PageRange)))
        return ZTErr::DAT_INVAL;
    const int32_t rc = page_geometry::FillRanges(mode, first, last, pairs, spreadPageCounts, hostPageCount, ranges);
    if (rc != 0)
        ranges.SetSize(ranges.GetCapacity());
    return rc;
}

// On a spread from 0 to 800, an object 50 high at y 820 moves to 750 and one at -70 moves to 0.
// One at 790 or -30 still overlaps the spread and stays where it is.
ZTRealPoint PageGeometry::KeepOnSpread(const ZTRealPoint &point, double height, const ZTRealRect &spread) {
    ZTRealPoint out = point;
    if (out.y > spread.bottom)
        out.y = spread.bottom - height;
    else if (out.y + height < spread.top)
        out.y = spread.top;
    return out;
}

ZTRealRect PageGeometry::RectOnSpread(int32_t pageIndexInSpread, int32_t spreadPageCount, double pageWidth, double x,
                                      double y, double width, double height) {
    // The outer max comes last so that a spread page count of 0 gives index 0 and not -1.
    const int32_t index = std::max(0, std::min(pageIndexInSpread, spreadPageCount - 1));
    const double left = index * pageWidth + x;
    return ZTRealRect(left, y, left + width, y + height);
}

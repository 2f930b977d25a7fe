// The geometry shared by the placing code: which page an object stored relative to its
// element's first page lands on, the page ranges a document is numbered and sorted by, and the
// vertical correction that keeps a placed object on its spread.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"

#include <cstdint>

class ZTDynArr;
class ZTKeyArr;

// One range of pages, both ends included; the items of the range arrays.
struct PageRange {
    int32_t first = 0;
    int32_t last = 0;
};

class PageGeometry {
public:
    // How a document arranges its pages.
    static constexpr int32_t kSinglePages = 0;
    static constexpr int32_t kSpreads = 1;
    static constexpr int32_t kOneRange = 2;

    // The element's page index (1-based) plus the extra pages and the object's page offset,
    // kept within 1 and the document's page count.
    static int32_t GetTargetPage(int32_t elementPageIndex, int32_t extraPages, int32_t pageOffset, int32_t pageCount);

    // The ranges of the pages first to last of a document arranged by mode, into an array of
    // PageRange items (0x70021 for an array of other items). In pairs a facing pair is an even
    // page and the odd one after it; an odd first page and an even last page stand alone, so
    // every page is in exactly one range. Without pairs: one range per spread of the host
    // document (spreads: the page count of each), one per page of it, or one for all of its
    // pages. The ranges are emptied again on an error.
    [[nodiscard]] static int32_t BuildPageRanges(int32_t mode, int32_t first, int32_t last, bool pairs,
                                                 const ZTKeyArr &spreadPageCounts, int32_t hostPageCount,
                                                 ZTDynArr &ranges);

    // A point below the spread's bottom is lifted so that an object of that height ends on it;
    // one whose object would end above the spread's top comes down to the top. x stays.
    static ZTRealPoint KeepOnSpread(const ZTRealPoint &point, double height, const ZTRealRect &spread);

    // An object's rectangle on its spread with the pages laid side by side: the page's index in
    // the spread (kept within 0 and the spread's page count - 1) times the page width, plus the
    // object's position on its page.
    static ZTRealRect RectOnSpread(int32_t pageIndexInSpread, int32_t spreadPageCount, double pageWidth, double x,
                                   double y, double width, double height);
};

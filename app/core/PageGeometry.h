// The geometry shared by the placing code: which page an object stored relative to its
// element's first page lands on, the page ranges a document is numbered and sorted by, and the
// vertical correction that keeps a placed object on its spread.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"

#include <cstdint>

class DataModelFactory;
class Document;
class Element;
class IxLayObj;
class IxUIDRef;
class LComponent;
class OverlayLink;
class ZTDynArr;
class ZTKeyArr;
class dvfKeyObj;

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

    // The same on host documents and the database (PageGeometryPlacement.cpp).
    // The ranges of the database document of the variant file, arranged as its page mode says,
    // with the host document's spreads and pages; empty and 0 without a session or a loaded
    // document.
    [[nodiscard]] static int32_t BuildPageRanges(DataModelFactory *factory, const IxUIDRef &document, bool pairs,
                                                 const dvfKeyObj &key, ZTDynArr &ranges);
    // The host document's page an object of the element lands on (its page offset and the extra
    // pages added to the element's page); its number into the optional output.
    static void GetTargetPageOf(const IxUIDRef &document, Document &dbDocument, const Element &element,
                                int32_t extraPages, int32_t pageOffset, IxUIDRef &page, int32_t *pageNumber = nullptr);
    // The spread of the component's target page (the element's own page without a component). 0.
    [[nodiscard]] static int32_t GetComponentSpread(const IxUIDRef &document, Document &dbDocument,
                                                    const LComponent *component, const Element &element,
                                                    IxUIDRef &spread);
    // The component's position on its target page moved by the page's origin, with the page's
    // number; with keepOnSpread the layout object's height keeps it on the spread vertically.
    [[nodiscard]] static int32_t GetComponentPlacePoint(const IxUIDRef &document, Document &dbDocument,
                                                        const LComponent *component, const Element &element,
                                                        const IxLayObj &layObj, int32_t extraPages, int32_t &pageNumber,
                                                        ZTRealPoint &point, int32_t keepOnSpread);
    // The overlay link's position on its target page moved by the page's origin, with the page's
    // number and the index of its spread among the document's.
    [[nodiscard]] static int32_t GetOverlayPlacePoint(const IxUIDRef &document, Document &dbDocument,
                                                      const OverlayLink *link, const Element &element,
                                                      int32_t &spreadIndex, int32_t &pageNumber, ZTRealPoint &point);
    // The layout object's origin, then AddPageOrigin.
    [[nodiscard]] static int32_t GetLayObjPagePoint(const IxLayObj &layObj, const IxUIDRef &page, int32_t &pageNumber,
                                                    ZTRealPoint &point);
    // The point moved by the page's origin, with the page's number; the page info's error.
    [[nodiscard]] static int32_t AddPageOrigin(const ZTRealPoint &point, const IxUIDRef &page, int32_t &pageNumber,
                                               ZTRealPoint &out);
    // The bounds of the element's placed components of the document's variant on the spread of
    // the lowest page holding one (ElementSpreadBounds); (0, 0, 0, 0) and 0 without a document,
    // element, session or placed component.
    [[nodiscard]] static int32_t GetElementBoundsOnSpread(const IxUIDRef &document, Document *dbDocument,
                                                          Element *element, DataModelFactory *factory,
                                                          ZTRealRect &bounds);
};

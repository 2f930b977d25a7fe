// Page ranges and placement points on host documents, from the database's page numbers and
// the host's spreads, pages and origins.
#include "app/core/ElementSpreadBounds.h"
#include "app/core/PageGeometry.h"

#include "base/core/container/ZTDynArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/OverlayLink.h"
#include "managers/proxies/DocumentMgr.h"

#include <algorithm>

namespace page_geometry_placement {

// The page of the number (1-based) among the host document's pages.
IxUIDRef PageOf(const IxUIDRef &document, int32_t pageNumber) {
    // The lookup counts from 0, so page number 1 is index 0.
    IxUIDRef page;
    IxUIDRefUtils::GetRelatedOne(page, document, pageNumber - 1);
    return page;
}

} // namespace page_geometry_placement

using namespace page_geometry_placement;

// Collects the page range and mode from the database document and the spreads and page count from
// the host document, then leaves the ranges to the overload that works on plain numbers.
int32_t PageGeometry::BuildPageRanges(DataModelFactory *factory, const IxUIDRef &document, bool pairs,
                                      const dvfKeyObj &key, ZTDynArr &ranges) {
    // Emptied before the early returns, so that their 0 never comes with ranges of an earlier
    // call.
    ranges.SetSize(0);
    if (!factory)
        return 0;
    Document *dbDocument = DocumentMgr(factory).FindDocument(key);
    if (!dbDocument)
        return 0;
    int32_t first = 0, last = 0;
    dbDocument->GetPageRange(first, last);
    // The document's page arrangement: 0 single pages, 1 spreads, 2 one range.
    const int32_t mode = dbDocument->GetDokPods();
    ZTKeyArr spreadPageCounts(1, 0);
    IxUIDRefList spreads;
    // The page count of each spread is needed in spreads mode only. When the spreads cannot be
    // read, no counts are added and the call goes on instead of failing.
    if (mode == kSpreads && IxUIDRefUtils::GetSpreads(document, spreads) == 0)
        for (int32_t i = 0; i < spreads.GetCount(); ++i)
            if (const int32_t rc = spreadPageCounts.Add(IxUIDRefUtils::GetGeometryValue(*spreads.GetAt(i))))
                return rc;
    // Pairs follow the database's first and last page. Without pairs only first counts, and the
    // host document sets the length: single pages from page 5 on with 4 host pages give 5, 6, 7
    // and 8.
    return BuildPageRanges(mode, first, last, pairs, spreadPageCounts, IxPageUtils::GetPageCount(document), ranges);
}

void PageGeometry::GetTargetPageOf(const IxUIDRef &document, Document &dbDocument, const Element &element,
                                   int32_t extraPages, int32_t pageOffset, IxUIDRef &page, int32_t *pageNumber) {
    // If the document leaves the index unset, the 0 counts as the element's page and GetTargetPage
    // still answers page 1 or higher.
    int32_t elementPage = 0;
    ZTDiscard(dbDocument.GetElementPageIndex(&element, elementPage), "the index is the output");
    // This number is the page's position in the host document, already kept within its pages, so
    // PageOf is never asked for an index below 0. An element on page 2 with 1 extra page and
    // offset 0 gives 3, which is index 2.
    const int32_t number = GetTargetPage(elementPage, extraPages, pageOffset, IxPageUtils::GetPageCount(document));
    page = PageOf(document, number);
    if (pageNumber)
        *pageNumber = number;
}

int32_t PageGeometry::GetComponentSpread(const IxUIDRef &document, Document &dbDocument, const LComponent *component,
                                         const Element &element, IxUIDRef &spread) {
    // Of the position only the page offset matters here; x and y are fetched because GetPosition
    // gives all three together. Without a component the offset stays 0, which leaves the element's
    // own page.
    double x = 0, y = 0;
    int16_t offset = 0;
    if (component)
        component->GetPosition(x, y, offset);
    IxUIDRef page;
    GetTargetPageOf(document, dbDocument, element, 0, offset, page);
    IxUIDRefUtils::GetSpreadOf(spread, page);
    return 0;
}

// Finds the target page from the element's page, the extra pages and the component's offset, then
// turns the position on that page into one that includes the page's origin. Without a component
// the position is (0, 0) on the element's page.
int32_t PageGeometry::GetComponentPlacePoint(const IxUIDRef &document, Document &dbDocument,
                                             const LComponent *component, const Element &element,
                                             const IxLayObj &layObj, int32_t extraPages, int32_t &pageNumber,
                                             ZTRealPoint &point, int32_t keepOnSpread) {
    double x = 0, y = 0;
    int16_t offset = 0;
    if (component)
        component->GetPosition(x, y, offset);
    IxUIDRef page, spread;
    GetTargetPageOf(document, dbDocument, element, extraPages, offset, page);
    IxUIDRefUtils::GetSpreadOf(spread, page);
    IxLayObjInfo info;
    // On this error the page number and the point keep the caller's values.
    if (const int32_t rc = IxLayObjUtils::GetPageInfo(page, info))
        return rc;
    // This is the number the host reports for the page found, not the position that
    // GetTargetPageOf worked out.
    pageNumber = info.GetPageNum();
    ZTRealPoint origin;
    ZTDiscard(IxLayObjUtils::GetOrigin(page, origin), "a page without geometry has its origin at (0, 0)");
    // A component at (30, 40) on a page with its origin at (200, 0) is placed at (230, 40).
    point = ZTRealPoint(x + origin.x, y + origin.y);
    // The correction comes after the origin is added, because KeepOnSpread compares the point with
    // the bounds of the spread and not with those of the page.
    if (keepOnSpread) {
        ZTRealRect spreadBounds;
        ZTDiscard(IxUIDRefUtils::GetBounds(spread, spreadBounds), "a spread without geometry keeps nothing back");
        ZTRealRect objectBounds;
        layObj.GetBounds(objectBounds);
        // Only the height of the layout object goes in; where it lies at the moment has no
        // influence.
        point = KeepOnSpread(point, objectBounds.bottom - objectBounds.top, spreadBounds);
    }
    return 0;
}

// Takes the same way as GetComponentPlacePoint, but without extra pages and without the vertical
// correction, and also reports the spread's index.
int32_t PageGeometry::GetOverlayPlacePoint(const IxUIDRef &document, Document &dbDocument, const OverlayLink *link,
                                           const Element &element, int32_t &spreadIndex, int32_t &pageNumber,
                                           ZTRealPoint &point) {
    double x = 0, y = 0;
    int32_t offset = 0;
    if (link)
        link->GetPosition(x, y, offset);
    IxUIDRef page, spread;
    GetTargetPageOf(document, dbDocument, element, 0, offset, page);
    IxUIDRefUtils::GetSpreadOf(spread, page);
    IxLayObjInfo info;
    if (const int32_t rc = IxLayObjUtils::GetPageInfo(page, info))
        return rc;
    pageNumber = info.GetPageNum();
    // Stays -1 when the spreads cannot be read, which is not treated as an error; the point is
    // still worked out. After a page info error above, the index is not written at all.
    spreadIndex = -1;
    IxUIDRefList spreads;
    if (IxUIDRefUtils::GetSpreads(document, spreads) == 0)
        spreadIndex = spreads.Find(spread);
    ZTRealPoint origin;
    ZTDiscard(IxLayObjUtils::GetOrigin(page, origin), "a page without geometry has its origin at (0, 0)");
    point = ZTRealPoint(x + origin.x, y + origin.y);
    return 0;
}

// Treats the layout object's own origin as a position on the page, so the page's origin is added
// to it once.
int32_t PageGeometry::GetLayObjPagePoint(const IxLayObj &layObj, const IxUIDRef &page, int32_t &pageNumber,
                                         ZTRealPoint &point) {
    ZTRealPoint origin;
    layObj.GetOrigin(origin);
    return AddPageOrigin(origin, page, pageNumber, point);
}

int32_t PageGeometry::AddPageOrigin(const ZTRealPoint &point, const IxUIDRef &page, int32_t &pageNumber,
                                    ZTRealPoint &out) {
    IxLayObjInfo info;
    if (const int32_t rc = IxLayObjUtils::GetPageInfo(page, info))
        return rc;
    pageNumber = info.GetPageNum();
    ZTRealPoint origin;
    // Origin and number both come from the page that the info names, so the two belong together
    // even if the reference passed in is another one.
    ZTDiscard(IxLayObjUtils::GetOrigin(info.GetPage(), origin), "a page without geometry has its origin at (0, 0)");
    // The sum is complete before it is assigned, so out may be the same object as point.
    out = ZTRealPoint(point.x + origin.x, point.y + origin.y);
    return 0;
}

// Works out a rectangle on its spread for each placed component of the variant and hands it to
// ElementSpreadBounds with its page number and spread; the bounds are asked for once all
// components are in.
int32_t PageGeometry::GetElementBoundsOnSpread(const IxUIDRef &document, Document *dbDocument, Element *element,
                                               DataModelFactory *factory, ZTRealRect &bounds) {
    // Reset first, so that the early returns and the errors below leave an empty rectangle and no
    // old one.
    bounds = ZTRealRect();
    if (!dbDocument || !element || !factory)
        return 0;
    int32_t first = 0, last = 0;
    dbDocument->GetPageRange(first, last);
    ZTObjArr components;
    if (const int32_t rc = element->LoadComponents(components))
        return rc;
    // One page width serves for all pages when they are laid side by side.
    const double pageWidth = IxPageUtils::GetPageWidth(document);
    const int32_t pageCount = IxPageUtils::GetPageCount(document);
    const kavKeyObj variant = dbDocument->GetKavKey();
    ElementSpreadBounds found;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        const LComponent *component = key ? element->GetComponent(*key) : nullptr;
        // The component is null whenever the key is, so this test has to come first: the later
        // ones use both.
        if (!component || component->IsKindOneUnlinked() || !dbDocument->FindInVariantFiles(*key, &variant))
            continue;
        double x = 0, y = 0, width = 0, height = 0;
        int16_t offset = 0;
        component->GetPosition(x, y, offset);
        component->GetSize(width, height);
        // Converts a database page to a position in the host document: with prosnei 12, offset 1
        // and first page 10 the result is 4. The 64-bit sum cannot overflow.
        const int64_t number = static_cast<int64_t>(element->GetData().prosnei) + offset - first + 1;
        // Same limits as in GetTargetPage: position 4 in a document of 3 pages becomes 3, and 1 is
        // the lowest.
        const int32_t pageNumber =
            static_cast<int32_t>(std::max<int64_t>(1, std::min<int64_t>(number, std::max(pageCount, 1))));
        const IxUIDRef page = PageOf(document, pageNumber);
        IxLayObjInfo info;
        // One page without info ends the whole call, and the rectangles gathered so far are
        // dropped.
        if (const int32_t rc = IxLayObjUtils::GetPageInfo(page, info))
            return rc;
        const IxUIDRef spread = info.GetSpread();
        // The page's index in its spread shifts x by whole page widths: on the second page, with a
        // width of 200, x 30 becomes 230.
        found.Add(pageNumber, spread,
                  RectOnSpread(IxUIDRefUtils::GetItemRelation(page), IxUIDRefUtils::GetGeometryValue(spread), pageWidth,
                               x, y, width, height));
    }
    bounds = found.GetBounds();
    return 0;
}

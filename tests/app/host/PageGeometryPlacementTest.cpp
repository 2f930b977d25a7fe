// Page ranges and placement points on a document of the headless host with one, two and two pages
// in its three spreads, logged in to the demo database as the editor: the database document's page
// mode and first page decide the ranges, and objects stored relative to their element's page land
// on the host page of that number, kept within the document, at that page's origin.
#include "app/core/PageGeometry.h"

#include "base/core/container/ZTDynArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/lovData.h"
#include "datamodel/proData.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/domain/common/DocumentStores.h"
#include "datamodel/dokData.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/OverlayLink.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace page_geometry_placement_test {

using opendocuments::kNorth;
using opendocuments::kNorthFile;
// The demo document's catalogue document in the north variant covers pages 3 to 5; its element
// 9700601 starts on page 5, the third of the document.
constexpr int32_t kElement = 9700601;

// Joins two worlds the geometry needs at once: a host document with real pages, made through the
// driver, and a database session with the demo rows. OpenDocument gives the database side its page
// mode and range, PageGeometry maps between the two, and Page and OriginOf ask the host itself for
// the values to compare with. Page numbers here are those of the host document, from 1 to 5, while
// the database rows count from the document's own first page.
class PageGeometryPlacementTest : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        OpenDocumentSession::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone, so without this
        // check the lines below would run on a session that was not set up.
        if (HasFatalFailure())
            return;
        db = driver.NewDocument("placed");
        ASSERT_NE(db, nullptr);
        // The new document brings one spread and two more of two pages follow. The count of 5 then
        // proves that the first has a single page: 1, then 2 and 3, then 4 and 5. The expected
        // ranges and spread indexes below rest on this layout.
        ASSERT_EQ(driver.Spreads(db).size(), 1u);
        ASSERT_NE(driver.AddSpread(db, 2), kInvalidUID);
        ASSERT_NE(driver.AddSpread(db, 2), kInvalidUID);
        document = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
        ASSERT_EQ(IxPageUtils::GetPageCount(document), 5);
    }
    // The north variant file's document opened as a load leaves it, its catalogue document's page
    // mode and range set as given.
    Document *OpenDocument(int16_t mode, int32_t first, int32_t last) {
        Document *opened = Open(kNorthFile);
        CatalogDocument *catalogue = opened ? opened->GetCatalogDocument() : nullptr;
        EXPECT_NE(catalogue, nullptr);
        if (!catalogue)
            return nullptr;
        opened->Release();
        // The row is read whole and written back whole, so the fields other than the mode and the
        // range keep their demo values.
        dokData row = catalogue->GetData();
        row.dokpods = mode;
        row.doksnei = first;
        row.doksnli = last;
        catalogue->SetDataRaw(row);
        return opened;
    }
    // The return code is expected to be 0 in every use, also without a session. An empty result
    // therefore means "no ranges" and not an error.
    std::vector<std::pair<int32_t, int32_t>> Build(bool pairs, DataModelFactory *session) {
        // The array is untyped and knows its entries by size alone, so the size given here has to
        // be that of the type it is cast to below.
        ZTDynArr ranges(static_cast<int32_t>(sizeof(PageRange)), 4);
        EXPECT_EQ(PageGeometry::BuildPageRanges(session, document, pairs, dvfKeyObj(kNorthFile), ranges), 0);
        std::vector<std::pair<int32_t, int32_t>> out;
        for (int32_t i = 0; i < ranges.GetCount(); ++i) {
            const auto *range = static_cast<const PageRange *>(ranges.GetAt(i));
            out.emplace_back(range->first, range->last);
        }
        return out;
    }
    // Page numbers start at 1 but the host's index at 0: page 3 is asked for with index 2.
    IxUIDRef Page(int32_t number) {
        IxUIDRef page;
        IxUIDRefUtils::GetRelatedOne(page, document, number - 1);
        return page;
    }
    ZTRealPoint OriginOf(int32_t number) {
        ZTRealPoint origin;
        EXPECT_EQ(IxLayObjUtils::GetOrigin(Page(number), origin), 0);
        return origin;
    }

    testsupport::HostDriver driver;
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> layObj{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    hosttest::HostSlots hostSlots;
    IDataBase *db = nullptr;
    IxUIDRef document;
};

using Ranges = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(PageGeometryPlacementTest, TheDocumentsPageModeAndFirstPageGiveItsRanges) {
    struct Case {
        const char *what;
        int32_t mode;
        // The ranges expected with the pairs flag off and on. Starting at page 2, the host spreads
        // of 1, 2 and 2 pages give 2, 3-4 and 5-6. Pairs go by even and odd numbers instead, 2-3
        // and 4-5, which leaves 6 alone. In the single page mode the pairs flag changes nothing.
        Ranges single, pairs;
    } cases[] = {
        {"spreads: one range per host spread", 1, {{2, 2}, {3, 4}, {5, 6}}, {{2, 3}, {4, 5}, {6, 6}}},
        {"single pages: one per host page",
         0,
         {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}},
         {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
        {"one range of all host pages", 2, {{2, 6}}, {{2, 3}, {4, 5}, {6, 6}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(OpenDocument(static_cast<int16_t>(c.mode), 2, 6), nullptr);
        EXPECT_EQ(Build(false, factory), c.single);
        EXPECT_EQ(Build(true, factory), c.pairs);
    }
    // An odd first page stands alone in pairs, and every page is in one range.
    ASSERT_NE(OpenDocument(1, 1, 5), nullptr);
    EXPECT_EQ(Build(true, factory), (Ranges{{1, 1}, {2, 3}, {4, 5}}));
    // Nobody logged in, or a document nobody opened: no ranges.
    EXPECT_EQ(Build(false, nullptr), Ranges{});
    ZTDynArr other(static_cast<int32_t>(sizeof(PageRange)), 4);
    // Called directly, as Build has the file number of the opened document built in. An unknown
    // document is no error here: the result is 0 and the list stays empty.
    EXPECT_EQ(PageGeometry::BuildPageRanges(factory, document, false, dvfKeyObj(9999), other), 0);
    EXPECT_EQ(other.GetCount(), 0);
}

TEST_F(PageGeometryPlacementTest, AnObjectLandsOnItsElementsPageMovedByItsOffsetKeptWithinTheDocument) {
    // With the first page 3 the element's page 5 becomes host page 5 - 3 + 1 = 3, the number the
    // cases below start from.
    Document *dbDocument = OpenDocument(1, 3, 7);
    ASSERT_NE(dbDocument, nullptr);
    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(kElement, kNorth), 0);
    ASSERT_NE(element, nullptr);
    // Checks the demo row first, so that changed demo data fails here and not as a puzzling page
    // number further down.
    ASSERT_EQ(element->GetData().prosnei, 5);
    const IxLayObj layObj;
    struct Case {
        const char *what;
        int16_t offset;
        int32_t extra;
        int32_t page;
    } cases[] = {
        {"the element's own page", 0, 0, 3},    {"one page on", 1, 0, 4},
        {"extra pages add up", 1, 1, 5},        {"past the end: the last page", 4, 0, 5},
        {"before the first: page 1", -7, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        komData row;
        // The stored position has 16 fraction bits: 12 << 16 comes back as 12 in the point checked
        // below.
        row.kompoxi = 12 << 16;
        row.kompoyi = 30 << 16;
        row.komsnrs = c.offset;
        const LComponent component(nullptr, row);
        // Starts at a number no page has, so a call that returned 0 without setting it could not
        // pass.
        int32_t number = -1;
        ZTRealPoint point;
        ASSERT_EQ(PageGeometry::GetComponentPlacePoint(document, *dbDocument, &component, *element, layObj, c.extra,
                                                       number, point, 0),
                  0);
        // The row's offset and the extra pages are added to page 3 and the sum is kept within 1 to
        // 5: 3 + 1 + 1 = 5, 3 + 4 = 7 becomes 5, and 3 - 7 = -4 becomes 1.
        EXPECT_EQ(number, c.page);
        const ZTRealPoint origin = OriginOf(c.page);
        // The origin is that of the page after the limit was applied, so an object moved back to
        // the last page keeps its offset from that page's corner.
        EXPECT_EQ(point.x, origin.x + 12);
        EXPECT_EQ(point.y, origin.y + 30);

        IxUIDRef spread, expected;
        // GetComponentSpread takes no extra pages, so its answer can be compared only where none
        // were added.
        if (c.extra == 0) {
            ASSERT_EQ(PageGeometry::GetComponentSpread(document, *dbDocument, &component, *element, spread), 0);
            IxUIDRefUtils::GetSpreadOf(expected, Page(c.page));
            EXPECT_EQ(spread, expected);
        }
    }
    // Without a component the element's page itself.
    int32_t number = -1;
    ZTRealPoint point;
    // A null component is allowed and adds neither a page offset nor a position, so the point's x
    // is the page origin's own.
    ASSERT_EQ(
        PageGeometry::GetComponentPlacePoint(document, *dbDocument, nullptr, *element, layObj, 0, number, point, 0), 0);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(point.x, OriginOf(3).x);
}

TEST_F(PageGeometryPlacementTest, AnOverlayLinkGivesItsSpreadsIndexAndAPointMovedByThePagesOrigin) {
    Document *dbDocument = OpenDocument(1, 3, 7);
    ASSERT_NE(dbDocument, nullptr);
    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(kElement, kNorth), 0);
    ASSERT_NE(element, nullptr);
    lovData row;
    row.lovpoxi = 5 << 16;
    row.lovpoyi = 8 << 16;
    // Two pages on from the element's page: 5 - 3 + 1 = 3, plus 2 gives host page 5.
    row.lovsnrs = 2;
    const OverlayLink link(nullptr, row);
    int32_t spreadIndex = -1, number = -1;
    ZTRealPoint point;
    ASSERT_EQ(PageGeometry::GetOverlayPlacePoint(document, *dbDocument, &link, *element, spreadIndex, number, point),
              0);
    // Page 5 is the second page of the third spread.
    EXPECT_EQ(number, 5);
    // The index counts spreads from 0, unlike the page number, which counts from 1.
    EXPECT_EQ(spreadIndex, 2);
    EXPECT_EQ(point.x, OriginOf(5).x + 5);
    EXPECT_EQ(point.y, OriginOf(5).y + 8);

    // A point given on a page: moved by that page's origin, with its number.
    ZTRealPoint moved;
    ASSERT_EQ(PageGeometry::AddPageOrigin(ZTRealPoint(1, 2), Page(2), number, moved), 0);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(moved.x, OriginOf(2).x + 1);
    EXPECT_EQ(moved.y, OriginOf(2).y + 2);
    // An empty page handle is an error, unlike a page offset outside the document, which is
    // limited to the nearest page.
    EXPECT_NE(PageGeometry::AddPageOrigin(ZTRealPoint(1, 2), IxUIDRef(), number, moved), 0) << "no page";
}

TEST_F(PageGeometryPlacementTest, AnElementWithoutPlacedComponentsHasNoBounds) {
    Document *dbDocument = OpenDocument(1, 3, 7);
    ASSERT_NE(dbDocument, nullptr);
    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(kElement, kNorth), 0);
    ASSERT_NE(element, nullptr);
    // Filled with values first, because the call returns 0 either way: only a rectangle that was
    // not empty before can show that the method clears it.
    ZTRealRect bounds(1, 2, 3, 4);
    EXPECT_EQ(PageGeometry::GetElementBoundsOnSpread(document, dbDocument, element, factory, bounds), 0);
    EXPECT_EQ(bounds, ZTRealRect());
    // Filled again, or the empty rectangle left by the first call would let the second check pass
    // without the method doing anything.
    bounds = ZTRealRect(1, 2, 3, 4);
    EXPECT_EQ(PageGeometry::GetElementBoundsOnSpread(document, dbDocument, element, nullptr, bounds), 0);
    EXPECT_EQ(bounds, ZTRealRect());
}

} // namespace page_geometry_placement_test

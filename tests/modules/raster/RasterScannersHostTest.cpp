// The raster scanners and the guide read on documents of the headless host: instance numbers,
// the element layouts placed into raster fields (groups by their members' slugs), field filters,
// and the plug-in's and unowned guides of a spread by page and kind.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxGuideInfo.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageType.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "modules/raster/commands/CmdReadGridFromDoc.h"
#include "modules/raster/model/DocRasterCategory.h"
#include "modules/raster/model/DocRasterElement.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "host/ui/snapshots/InSnapShotRoutines.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/InErrors.h"
#include "ix/window/IxSnapShotUtils.h"
#include "modules/raster/model/LayoutInstance.h"
#include "modules/raster/model/RasterScanners.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "tests/host/document/documents/GuideCommandHost.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <string>
#include <vector>

namespace raster_scanners_host_test {

using markhost::MarkHost;
using storagetest::StorageHost;

// The document has four numbered layouts: instance 5 on frames a and b, 3 on c, 8 on the grouped d
// and e, and 11 on a frame outside any field. One frame carries no slug at all. The tests work out
// their expected numbers from these values.
class RasterScannersHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        UID story = kInvalidUID;
        doc = marks.Document(u"x", &story);
        // Stops SetUp here, since the layer and frame calls below all need a document.
        ASSERT_NE(doc, nullptr);
        layer = marks.host.driver.LayerOf(doc);
        a = marks.host.driver.Frame(doc, layer, PMRect(0, 100, 50, 150));
        b = marks.host.driver.TextFrame(doc, layer, PMRect(60, 100, 110, 150));
        c = marks.host.driver.Frame(doc, layer, PMRect(0, 200, 50, 250));
        d = marks.host.driver.Frame(doc, layer, PMRect(0, 300, 50, 350));
        e = marks.host.driver.Frame(doc, layer, PMRect(60, 300, 110, 350));
        plain = marks.host.driver.Frame(doc, layer, PMRect(200, 300, 250, 350));
        // The arguments run instance, element layout, page layout, field. Frames a and b share all
        // four, so a scan has to report them as one element with two items.
        Place(a, 5, 201, 301, 1);
        Place(b, 5, 201, 301, 1);
        Place(c, 3, 202, 301, 2);
        Place(d, 8, 201, 302, 1);
        Place(e, 8, 201, 302, 1);
        // The slugs sit on the members d and e, and none is written to the group itself. Instance
        // 8 can therefore be found only if the scan reaches inside the group.
        group = marks.host.driver.Group(doc, {d, e});
        // A placed element layout outside any field.
        outside = marks.host.driver.Frame(doc, layer, PMRect(300, 300, 350, 350));
        // With inField false no RfpSlug is written, so the two zeros are never used.
        Place(outside, 11, 203, 0, 0, false);
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // An ASSERT in here leaves only this helper, and SetUp carries on with the next item. Such a
    // failure still marks the test as failed.
    void Place(UID item, int32_t instance, int32_t layout, int32_t pageLayout, int16_t field, bool inField = true) {
        InstSlug number(IxStorageType::RafInstSlug, instance);
        RafSlug raf(layout, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(item), number), 0);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(item), raf), 0);
        // The field slug is what ties an item to a page layout's field. Without it the item keeps
        // its instance number but belongs to no field.
        if (inField) {
            RfpSlug rfp(pageLayout, field);
            ASSERT_EQ(InSlugUtils::WriteSlug(H(item), rfp), 0);
        }
    }
    // Keeps the list's order, so the comparisons in the tests check the order of the walk as well
    // as its members.
    std::vector<UID> Uids(const IxUIDRefList &items) const {
        std::vector<UID> out;
        for (int32_t i = 0; i < items.GetCount(); ++i)
            out.push_back(IxUIDRefToUIDRef(*items.GetAt(i)).GetUID());
        return out;
    }
    // Instance -> (field, items) of a page scan.
    std::map<int32_t, std::pair<std::pair<int32_t, int16_t>, std::vector<UID>>> ScanFields(const ZTObjArr *filter) {
        // Declared before the scanner that fills it, so the table is destroyed after the scanner.
        ZTObjHashTable table;
        // A null filter selects the constructor without one, which takes every field. An empty
        // array would be a different case, because it still goes through the filtering
        // constructor.
        std::unique_ptr<RasterPageScanner> scan(filter ? new RasterPageScanner(table, *filter)
                                                       : new RasterPageScanner(table));
        EXPECT_EQ(RasterScan::ScanDocument(*scan, Doc()), 0);
        std::map<int32_t, std::pair<std::pair<int32_t, int16_t>, std::vector<UID>>> out;
        ZTObject *key = nullptr;
        // Each step returns the stored element and hands its key back through the pointer.
        for (ZTObject *object = table.FirstEntry(&key); object; object = table.NextEntry(&key)) {
            const auto *element = dynamic_cast<const DocRasterElement *>(object);
            EXPECT_NE(element, nullptr);
            // The table's key repeats the element's own instance number, and the two must agree.
            EXPECT_EQ(static_cast<const LayoutInstance *>(key)->GetNumber(), element->m_instance);
            EXPECT_EQ(element->m_lowestPage, 0) << "the page's index in its spread";
            // Collecting into an ordered map by instance makes the result independent of the order
            // in which the hash table gives its entries.
            out[element->m_instance] = {{element->m_fieldKey.rfpraskeyi, element->m_fieldKey.rfprfns},
                                        Uids(element->m_items)};
        }
        return out;
    }

    MarkHost marks;
    // The slots are members, so they are filled before SetUp runs and writes the first slug.
    // Members are destroyed in reverse order, so the slots end before marks does.
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID, a = kInvalidUID, b = kInvalidUID, c = kInvalidUID, d = kInvalidUID, e = kInvalidUID,
        group = kInvalidUID, plain = kInvalidUID, outside = kInvalidUID;
};

// One scanner class does two jobs: given only a slug type it finds the next free number, and given
// a number and a list it collects the items that carry that number.
TEST_F(RasterScannersHostTest, InstanceNumbersAndThePlacedFieldsAreFoundByTheirSlugs) {
    LayoutInstanceScanner next(IxStorageType::RafInstSlug);
    ASSERT_EQ(RasterScan::ScanDocument(next, Doc()), 0);
    // The highest number in use is 11, on the frame outside any field, so the next is 12. Counting
    // only items in fields would give 9.
    EXPECT_EQ(next.GetNextNumber(), 12);
    // No item carries a slug of this type, so the numbering starts at 1.
    LayoutInstanceScanner none(IxStorageType::LaoInstSlug);
    ASSERT_EQ(RasterScan::ScanDocument(none, Doc()), 0);
    EXPECT_EQ(none.GetNextNumber(), 1);
    IxUIDRefList found;
    LayoutInstanceScanner collect(IxStorageType::RafInstSlug, 5, &found);
    ASSERT_EQ(RasterScan::ScanDocument(collect, Doc()), 0);
    EXPECT_EQ(Uids(found), (std::vector<UID>{a, b}));
    IxUIDRefList grouped;
    LayoutInstanceScanner inGroup(IxStorageType::RafInstSlug, 8, &grouped);
    ASSERT_EQ(RasterScan::ScanDocument(inGroup, Doc()), 0);
    // This host's walk gives a group's members one by one.
    EXPECT_EQ(Uids(grouped), (std::vector<UID>{d, e}));

    const auto fields = ScanFields(nullptr);
    // Four instances are placed, but 11 has no field slug, which leaves 5, 3 and 8.
    ASSERT_EQ(fields.size(), 3u) << "the layout outside a field and the plain frame are left out";
    EXPECT_EQ(fields.at(5).first, std::make_pair(301, int16_t{1}));
    EXPECT_EQ(fields.at(5).second, (std::vector<UID>{a, b}));
    EXPECT_EQ(fields.at(3).first, std::make_pair(301, int16_t{2}));
    EXPECT_EQ(fields.at(8).first, std::make_pair(302, int16_t{1}));
    EXPECT_EQ(fields.at(8).second, (std::vector<UID>{d, e}));

    // The filter matches on page layout and field number together. The key (301, 2) lets instance
    // 3 through, while instance 5 in (301, 1) stays out although its page layout is the same.
    ZTObjArr filter;
    ASSERT_EQ(filter.Add(rfpKeyObj(301, 2)), 0);
    ASSERT_EQ(filter.Add(rfpKeyObj(302, 1)), 0);
    const auto filtered = ScanFields(&filter);
    EXPECT_EQ(filtered.size(), 2u);
    EXPECT_EQ(filtered.count(5), 0u);
}

TEST_F(RasterScannersHostTest, TheGuideReadTakesOwnAndUnownedGuidesWithinTheirPage) {
    // Guides go on the guide layer of a second document layer, through the plug-in's command.
    guidecommandhost::RegisterGuideCommands(marks.host.driver.Host());
    ASSERT_NE(hostsim::HostLayers::AddLayer(doc, u"Grid"), kInvalidUID);
    const std::vector<UID> spreads = marks.host.driver.Spreads(doc);
    ASSERT_FALSE(spreads.empty());
    const IxUIDRef spread = H(spreads[0]);
    const std::vector<UID> spreadPages = marks.host.driver.Pages(doc, spreads[0]);
    ASSERT_FALSE(spreadPages.empty());
    const IxUIDRef page = H(spreadPages[0]);
    // Guides carry the id of their owner, with 0 for none. The foreign id only has to differ from
    // the plug-in's own.
    const int32_t own = IxPlugin::GetPluginId();
    const int32_t foreign = own + 12345;
    const double height = IxPageUtils::GetPageHeight(page);
    // The kind follows the host's page-position value of the page.
    IxLayObjInfo info;
    ASSERT_EQ(IxLayObjUtils::GetPageInfo(page, info), 0);
    // The expected kind is taken from the page itself, so the test doesn't depend on which
    // position the host gives the first page.
    const int32_t kind = info.GetPagePos() == 0 ? CmdReadGridFromDoc::kFirstPageGuide : CmdReadGridFromDoc::kPageGuide;
    // Page guides are made from the page's top left corner.
    for (const IxGuideInfo &guide : {IxGuideInfo(16, 0), IxGuideInfo(40, own), IxGuideInfo(60, foreign),
                                     IxGuideInfo(0, 0), IxGuideInfo(height, 0)})
        ASSERT_EQ(IxLayObjUtils::CreatePageGuide(page, 1, guide), 0);
    // The second argument is the direction: 1 makes a horizontal guide and 0 a vertical one, so 25
    // must turn up in the vertical list alone.
    ASSERT_EQ(IxLayObjUtils::CreatePageGuide(page, 0, IxGuideInfo(25, 0)), 0);
    // Lies at 16 like one of the page guides, so only the kind tells the two apart.
    ASSERT_EQ(IxLayObjUtils::CreateSpreadGuide(spread, 1, IxGuideInfo(16, own)), 0);

    GuidePositions horizontal, vertical;
    ZTKeyArr horizontalKinds, verticalKinds;
    // Positions and kinds are parallel arrays: entry i of one belongs to entry i of the other.
    ASSERT_EQ(CmdReadGridFromDoc::CollectGuides(spread, horizontal, horizontalKinds, vertical, verticalKinds), 0);
    // The spread's own guides come last, kind 16, in the spread's coordinates.
    ASSERT_GT(horizontal.GetCount(), 0);
    EXPECT_EQ(horizontalKinds.GetAt(horizontal.GetCount() - 1), CmdReadGridFromDoc::kSpreadGuide);
    // A multiset ignores the order of the page guides, which is not checked here, but still shows
    // a guide that was read twice.
    std::multiset<std::pair<double, int32_t>> across, down;
    // Stops one entry short, because the last one is the spread guide checked above.
    for (int32_t i = 0; i + 1 < horizontal.GetCount(); ++i)
        across.insert({horizontal.GetAt(i), horizontalKinds.GetAt(i)});
    for (int32_t i = 0; i < vertical.GetCount(); ++i)
        down.insert({vertical.GetAt(i), verticalKinds.GetAt(i)});
    // Another owner's guide at 60 is left out; the page's edges count.
    const std::multiset<std::pair<double, int32_t>> wantAcross = {{0.0, kind}, {16.0, kind}, {40.0, kind}, {height, kind}};
    EXPECT_EQ(across, wantAcross);
    EXPECT_EQ(down, (std::multiset<std::pair<double, int32_t>>{{25.0, kind}}));

    ZTWString text;
    ASSERT_EQ(GuideList::WritePairs(text, vertical, verticalKinds), 0);
    // Positions are written as whole numbers in units of 1/65536: 25 * 65536 = 1638400. The kind
    // follows after the comma.
    EXPECT_EQ(std::u16string(text.GetText()), u"1638400," + std::u16string(ZTWStringFromInt(kind).GetText()));
}

// The preview changes the fills of real document items for a while, so they must come back whether
// the snapshot succeeds or fails.
TEST_F(RasterScannersHostTest, APreviewColoursTheItemsByStateAndGivesTheirFillsBack) {
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    // Gives a a named colour with a half tint while c keeps the fill it was made with, so two
    // different fills have to be restored.
    ASSERT_EQ(IxLayObjUtils::SetColor(H(a), ZTWString(u"Cyan"), 0, 0.5), 0);
    DocRasterCategory category;
    category.m_colorState = DocRasterCategory::kStateLayObj;
    ASSERT_EQ(category.m_items.Add(H(a)), 0);
    ASSERT_EQ(category.m_items.Add(H(c)), 0);
    // Reads colour name, none flag and tint together, so a loss in any one of them shows up in the
    // comparison.
    auto fill = [&](UID item) {
        ZTWString name;
        int16_t none = 0;
        double tint = 0;
        EXPECT_EQ(IxLayObjUtils::GetColor(H(item), name, none, tint, 0), 0);
        return std::make_tuple(std::u16string(name.GetText()), none, tint);
    };
    // Both fills must be read before the first preview, as they are the reference for the failing
    // and the succeeding run.
    const auto beforeA = fill(a);
    const auto beforeC = fill(c);
    ZTBitMapRef bitmap;
    {
        // Without snapshots the preview fails, and the fills come back all the same.
        testsupport::ScopedSlot<IxSnapShotHost> none{IxSnapShotHostSlot, IxSnapShotHost{}};
        EXPECT_EQ(category.CreatePreview(bitmap), InErr::SNAPSHOT_FAILED);
    }
    EXPECT_EQ(fill(a), beforeA);
    EXPECT_EQ(fill(c), beforeC);
    testsupport::ScopedSlot<IxSnapShotHost> snapshots{IxSnapShotHostSlot, InSnapShotUtilsRoutines};
    EXPECT_EQ(category.CreatePreview(bitmap), 0);
    EXPECT_FALSE(bitmap.IsEmpty());
    bitmap.Release();
    bitmap.Detach();
    // The same check after a successful preview, where the fills are restored on the normal path.
    EXPECT_EQ(fill(a), beforeA);
    EXPECT_EQ(fill(c), beforeC);
}

} // namespace raster_scanners_host_test

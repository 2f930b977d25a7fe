// Placed element layouts read back from a template document of the headless host, logged in to a
// copy of the demo database with the demo raster template open for editing: the element-layout
// scan with united bounds, a page layout stored from two placed layouts whose items then carry
// their field's slug, and the components of a read element layout marked with its slugs.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/RkpSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/raster/model/DocRasterCategory.h"
#include "datamodel/kvtData.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageType.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/commands/CmdReadGridFromDoc.h"
#include "modules/raster/commands/CmdReadRasterPageFromDoc.h"
#include "modules/raster/commands/RasterElementRead.h"
#include "managers/objects/Grid.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "datamodel/grdData.h"
#include "modules/raster/model/DocRasterElement.h"
#include "modules/raster/model/LayoutInstance.h"
#include "modules/raster/model/RasterScanners.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace raster_read_host_test {

using markhost::MarkHost;
using storagetest::StorageHost;

// Keys of demo database rows: the template, then two of its element layouts.
constexpr int32_t kTemplate = 14700100;
constexpr int32_t kZebra = 14700201;
constexpr int32_t kApple = 14700202;

// SetUp leaves two readable placed layouts in the document, instance 5 made of items a and b and
// instance 6 made of item c, plus an item whose layout key 999 has no row. The tests read and
// write the slugs on these items.
class RasterReadHostTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here; otherwise the rest would run without a session.
        if (HasFatalFailure())
            return;
        // Component templates of the raster template: a layout object of category beta, and one
        // of no category.
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, "
            "kypbfls) VALUES (14790401, 0, 14700100, 14700011, 0, 'Box', 2, 0, 0), "
            "(14790402, 0, 14700100, 0, 0, 'Loose', 2, 0, 0)");
        // mango gets a component whose template is marked (kypbfls).
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, "
            "kypbfls) VALUES (14790403, 0, 14700100, 14700011, 0, 'Marked', 2, 0, 1)");
        // Ties the marked template to layout 14700203, which the variant scan later passes over
        // for that reason.
        Sql("INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES "
            "(14790303, 14700203, 14700011, 14790403, 1, 0, 0)");
        // Gives the three new templates a blob row apiece. The keys are selected from kyp, so the
        // inserts above must have run before.
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT kypkeyi, 1, kypkvtkeyi, X'00' FROM kyp "
            "WHERE kypkeyi IN (14790401, 14790402, 14790403)");
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
        UID story = kInvalidUID;
        doc = marks.Document(u"x", &story);
        ASSERT_NE(doc, nullptr);
        const UID layer = marks.host.driver.LayerOf(doc);
        a = marks.host.driver.Frame(doc, layer, PMRect(100, 100, 150, 150));
        b = marks.host.driver.TextFrame(doc, layer, PMRect(160, 80, 210, 140));
        c = marks.host.driver.Frame(doc, layer, PMRect(100, 300, 150, 350));
        gone = marks.host.driver.Frame(doc, layer, PMRect(300, 300, 350, 350));
        // Items a and b share instance number 5 and so form one placed layout; the same layout
        // under another number would be a separate one.
        Place(a, 5, kZebra);
        Place(b, 5, kZebra);
        Place(c, 6, kApple);
        Place(gone, 9, 999);
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // Marks an item the way the element scan expects it: one slug with the instance number that
    // groups items, and one with the layout's key and version, here 1.
    void Place(UID item, int32_t instance, int32_t layout) {
        InstSlug number(IxStorageType::RafInstSlug, instance);
        RafSlug raf(layout, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(item), number), 0);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(item), raf), 0);
    }
    // The field slug's layout key and field number, or {0, 0} when the item carries no such slug.
    std::pair<int32_t, int16_t> FieldOf(UID item) const {
        RfpSlug slug;
        if (IxSlugUtils::GetSlug(H(item), slug) != 1)
            return {0, 0};
        return {slug.raskey, slug.rfpnum};
    }
    // Bounds in pasteboard coordinates, the system in which the scanner and MeasureItems unite
    // them.
    ZTRealRect Bounds(UID item) const {
        ZTRealRect bounds;
        EXPECT_EQ(IxLayObjUtils::GetPasteboardBounds(H(item), bounds), 0);
        return bounds;
    }

    MarkHost marks;
    // These are constructed with the fixture, before SetUp writes its first slug, and stay until
    // after TearDown.
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    IDataBase *doc = nullptr;
    UID a = kInvalidUID, b = kInvalidUID, c = kInvalidUID, gone = kInvalidUID;
};

TEST_F(RasterReadHostTest, PlacedLayoutsAreScannedAndReadIntoAPageLayoutWhoseFieldsMarkTheirItems) {
    ZTObjHashTable table;
    RasterElementScanner every(factory, table, 1);
    ASSERT_EQ(RasterScan::ScanDocument(every, Doc()), 0) << log.All();
    // Four items are marked, but a and b make one entry and the item with layout 999 makes none,
    // which leaves instances 5 and 6.
    ASSERT_EQ(table.GetCount(), 2) << "a layout that is gone is passed over";
    const auto *zebra = dynamic_cast<const DocRasterElement *>(table.Find(LayoutInstance(5)));
    ASSERT_NE(zebra, nullptr);
    EXPECT_EQ(zebra->m_layoutKey.rafkeyi, kZebra);
    EXPECT_EQ(zebra->m_items.GetCount(), 2);
    // In the coordinates given in SetUp, the two frames unite to 100 to 210 across and 80 to 150
    // down.
    ZTRealRect united = Bounds(a);
    united.Union(Bounds(b));
    EXPECT_EQ(zebra->m_bounds, united);
    EXPECT_EQ(zebra->m_lowestPage, 1);
    // A layout whose component template is marked is passed over once variants are looked at.
    const UID mango = marks.host.driver.Frame(doc, marks.host.driver.LayerOf(doc), PMRect(400, 400, 450, 450));
    Place(mango, 12, 14700203);
    // Without a variants array the marked component is not looked at, so instance 12 is found;
    // this shows that the next scan drops it because of the mark.
    RasterElementScanner plain(factory, table, 1);
    ASSERT_EQ(RasterScan::ScanDocument(plain, Doc()), 0);
    EXPECT_NE(table.Find(LayoutInstance(12)), nullptr);
    ZTObjArr variants;
    // Uses the same table as the scan before. Instance 12 being absent afterwards also shows that
    // a scan starts from an emptied table.
    RasterElementScanner byVariants(factory, table, variants, 1);
    ASSERT_EQ(RasterScan::ScanDocument(byVariants, Doc()), 0);
    EXPECT_EQ(table.Find(LayoutInstance(12)), nullptr);
    EXPECT_EQ(table.GetCount(), 2);
    // Removed so that instance 12 does not turn up in the scans that follow.
    ASSERT_TRUE(marks.host.driver.Delete(doc, {mango}));
    // Given a layout key, the scanner keeps the placements of that layout alone: apple's instance
    // 6, not zebra's instance 5.
    RasterElementScanner onlyApple(factory, table, rafKeyObj(kApple), 1);
    ASSERT_EQ(RasterScan::ScanDocument(onlyApple, Doc()), 0);
    ASSERT_EQ(table.GetCount(), 1);
    EXPECT_NE(table.Find(LayoutInstance(6)), nullptr);

    // A new page layout of both placed layouts.
    rasData row;
    row.rasvgbkeyi = kTemplate;
    row.rasbezc = ZTWString(u"Read back");
    row.rastyps = 1;
    ZTObjArr fields;
    for (const auto &[number, layout] : std::vector<std::pair<int16_t, int32_t>>{{1, kZebra}, {2, kApple}}) {
        rfpData field;
        field.rfprfns = number;
        field.rfprafkeyi = layout;
        ASSERT_EQ(fields.Add(field), 0);
    }
    // Runs parallel to fields: the instance at index 0 is the placement behind the first field, so
    // field 1 stands for instance 5 and field 2 for instance 6. Inserting them in another order
    // would mark the wrong items.
    ZTKeyArr instances;
    ASSERT_EQ(instances.InsertAt(0, 5), 0);
    ASSERT_EQ(instances.InsertAt(1, 6), 0);
    const std::vector<UID> spreads = marks.host.driver.Spreads(doc);
    ASSERT_FALSE(spreads.empty());

    CmdReadRasterPageFromDoc missing(factory);
    missing.SetDocTemplate(vgbKeyObj(1));
    missing.SetTarget(Doc());
    // An unknown template key stops the command before it writes to the document, which is why
    // item a still has no field slug.
    EXPECT_EQ(missing.Do(), VESKNGERR_VGB_NOTFOUND);
    EXPECT_EQ(FieldOf(a), std::make_pair(0, int16_t{0}));

    CmdReadRasterPageFromDoc read(factory);
    read.SetDocTemplate(vgbKeyObj(kTemplate));
    read.SetRasterPage(row);
    ASSERT_EQ(read.SetFields(fields, instances), 0);
    read.SetSpread(H(spreads[0]));
    read.SetTarget(Doc());
    ASSERT_EQ(read.Do(), 0) << log.All();
    const int32_t key = read.GetRasterPageKey().raskeyi;
    ASSERT_NE(key, 0);
    // Both items of instance 5 get the same slug, the new page layout's key with field number 1,
    // since a field marks its whole placement.
    EXPECT_EQ(FieldOf(a), std::make_pair(key, int16_t{1}));
    EXPECT_EQ(FieldOf(b), std::make_pair(key, int16_t{1}));
    EXPECT_EQ(FieldOf(c), std::make_pair(key, int16_t{2}));
    // Instance 9 is not among the instances handed over, so its item stays unmarked.
    EXPECT_EQ(FieldOf(gone), std::make_pair(0, int16_t{0}));
    RasterMgr layouts(factory);
    const LRasterPage *stored = layouts.GetRasterPage(rasKeyObj(key), 1);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetData().rasbezc, ZTWString(u"Read back"));
    ZTObjArr storedFields;
    ASSERT_EQ(layouts.SelectFieldsOfPage(rasKeyObj(key), storedFields, 1, 1), 0);
    EXPECT_EQ(storedFields.GetCount(), 2);

    // The placed fields are found again by their slugs.
    RasterPageScanner placed(table);
    ASSERT_EQ(RasterScan::ScanDocument(placed, Doc()), 0);
    // Three items carry a field slug, but a and b share field 1, which makes two entries.
    EXPECT_EQ(table.GetCount(), 2);
}

TEST_F(RasterReadHostTest, PlacedComponentsAreFoundByTheirTemplateAndAnUnresolvedOneEmptiesTheScan) {
    const UID layer = marks.host.driver.LayerOf(doc);
    const UID first = marks.host.driver.Frame(doc, layer, PMRect(400, 100, 450, 150));
    const UID second = marks.host.driver.Frame(doc, layer, PMRect(460, 100, 510, 150));
    const UID byComponent = marks.host.driver.Frame(doc, layer, PMRect(400, 200, 450, 250));
    // Puts a component instance number on the item together with the given slug. This number is of
    // type LaoInstSlug, so it does not mix with the RafInstSlug numbers of placed layouts. Taking
    // the base type by rvalue reference lets the calls pass a temporary of either slug class.
    auto mark = [&](UID item, int32_t instance, IxStorageData &&what) {
        InstSlug number(IxStorageType::LaoInstSlug, instance);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(item), number), 0);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(item), what), 0);
    };
    // Both items have instance 3 and template 14790401, so they are to become one entry with two
    // items.
    mark(first, 3, KypSlug(14790401, 2));
    mark(second, 3, KypSlug(14790401, 2));
    // zebra's component beta has no template: passed over without making the scan incomplete.
    mark(byComponent, 4, RkpSlug(14700301, kZebra, 14700011, 0));

    ZTObjHashTable table;
    IxUIDRefList items;
    for (UID item : {first, second, byComponent})
        ASSERT_EQ(items.Add(H(item)), 0);
    // The scan covers the three listed items instead of the whole document, so the layouts placed
    // in SetUp play no part.
    RasterComponentScanner scan(factory, table, kvtKeyObj(0), 0, 0, 0);
    ASSERT_EQ(IxBoxScaner::ScanList(scan, items, 0, 1), 0) << log.All();
    EXPECT_FALSE(scan.IsIncomplete());
    ASSERT_EQ(table.GetCount(), 1);
    const auto *box = dynamic_cast<const DocRasterCategory *>(table.Find(LayoutInstance(3)));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_templateKey.kypkeyi, 14790401);
    // The slug names the template alone; the category is looked up from the kyprakkeyi of the row
    // inserted in SetUp.
    EXPECT_EQ(box->m_categoryKey, 14700011);
    EXPECT_EQ(box->m_colorState, DocRasterCategory::kStateLayObj);
    EXPECT_EQ(box->m_items.GetCount(), 2);

    // A group of the two items, scanned as one item: its members make the entry, or in nested mode
    // the group alone stands for the one instance it holds.
    const UID group = marks.host.driver.Group(doc, {first, second});
    // The list holds just the group, so the two members can be reached only by descending into it.
    IxUIDRefList grouped;
    ASSERT_EQ(grouped.Add(H(group)), 0);
    RasterComponentScanner members(factory, table, kvtKeyObj(0), 0, 0, 0);
    ASSERT_EQ(IxBoxScaner::ScanList(members, grouped, 0, 1), 0) << log.All();
    ASSERT_EQ(table.GetCount(), 1);
    const auto *byMembers = dynamic_cast<const DocRasterCategory *>(table.Find(LayoutInstance(3)));
    ASSERT_NE(byMembers, nullptr);
    EXPECT_EQ(byMembers->m_items.GetCount(), 2);
    // With nested mode on, the entry holds the group itself as its single item, where the scan
    // above collected the two members.
    RasterComponentScanner nested(factory, table, kvtKeyObj(0), 1, 1, 0);
    ASSERT_EQ(IxBoxScaner::ScanList(nested, grouped, 0, 1), 0) << log.All();
    ASSERT_EQ(table.GetCount(), 1);
    const auto *byGroup = dynamic_cast<const DocRasterCategory *>(table.Find(LayoutInstance(3)));
    ASSERT_NE(byGroup, nullptr);
    ASSERT_EQ(byGroup->m_items.GetCount(), 1);
    EXPECT_EQ(IxUIDRefToUIDRef(*byGroup->m_items.GetAt(0)).GetUID(), group);
    EXPECT_TRUE(IxLayObjUtils::IsGroup(H(group))) << "one instance: not ungrouped";

    // A template part of no category cannot be resolved: the map is left empty, without error.
    const UID loose = marks.host.driver.Frame(doc, layer, PMRect(400, 300, 450, 350));
    // Template 14790402 was inserted with kyprakkeyi 0, so there is no category to resolve.
    mark(loose, 5, KypSlug(14790402, 2));
    ASSERT_EQ(items.Add(H(loose)), 0);
    RasterComponentScanner again(factory, table, kvtKeyObj(0), 0, 0, 0);
    ASSERT_EQ(IxBoxScaner::ScanList(again, items, 0, 1), 0);
    // The scan still returns 0, so a caller must ask IsIncomplete to tell this from a list without
    // components. The resolvable instance 3 is also in the list, and its entry is discarded with
    // the rest.
    EXPECT_TRUE(again.IsIncomplete());
    EXPECT_EQ(table.GetCount(), 0);
}

TEST_F(RasterReadHostTest, AGridIsStoredAsTheDialogGaveItAndUpdatedUnderItsKey) {
    // No grdkeyi is set, so the command stores a new row and hands out its key through GetGridKey.
    grdData row;
    row.grdktykeyi = 14700001;
    row.grdbezc = ZTWString(u"Read grid");
    row.grdhglc = ZTWString(u"1048576,5");
    CmdReadGridFromDoc made(factory);
    made.SetGrid(row);
    made.SetTarget(Doc());
    ASSERT_EQ(made.Do(), 0) << log.All();
    const grdKeyObj key = made.GetGridKey();
    ASSERT_NE(key.grdkeyi, 0);
    const Grid *stored = ClientCatalogTypeMgr(factory).FindGrid(key);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetData().grdhglc, ZTWString(u"1048576,5")) << "the guide lines as the dialog gave them";

    // For an update the key is given twice, in the row and through SetGridKey, and it stays the
    // same while the name changes.
    row.grdkeyi = key.grdkeyi;
    row.grdbezc = ZTWString(u"Renamed");
    CmdReadGridFromDoc updated(factory);
    updated.SetGridKey(key);
    updated.SetGrid(row);
    updated.SetTarget(Doc());
    ASSERT_EQ(updated.Do(), 0) << log.All();
    // Looked up again after the update instead of reading on through the earlier pointer.
    stored = ClientCatalogTypeMgr(factory).FindGrid(key);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetData().grdbezc, ZTWString(u"Renamed"));

    // Reading the guides needs the spread of a front layout window; without one nothing is stored.
    row.grdbezc = ZTWString(u"Guides");
    CmdReadGridFromDoc guides(factory);
    guides.SetGridKey(key);
    guides.SetGrid(row);
    // Asks for the guide lines to be read from the layout in place of the text in the row, which
    // brings in the need for a window.
    guides.SetReadGuideLines(1);
    guides.SetTarget(Doc());
    EXPECT_NE(guides.Do(), 0);
    // The name is still the one from the last successful update, so the failed command left the
    // stored row untouched.
    EXPECT_EQ(ClientCatalogTypeMgr(factory).FindGrid(key)->GetData().grdbezc, ZTWString(u"Renamed"));
}

TEST_F(RasterReadHostTest, ReadComponentsAreMeasuredTogetherAndCarryTheStoredLayoutsSlugsAndStaleOnesLoseThem) {
    IxUIDRefList none;
    // Bounds and page start with values that an empty list must not leave behind, which shows that
    // MeasureItems resets both instead of just returning early.
    ZTRealRect measured(1.0, 1.0, 2.0, 2.0);
    int32_t page = -1;
    ASSERT_EQ(RasterElementRead::MeasureItems(none, measured, page), 0);
    EXPECT_EQ(measured, ZTRealRect());
    EXPECT_EQ(page, 0);
    IxUIDRefList three;
    // Listed as b, a, c so that the result cannot rest on the order in which the items were made.
    for (const UID item : {b, a, c})
        ASSERT_EQ(three.Add(H(item)), 0);
    ASSERT_EQ(RasterElementRead::MeasureItems(three, measured, page), 0);
    ZTRealRect united = Bounds(b);
    united.Union(Bounds(a));
    united.Union(Bounds(c));
    EXPECT_EQ(measured, united);
    EXPECT_EQ(page, 1);
    // Only the first item's spread counts.
    ASSERT_NE(marks.host.driver.AddSpread(doc, 1), kInvalidUID);
    const UID later = marks.host.driver.Frame(doc, marks.host.driver.LayerOf(doc, 1), PMRect(100, 100, 120, 120));
    ASSERT_NE(later, kInvalidUID);
    // The new frame lies on the second spread and is added last, so the first item, b, still
    // decides the spread and the bounds do not change.
    ASSERT_EQ(three.Add(H(later)), 0);
    ASSERT_EQ(RasterElementRead::MeasureItems(three, measured, page), 0);
    EXPECT_EQ(measured, united);
    IxUIDRefList laterFirst;
    ASSERT_EQ(laterFirst.Add(H(later)), 0);
    ASSERT_EQ(laterFirst.Add(H(a)), 0);
    // With the frame of the second spread in front, item a is the one left out and the bounds are
    // those of the new frame alone.
    ASSERT_EQ(RasterElementRead::MeasureItems(laterFirst, measured, page), 0);
    EXPECT_EQ(measured, Bounds(later));

    // Item a gets a field slug and a template slug beforehand, because marking has to remove both;
    // item b starts without them.
    RfpSlug field(14700601, 2);
    KypSlug placedFrom(14790401, 2);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(a), field), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(a), placedFrom), 0);
    rkpData row;
    row.rkpkeyi = 14790399;
    row.rkprafkeyi = kZebra;
    row.rkprakkeyi = 14700011;
    row.rkpkypkeyi = 14790401;
    rafData layout;
    layout.rafkeyi = kZebra;
    // Differs from the version 1 written by Place, so reading 3 back proves that the layout slug
    // was replaced.
    layout.rafvnrs = 3;
    IxUIDRefList items;
    ASSERT_EQ(items.Add(H(a)), 0);
    ASSERT_EQ(items.Add(H(b)), 0);
    // The two numbers are the component instance, 40, and the raster instance, 0.
    ASSERT_EQ(RasterElementRead::MarkComponentItems(items, row, layout, 40, 0), 0);
    for (const UID item : {a, b}) {
        RkpSlug component;
        ASSERT_EQ(IxSlugUtils::GetSlug(H(item), component), 1);
        // The slug combines four keys of the stored row: component, layout, category and template.
        EXPECT_EQ(component, RkpSlug(14790399, kZebra, 14700011, 14790401));
        RafSlug placed;
        ASSERT_EQ(IxSlugUtils::GetSlug(H(item), placed), 1);
        EXPECT_EQ(placed, RafSlug(kZebra, 3));
        // Starting at -1 keeps a number that was never read apart from the stored 0. SetUp had
        // written raster instance 5 on both items, so the 0 must come from the marking.
        InstSlug instance(IxStorageType::LaoInstSlug, -1), raster(IxStorageType::RafInstSlug, -1);
        ASSERT_EQ(IxSlugUtils::GetSlug(H(item), instance), 1);
        EXPECT_EQ(instance.key, 40);
        ASSERT_EQ(IxSlugUtils::GetSlug(H(item), raster), 1);
        EXPECT_EQ(raster.key, 0) << "a raster instance 0 is written";
        KypSlug none;
        // The template slug gives way to the component slug, which already holds the template's
        // key.
        EXPECT_EQ(IxSlugUtils::GetSlug(H(item), none), 0);
        EXPECT_EQ(FieldOf(item), std::make_pair(0, int16_t{0}));
    }
    // A component without a stored row loses its component and layout slugs, its numbers stay.
    RasterElementRead::ClearComponentSlugs(H(a));
    RkpSlug component;
    RafSlug placed;
    InstSlug instance(IxStorageType::LaoInstSlug, -1);
    EXPECT_EQ(IxSlugUtils::GetSlug(H(a), component), 0);
    EXPECT_EQ(IxSlugUtils::GetSlug(H(a), placed), 0);
    EXPECT_EQ(IxSlugUtils::GetSlug(H(a), instance), 1);
    EXPECT_EQ(IxSlugUtils::GetSlug(H(b), component), 1);
    EXPECT_EQ(IxSlugUtils::GetSlug(H(c), placed), 1) << "another layout's items are left alone";

    // After a rebuild only components whose raster component is among the stored rows keep them.
    RkpSlug old(14790398, kApple, 14700011, 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(c), old), 0);
    DocRasterCategory storedOne, goneOne;
    storedOne.m_componentKey = rkpKeyObj(14790399);
    ASSERT_EQ(storedOne.m_items.Add(H(b)), 0);
    goneOne.m_componentKey = rkpKeyObj(14790398);
    ASSERT_EQ(goneOne.m_items.Add(H(c)), 0);
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(row), 0);
    // Each component's m_componentKey is looked for among the rkpkeyi of the rows. 14790399 is
    // there, so b keeps its slugs; 14790398 is not, so c loses both its component slug and its
    // layout slug.
    RasterElementRead::ClearStaleComponentSlugs({&storedOne, &goneOne}, rows);
    EXPECT_EQ(IxSlugUtils::GetSlug(H(b), component), 1);
    EXPECT_EQ(IxSlugUtils::GetSlug(H(b), placed), 1);
    EXPECT_EQ(IxSlugUtils::GetSlug(H(c), component), 0);
    EXPECT_EQ(IxSlugUtils::GetSlug(H(c), placed), 0);
}

} // namespace raster_read_host_test

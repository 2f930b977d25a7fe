// Element layouts placed into a template document of the headless host, on a copy of the demo
// database: the demo template's "zebra" with one drawn frame stored as each component's layout
// object, its raster slugs and instance numbers, the grouping, undo and redo, the locked layer,
// and the bounds the drop receiver measures.
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTStruct.h"
#include "datamodel/grdData.h"
#include "datamodel/hirData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/vgbData.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InLayerUtils.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/RkpSlug.h"
#include "host/values/records/VgbSlug.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/values/text/IxStyleInImpl.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxStyle.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxGuideInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayObjUtilsHost.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "platform/hostsim/io/DocumentCommands.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/proxies/DocumentMgr.h"
#include "datamodel/dpgData.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "ix/core/IxAlert.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/ObjectModelSlots.h"
#include "tests/support/TestText.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "app/core/KeyMessage.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "modules/context/ModContext.h"
#include "modules/raster/ModRaster.h"
#include "modules/raster/ModRasterDocDragReceiver.h"
#include "modules/raster/commands/CmdDeleteAllGridsFromDoc.h"
#include "modules/raster/commands/CmdDeleteGrid.h"
#include "modules/raster/commands/CmdPutGridIntoDoc.h"
#include "modules/raster/commands/CmdReadGridFromDoc.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxTextUtils.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "ix/objects/IxLayObjInfo.h"
#include "modules/raster/commands/CmdDuplicateRasterPage.h"
#include "modules/raster/commands/CmdUpdRasterPage.h"
#include "ix/core/IxCmdUtils.h"
#include "managers/objects/LRasterPageField.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/domain/raster/RasterMgrImpl.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/proxies/HierarchyMgr.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTPtrArr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/raster/model/RasterOrderings.h"
#include "modules/raster/editing/RasterPageEdit.h"
#include "modules/raster/editing/RasterElementEdit.h"
#include "modules/raster/editing/KypTree.h"
#include "app/contracts/CompTemplateContext.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/value/LBObjArr.h"
#include "app/ui/ConvertUnit.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "host/ui/snapshots/InSnapShotRoutines.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/window/IxSnapShotUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "ix/utils/IxImageInstallSettings.h"
#include "tests/host/ImageFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"
#include "modules/raster/lists/RfpNamesListData.h"
#include "modules/raster/lists/RkpListData.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/ui/DocDbContext.h"
#include "datamodel/depData.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "modules/raster/model/RasterScanners.h"
#include "modules/templates/ModVgb.h"
#include "ix/core/IxMsgEventManager.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/ui/HostTools.h"
#include "plugin/VeskStartup.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/modules/support/FactoryApp.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "tests/host/document/documents/GuideCommandHost.h"
#include "base/core/string/SubErrHand.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <tuple>
#include <sstream>
#include <vector>

namespace raster_place_host_test {

using storagetest::StorageHost;

// Keys the fixture relies on in the demo database. The SQL in AddPageLayouts repeats the template
// and zebra keys as literals, so a change here has to be made there too.
constexpr int32_t kTemplate = 14700100;
constexpr int32_t kZebra = 14700201;
constexpr int32_t kMango = 14700203;
// zebra's components; the first stands 1 pt right of and 2 pt below the layout's corner.
constexpr int32_t kComponents[] = {14700301, 14700302, 14700303};
// Two part templates that the demo does not have; StoreDrawnFrame adds their rows and stored
// objects. The first holds one frame, the second two, which is what lets the selection test tell a
// complete component from an incomplete one.
constexpr int32_t kStripedPart = 14700901, kPairPart = 14700902;

// Each test gets a template document in the headless host, the raster and template modules and a
// copy of the demo database. Frames are drawn in a scratch document and stored as bytes, so that
// the document under test starts without items. The members at the end swap the object layer's
// host routines for the real ones as long as a test runs, and the helpers find placed items again
// by the slugs they carry.
class RasterPlaceHostTest : public demosession::EditorSession {
protected:
    // The order matters. The document needs its slug before it counts as a template document, and
    // the stored objects and page layouts have to be in the database before LoadTemplate reads the
    // template into the working caches; rows added later would not be in the loaded template.
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // The hook is filled before the modules run, so that a question asked by any of them is
        // recorded and answered instead of waiting for a user.
        alertHook.Fill(Alerts::Record);
        app = std::make_unique<modtest::FactoryApp>(factory);
        raster.SetApp(app.get());
        templates.SetApp(app.get());
        db = host.driver.NewDocument("template");
        ASSERT_NE(db, nullptr);
        // Documents are named by a handle on the root object of their database. This handle is
        // what the tests pass to the module as the document.
        doc = StorageHost::Handle(db, db->GetRootUID());
        VgbSlug slug(kTemplate, 1, 0);
        ASSERT_EQ(IxSlugUtils::SetSlug(doc, slug), 0);
        StoreDrawnFrame();
        AddPageLayouts();
        // As opening the template document does: its layouts into the working caches.
        DocTemplate *loaded = nullptr;
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, &loaded), 0) << log.All();
    }
    void TearDown() override {
        // The open documents are collected first and closed afterwards, because closing changes
        // the set being walked. Tests may leave documents open after an early return; they are
        // closed here while the fixture's host routines are still in place.
        IxUIDRefList open;
        IxDocUtils::GetOpenDocuments(open);
        for (int32_t i = 0; i < open.GetCount(); ++i)
            EXPECT_EQ(IxDocUtils::CloseDocument(*open.GetAt(i)), 0);
        EditorSession::TearDown();
    }
    // One frame at (10, 20)-(60, 50) of the first page of a scratch document, stored as the layout
    // object of each of zebra's components.
    void StoreDrawnFrame() {
        // The drawing happens in a document of its own. Only the bytes of the layout object are
        // kept, so closing it at the end of the method loses nothing.
        IDataBase *scratch = host.driver.NewDocument("drawn");
        const UID page = host.driver.Pages(scratch, host.driver.Spreads(scratch)[0])[0];
        ZTRealPoint origin;
        // Frames are drawn in pasteboard coordinates. Adding the page's origin makes the stored
        // rectangle read as (10, 20)-(60, 50) from the page corner, the numbers the bounds tests
        // expect.
        ASSERT_EQ(InLayoutUtils::GetPageOrigin(StorageHost::Handle(scratch, page), origin), 0);
        IxUIDRefList drawn;
        ASSERT_EQ(drawn.Add(StorageHost::Handle(
                      scratch, host.driver.Frame(scratch, host.driver.LayerOf(scratch),
                                                 PMRect(origin.x + 10, origin.y + 20, origin.x + 60, origin.y + 50)))),
                  0);
        // One layout object is read from the drawn frame and stored four times: for zebra's three
        // components and, as another type, for the striped part. That is why the union of zebra's
        // objects is as large as a single frame.
        IxLayObj layout;
        ASSERT_EQ(IxLayObjUtils::GetLayObj(drawn, layout, 1, 0, nullptr, nullptr), 0);
        for (int32_t key : kComponents)
            StoreObject(layout, key);
        // The same frame as the content of a raster category's layout part template, which the
        // selection test gives zebra's components.
        StoreObject(layout, kStripedPart, 1);
        // A part template of two frames, of which each component places one.
        IxUIDRefList pair;
        for (double left : {10.0, 70.0})
            ASSERT_EQ(
                pair.Add(StorageHost::Handle(scratch, host.driver.Frame(scratch, host.driver.LayerOf(scratch),
                                                                        PMRect(origin.x + left, origin.y + 20,
                                                                               origin.x + left + 40, origin.y + 50)))),
                0);
        // The pair lies at (10, 20)-(50, 50) and (70, 20)-(110, 50). Both frames go into one
        // stored object, so a component naming this part is expected to have two items.
        IxLayObj pairLayout;
        ASSERT_EQ(IxLayObjUtils::GetLayObj(pair, pairLayout, 1, 0, nullptr, nullptr), 0);
        StoreObject(pairLayout, kPairPart, 1);
        // Both parts are filed under the test's template and category 14700011. The template tree
        // at the end of the selection test filters by exactly these two.
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps) VALUES (" +
            std::to_string(kStripedPart) + ", 0, " + std::to_string(kTemplate) + ", 14700011, 0, 'Striped part', 2)");
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps) VALUES (" +
            std::to_string(kPairPart) + ", 0, " + std::to_string(kTemplate) + ", 14700011, 0, 'Pair part', 2)");
        host.driver.CloseDocument(scratch);
    }
    // The layout object as the component's stored object (blo type 8).
    void StoreObject(const IxLayObj &layout, int32_t component, int32_t type = 8) {
        // The blob manager turns the object into its stored bytes, and these go into the table as
        // an SQL blob literal. The route by SQL puts the object into the database before any
        // working object has read it.
        ZTBinary bytes;
        ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*layout.GetData(), bytes), 0);
        std::string hex;
        // Two hex digits per byte with a leading zero: a byte of 10 has to become 0A, since a lone
        // A would shift the digits after it. The buffer's third character takes the terminator.
        for (uint32_t i = 0; i < bytes.GetSize(); ++i) {
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02X", bytes.GetData()[i]);
            hex += pair;
        }
        // An object of the same key and type is removed first. The demo may have one already, and
        // tests call this a second time for the same component.
        Sql("DELETE FROM blo WHERE bloobjkeyi = " + std::to_string(component) +
            " AND blotyps = " + std::to_string(type));
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" + std::to_string(component) + ", " +
            std::to_string(type) + ", 0, X'" + hex + "')");
    }
    // Page layouts of the test's own: two fields of any page; separate double pages with a field
    // on each side; a second field whose element layout's stored object cannot be read.
    void AddPageLayouts() {
        // The third number from the end is the page-layout type: 3 for any page, 4 for separate
        // double pages and 1 for right-hand pages. The tests choose a layout by its type, so the
        // keys and types belong together.
        Sql("INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps, rasflgi) VALUES "
            "(14700690, 14700100, 'Any two', 1, 1, 3, 0), (14700691, 14700100, 'Both sides', 1, 1, 4, 0), "
            "(14700692, 14700100, 'Broken', 1, 1, 3, 0), (14700693, 14700100, 'Right one', 1, 1, 1, 0)");
        // Positions are 16.16 fixed point. 6553600 / 65536 is 100 pt and 3276800 is 50 pt, so the
        // fields of 14700690 stand at (100, 50) and (200, 50). The fields of 14700691 stand at
        // (10, 10) on side 0 and at (20, 30) on side 1.
        Sql("INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs, rfppnac) VALUES "
            "(14700690, 1, 14700201, 0, 6553600, 3276800, 0, NULL), "
            "(14700690, 2, 14700201, 0, 13107200, 3276800, 0, NULL), "
            "(14700691, 1, 14700201, 0, 655360, 655360, 0, NULL), "
            "(14700691, 2, 14700201, 0, 1310720, 1966080, 1, NULL), "
            "(14700692, 1, 14700201, 0, 0, 0, 0, NULL), (14700692, 2, 14700202, 0, 6553600, 0, 0, NULL), "
            "(14700692, 3, 14700201, 0, 13107200, 0, 0, NULL), "
            "(14700693, 1, 14700201, 0, 655360, 655360, 0, NULL)");
        // The old object is taken out before five bytes that do not form a layout object go in.
        // With both rows present a read could still find the good one, and the failing field of
        // 14700692 would not fail.
        Sql("DELETE FROM blo WHERE bloobjkeyi = 14700304 AND blotyps = 8");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (14700304, 8, 0, X'414C504841')");
    }
    // The pasteboard frames of the document's items placed into the page layout's field, by
    // the component they show.
    std::map<int32_t, ZTRealRect> FieldItems(int32_t pageLayout, int16_t number) {
        // The result is keyed by component, so its size counts components and not items. If a
        // field is placed twice, the rectangle of the item met last replaces the earlier one.
        IxUIDRefList all;
        (void)IxLayObjUtils::GetDocumentItems(doc, all, 1);
        std::map<int32_t, ZTRealRect> out;
        for (int32_t i = 0; i < all.GetCount(); ++i) {
            RfpSlug field;
            RkpSlug component;
            ZTRealRect at;
            // The chain stops at the first question that fails. A slug holds the item's data only
            // after GetSlug answered 1, so the key and number are compared after that answer and
            // not before.
            if (IxSlugUtils::GetSlug(*all.GetAt(i), field) == 1 && field.raskey == pageLayout &&
                field.rfpnum == number && IxSlugUtils::GetSlug(*all.GetAt(i), component) == 1 &&
                IxLayObjUtils::GetPasteboardBounds(*all.GetAt(i), at) == 0)
                out[component.rkpkey] = at;
        }
        return out;
    }
    // The document's items of the raster instance.
    int32_t CountInstance(int32_t number, IxUIDRefList *items = nullptr) {
        // Type 31 is the raster instance, the number one placement shares among its items. The
        // items found are appended to the caller's list, so a list used twice has to be emptied in
        // between.
        IxUIDRefList found;
        LayoutInstanceScanner scan(31, number, &found);
        EXPECT_EQ(RasterScan::ScanDocument(scan, doc), 0);
        if (items)
            EXPECT_EQ(items->Append(found), 0);
        return found.GetCount();
    }
    // The first page of the first spread, in pasteboard coordinates. Tests add their own distances
    // to it, which keeps them independent of where the host puts its pages.
    ZTRealPoint PageOrigin() {
        const UID page = host.driver.Pages(db, host.driver.Spreads(db)[0])[0];
        ZTRealPoint origin;
        EXPECT_EQ(InLayoutUtils::GetPageOrigin(StorageHost::Handle(db, page), origin), 0);
        return origin;
    }

    // Starts the plug-in on construction and shuts it down on destruction. As the first member it
    // runs before the routine slots below are filled, and its shutdown comes after they have been
    // given back.
    struct Boot {
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    hosttest::SessionSlots session;
    storagetest::StorageHost host;
    // From here on the members put the real host routines into the slots the object layer calls
    // through. Each one puts the earlier content back when it is destroyed.
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ObjectModelSlots objects;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> styleValues{IxStyleHostSlot, IxStyleInImplFamily};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storiesFacade{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    // The questions asked, each answered as set.
    struct Alerts {
        // Static because the alert hook is a plain function without an object. The constructor
        // empties the list of questions but leaves the answer as the last test set it, so a test
        // that depends on the answer sets it first.
        static inline std::vector<std::string> asked;
        static inline int32_t answer = IxAlertYes;
        static int32_t Record(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
            asked.push_back(testsupport::Narrow(text));
            return answer;
        }
        void Answer(int32_t button) { answer = button; }
        Alerts() { asked.clear(); }
    } alerts;
    testsupport::ScopedSlot<IxAlertHook> alertHook{IxAlertHookSlot};
    std::unique_ptr<modtest::FactoryApp> app;
    // Both modules hold the app given to them in SetUp. They are declared after it and therefore
    // destroyed before it.
    ModRaster raster;
    ModVgb templates;
    IDataBase *db = nullptr;
    IxUIDRef doc;
};

TEST_F(RasterPlaceHostTest, ZebraPlacedAtAPointCarriesItsSlugsAndUndoAndRedoTakeAndBringItsItems) {
    ZTRealRect bounds;
    // The result leaves out the first component's offset of (1, 2): the bounds come from the
    // stored objects alone, and three identical frames unite to one frame of 50 x 30 pt.
    ASSERT_EQ(raster.GetElementLayoutBounds(rafKeyObj(kZebra), 1, bounds), 0) << log.All();
    EXPECT_EQ(bounds, ZTRealRect(10, 20, 60, 50)) << "the union of the stored objects, in page coordinates";

    // The two counters start at different values, so a number found on an item tells which counter
    // it came from. One placement takes 5 from the first and 40 to 42 from the second.
    ASSERT_EQ(raster.SetNextInstanceNumber(vgbKeyObj(kTemplate), 5), 0);
    ASSERT_EQ(templates.SetNextInstance(vgbKeyObj(kTemplate), 40), 0);
    const ZTRealPoint origin = PageOrigin();
    const ZTRealPoint corner(origin.x + 100, origin.y + 200);
    IxUIDRef spread;
    ASSERT_EQ(raster.PutElementLayoutAt(doc, vgbKeyObj(kTemplate), rafKeyObj(kZebra), spread, corner), 0) << log.All();
    EXPECT_EQ(raster.GetNextInstanceNumber(vgbKeyObj(kTemplate)), 6) << "one raster instance per placement";
    EXPECT_EQ(templates.GetNextInstance(vgbKeyObj(kTemplate)), 43) << "one layout instance per component";

    IxUIDRefList placed;
    ASSERT_EQ(CountInstance(5, &placed), 3);
    std::set<int32_t> components, layoutInstances;
    for (int32_t i = 0; i < placed.GetCount(); ++i) {
        const IxUIDRef &item = *placed.GetAt(i);
        RkpSlug component;
        RafSlug layoutSlug;
        // The type given here chooses which of the item's instance slugs is read: 27 for the
        // layout instance. The 0 is only a start value, and the stored number takes its place.
        InstSlug instance(27, 0);
        RfpSlug field;
        ASSERT_EQ(IxSlugUtils::GetSlug(item, component), 1);
        ASSERT_EQ(IxSlugUtils::GetSlug(item, layoutSlug), 1);
        ASSERT_EQ(IxSlugUtils::GetSlug(item, instance), 1);
        EXPECT_EQ(IxSlugUtils::GetSlug(item, field), 0) << "no raster field";
        EXPECT_EQ(component.rafkey, kZebra);
        EXPECT_EQ(layoutSlug.rafkey, kZebra);
        EXPECT_EQ(layoutSlug.version, 1);
        components.insert(component.rkpkey);
        layoutInstances.insert(instance.key);
        ZTRealRect at;
        ASSERT_EQ(IxLayObjUtils::GetPasteboardBounds(item, at), 0);
        // Each frame at its component's offset from the dropped corner.
        const double dx = component.rkpkey == kComponents[0] ? 1 : 0, dy = component.rkpkey == kComponents[0] ? 2 : 0;
        EXPECT_DOUBLE_EQ(at.left, corner.x + dx) << component.rkpkey;
        EXPECT_DOUBLE_EQ(at.top, corner.y + dy) << component.rkpkey;
    }
    EXPECT_EQ(components, (std::set<int32_t>{kComponents[0], kComponents[1], kComponents[2]}));
    EXPECT_EQ(layoutInstances, (std::set<int32_t>{40, 41, 42}));
    // Grouping is on by default: the three frames are one group.
    const IxUIDRef group = IxLayObjUtils::GetParentGroup(*placed.GetAt(0));
    // The group is checked for null first. Without that, three items without a group would agree
    // with each other in the loop below and pass as grouped.
    EXPECT_FALSE(group.IsNull());
    for (int32_t i = 1; i < placed.GetCount(); ++i)
        EXPECT_EQ(IxLayObjUtils::GetParentGroup(*placed.GetAt(i)), group);

    // The placing with its slugs and its grouping is one undo step: a single undo removes the
    // three items and a single redo brings them back with instance number 5 still on them.
    EXPECT_TRUE(host.driver.Undo(db));
    EXPECT_EQ(CountInstance(5), 0) << "undo takes the placed items away";
    EXPECT_TRUE(host.driver.Redo(db));
    EXPECT_EQ(CountInstance(5), 3) << "redo brings them back";

    // With grouping switched off each component's single frame stands on its own, and the
    // palettes hear of the placement.
    Sql("UPDATE cnf SET cnfvalc = 'N' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Elements' AND "
        "cnftagc = 'GroupElementLayoutsOnReadOut'");
    // The module keeps the grouping switch from its last read. Both steps are needed: the
    // configuration manager is cleared after the change by SQL, and the module has to read again.
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(raster.ReadConfiguration(), 0);
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    ASSERT_NE(messages, nullptr);
    // Messages from the first placement may still be queued. They are removed, so that the count
    // below covers the second placement alone.
    messages->RemoveQueued(1070);
    ASSERT_EQ(raster.PutElementLayoutAt(doc, vgbKeyObj(kTemplate), rafKeyObj(kZebra), spread, corner), 0) << log.All();
    int32_t posted = 0;
    for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
        posted += m.id == 1070 ? 1 : 0;
    EXPECT_EQ(posted, 1);
    IxUIDRefList loose;
    // The second placement carries number 6: undo and redo of the first did not turn the counter
    // back.
    ASSERT_EQ(CountInstance(6, &loose), 3);
    for (int32_t i = 0; i < loose.GetCount(); ++i)
        EXPECT_TRUE(IxLayObjUtils::GetParentGroup(*loose.GetAt(i)).IsNull()) << i;
}

// The grid commands' page ranges: left pages are the first of spreads of several, right pages
// every other one and a spread's only page, all pages in document order; the sides follow a spread
// that gains a page.
TEST_F(RasterPlaceHostTest, TheGridPageRangesTakeTheirSideOfEverySpreadInOrder) {
    // With the host's single first page the document is now p0 | p1 p2 | p3 p4 p5. Left pages are
    // p1 and p3; right pages are p0 as the only page of its spread, p2, and both p4 and p5.
    ASSERT_NE(host.driver.AddSpread(db, 2), kInvalidUID);
    ASSERT_NE(host.driver.AddSpread(db, 3), kInvalidUID);
    // The page parameter matters only for the current-page range. Left at its null default it
    // yields an empty list and still a result of 0, which the last check before the added page
    // uses.
    const auto taken = [&](int32_t range, const IxUIDRef &page = IxUIDRef()) {
        IxUIDRefList pages;
        std::vector<UID> out;
        EXPECT_EQ(CmdDeleteGrid::TakePages(doc, range, page, pages), 0) << range;
        for (int32_t i = 0; i < pages.GetCount(); ++i)
            out.push_back(IxUIDRefToUIDRef(*pages.GetAt(i)).GetUID());
        return out;
    };
    const auto all = [&] {
        std::vector<UID> out;
        for (UID spread : host.driver.Spreads(db))
            for (UID page : host.driver.Pages(db, spread))
                out.push_back(page);
        return out;
    };
    std::vector<UID> p = all();
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(taken(CmdDeleteGrid::kAllPages), p);
    EXPECT_EQ(taken(CmdDeleteGrid::kLeftPages), (std::vector<UID>{p[1], p[3]}));
    EXPECT_EQ(taken(CmdDeleteGrid::kRightPages), (std::vector<UID>{p[0], p[2], p[4], p[5]}));
    EXPECT_EQ(taken(CmdDeleteGrid::kCurrentPage, StorageHost::Handle(db, p[4])), (std::vector<UID>{p[4]}));
    EXPECT_TRUE(taken(CmdDeleteGrid::kCurrentPage).empty());
    // The first spread gains a page: its first page turns left.
    ASSERT_TRUE(host.driver.AddPages(db, host.driver.Spreads(db)[0], 1, 1));
    // The pages are listed again, since the new page shifts the indexes. The document is now p0 p1
    // | p2 p3 | p4 p5 p6, so p0 has changed from a right page to a left one.
    p = all();
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(taken(CmdDeleteGrid::kAllPages), p);
    EXPECT_EQ(taken(CmdDeleteGrid::kLeftPages), (std::vector<UID>{p[0], p[2], p[4]}));
    EXPECT_EQ(taken(CmdDeleteGrid::kRightPages), (std::vector<UID>{p[1], p[3], p[5], p[6]}));
}

// A layout without components is not an error: the call answers 0, takes its raster instance
// number as any placement does, and posts the one message that follows a placement.
TEST_F(RasterPlaceHostTest, ALayoutWithoutComponentsPlacesNothingAndStillTellsThePalettes) {
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    ASSERT_NE(messages, nullptr);
    messages->RemoveQueued(1070);
    ASSERT_EQ(raster.SetNextInstanceNumber(vgbKeyObj(kTemplate), 5), 0);
    const ZTRealPoint origin = PageOrigin();
    IxUIDRef spread;
    EXPECT_EQ(raster.PutElementLayoutAt(doc, vgbKeyObj(kTemplate), rafKeyObj(kMango), spread,
                                        ZTRealPoint(origin.x + 100, origin.y + 200)),
              0)
        << log.All();
    EXPECT_EQ(CountInstance(5), 0);
    EXPECT_EQ(raster.GetNextInstanceNumber(vgbKeyObj(kTemplate)), 6);
    int32_t posted = 0;
    for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
        posted += m.id == 1070 ? 1 : 0;
    EXPECT_EQ(posted, 1);

    // Bounds with content go in, so that the zero result shows the call cleared them.
    ZTRealRect bounds(1, 1, 2, 2);
    EXPECT_EQ(raster.GetElementLayoutBounds(rafKeyObj(kMango), 1, bounds), 0);
    EXPECT_TRUE(bounds.IsZero()) << "nothing to measure";
}

TEST_F(RasterPlaceHostTest, OnALockedLayerNothingIsPlaced) {
    ZTWString layerName;
    InDocUtils::GetActiveLayerName(layerName, doc);
    ASSERT_FALSE(layerName.IsEmpty());
    // The layer that would receive the items is locked by its name, which is asked from the
    // document because the host chose it.
    ASSERT_EQ(InLayerUtils::SetLayerLocked(doc, layerName, 1), 0);
    // A known instance number lets the count at the end look for items that were placed in spite
    // of the error code.
    ASSERT_EQ(raster.SetNextInstanceNumber(vgbKeyObj(kTemplate), 5), 0);
    const ZTRealPoint origin = PageOrigin();
    IxUIDRef spread;
    EXPECT_EQ(raster.PutElementLayoutAt(doc, vgbKeyObj(kTemplate), rafKeyObj(kZebra), spread,
                                        ZTRealPoint(origin.x + 100, origin.y + 200)),
              0xA002D);
    EXPECT_EQ(CountInstance(5), 0);
}

TEST_F(RasterPlaceHostTest, APageLayoutPutsEachFieldsElementLayoutAtItsPositionFromTheCorner) {
    const ZTRealPoint origin = PageOrigin();
    // The point is where the first side's corner goes, not an offset. The fields' corner is (100,
    // 50), so they move by the difference between the point and that corner and keep their
    // distance to each other.
    const ZTRealPoint corner(origin.x + 300, origin.y + 400);
    IxUIDRef spread;
    ASSERT_EQ(raster.PutRasterPageAt(doc, vgbKeyObj(kTemplate), rasKeyObj(14700690), spread, corner), 0) << log.All();
    // The first side's corner (100, 50) lands on the point; field 2 stands 100 pt to the right.
    const auto first = FieldItems(14700690, 1), second = FieldItems(14700690, 2);
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    // Positions are checked on the second component because it has no offset inside zebra. The
    // first would show (1, 2) more, as the third check confirms.
    EXPECT_DOUBLE_EQ(first.at(kComponents[1]).left, corner.x);
    EXPECT_DOUBLE_EQ(first.at(kComponents[1]).top, corner.y);
    EXPECT_DOUBLE_EQ(first.at(kComponents[0]).left, corner.x + 1);
    EXPECT_DOUBLE_EQ(second.at(kComponents[1]).left, corner.x + 100);
    EXPECT_DOUBLE_EQ(second.at(kComponents[1]).top, corner.y);

    // Its overview: a letter-size document named from the template's and the layout's names with
    // the separator replaced, a labelled box per field at its place and the print head above the
    // page.
    testsupport::ScopedSlot<IxTextUtilsHost> texts{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    // The print head over the page contains message texts, so the shipped texts are loaded and
    // stay loaded for every overview this test makes.
    const shippedtexts::ShippedMessages english(3, 30005);
    ASSERT_EQ(english.loaded, 0);
    // The slash goes into the name of the loaded template, not into the database. It cannot stay
    // in a document name and becomes an underscore there, while the print head prints the name
    // unchanged.
    DocTemplate *loaded = DocTemplateMgr(factory).FindTemplate(vgbKeyObj(kTemplate), 1);
    ASSERT_NE(loaded, nullptr);
    vgbData renamed;
    ASSERT_EQ(renamed = loaded->GetData(), 0);
    renamed.vgbbezc = ZTWString(u"a/b");
    loaded->SetData(renamed);
    IxUIDRef overview;
    ASSERT_EQ(raster.CreateRasterPageOverview(overview, vgbKeyObj(kTemplate), 1, rasKeyObj(14700690)), 0) << log.All();
    ASSERT_FALSE(overview.IsNull());
    EXPECT_EQ(IxDocUtils::IsDocOpen(overview), 1) << "the overview stays open to be looked at";
    // A close could have been scheduled and not yet run. Running the scheduled commands now makes
    // the second check mean something.
    hostsim::CommandProcessor::Get().RunScheduled();
    EXPECT_EQ(IxDocUtils::IsDocOpen(overview), 1) << "no close of the overview was scheduled";
    ZTWString name;
    ASSERT_EQ(IxDocUtils::GetDocName(overview, name), 0);
    EXPECT_EQ(testsupport::Narrow(name), "a_b__Any two");
    // The host was asked for a letter page (its pages keep their own size).
    EXPECT_DOUBLE_EQ(hostsim::DocumentCommands::GetLastNewDocument().width, 612.0);
    EXPECT_DOUBLE_EQ(hostsim::DocumentCommands::GetLastNewDocument().height, 792.0);
    using Boxes = std::map<std::string, std::pair<double, double>>;
    // The labelled boxes of a document, at their places from its first page's corner.
    const auto boxesOf = [](const IxUIDRef &document) {
        // Places are given from the first page's corner, so the comparison does not depend on
        // where the overview's page lies on the pasteboard.
        IxUIDRef first;
        IxUIDRefUtils::GetRelatedOne(first, document, 0);
        ZTRealPoint pageOrigin;
        EXPECT_EQ(IxLayObjUtils::GetOrigin(first, pageOrigin), 0);
        IxUIDRefList items;
        (void)IxLayObjUtils::GetDocumentItems(document, items, 1);
        Boxes boxes;
        for (int32_t i = 0; i < items.GetCount(); ++i) {
            IxUIDRef story;
            int32_t start = 0, end = 0, length = 0;
            ZTWString text;
            ZTRealRect at;
            // Items without a story are passed over. The text may end in paragraph or line breaks;
            // cutting after the last other character drops them, and a text made only of breaks
            // becomes empty, since npos + 1 is 0.
            if (IxTextUtils::GetStoryOfFrame(*items.GetAt(i), story, start, end, length) == 0 && !story.IsNull() &&
                IxTextUtils::GetStoryText(story, 0, length, text) == 0 &&
                IxLayObjUtils::GetPasteboardBounds(*items.GetAt(i), at) == 0)
                boxes[testsupport::Narrow(text).substr(0, testsupport::Narrow(text).find_last_not_of("\r\n") + 1)] = {
                    at.left - pageOrigin.x, at.top - pageOrigin.y};
        }
        return boxes;
    };
    // The field boxes stand at the fields' stored positions, (100, 50) and (200, 50). The print
    // head starts 28.346 pt above the page, which is 10 mm.
    EXPECT_EQ(boxesOf(overview), (Boxes{{"1, zebra", {100.0, 50.0}},
                                        {"2, zebra", {200.0, 50.0}},
                                        {"a/b_Any two, for any page", {0.0, -28.346}}}))
        << "the print head keeps the names as they are";
    EXPECT_EQ(IxDocUtils::CloseDocument(overview), 0);

    // The document's property read last: a failure counts only when it gave no value, and the
    // overview stays open either way.
    static int32_t given = 0;
    IxDocumentsFacadeHost refusing = InDocumentsFacadeRoutines();
    // The replacement fails and yet writes a value, which is how the two cases below differ. The
    // value sits in a static because the routine has no context of its own.
    refusing.IxDocUtils_GetDocID = [](const IxUIDRef &, int32_t &id) -> int32_t {
        id = given;
        return InErr::UNKNOWN_ERROR;
    };
    testsupport::ScopedSlot<IxDocumentsFacadeHost> failing{IxDocumentsFacadeSlot, refusing};
    // With the value 0 the error comes through. With 7 the failed call has still given an id, and
    // the overview counts as made.
    for (const auto &[value, result] : {std::pair{0, InErr::UNKNOWN_ERROR}, std::pair{7, 0}}) {
        given = value;
        IxUIDRef again;
        EXPECT_EQ(raster.CreateRasterPageOverview(again, vgbKeyObj(kTemplate), 1, rasKeyObj(14700690)), result)
            << value;
        ASSERT_FALSE(again.IsNull());
        EXPECT_EQ(IxDocUtils::IsDocOpen(again), 1);
        EXPECT_EQ(IxDocUtils::CloseDocument(again), 0);
    }
}

// A raster manager that cannot fetch one raster field: the overview draws the fields before it.
class FieldGoneRasters : public RasterMgrImpl {
public:
    // Stands in for the raster manager. It remembers one field key and otherwise works on the same
    // context as the manager it replaces.
    FieldGoneRasters(ZTUnknown *context, const rfpKeyObj &gone) : RasterMgrImpl(context), m_gone(gone) {}
    // Both parts of the key have to match. Field 1 of the same page layout and field 2 of other
    // layouts are still fetched by the base class.
    LRasterPageField *GetRasterPageField(const rfpKeyObj &key, int32_t edit) override {
        return key.rfpraskeyi == m_gone.rfpraskeyi && key.rfprfns == m_gone.rfprfns
                   ? nullptr
                   : RasterMgrImpl::GetRasterPageField(key, edit);
    }

private:
    rfpKeyObj m_gone;
};

TEST_F(RasterPlaceHostTest, AnOverviewKeepsTheBoxesDrawnBeforeAFieldThatCannotBeFetched) {
    // The context the managers are built on. It is kept because the real raster manager has to be
    // made again from it after the call.
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IRasterMgr::kInterfaceId,
                                            new FieldGoneRasters(model, rfpKeyObj(14700690, 2))),
              0);
    IxUIDRef overview;
    const int32_t rc = raster.CreateRasterPageOverview(overview, vgbKeyObj(kTemplate), 1, rasKeyObj(14700690));
    // The real manager goes back in before the results are checked. The overview's result waits in
    // a variable meanwhile, so a failed assertion cannot leave the replacement registered.
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IRasterMgr::kInterfaceId, new RasterMgrImpl(model)), 0);
    EXPECT_EQ(rc, VESKNGERR_RFP_NOTFOUND);
    ASSERT_FALSE(overview.IsNull());
    EXPECT_EQ(IxDocUtils::IsDocOpen(overview), 1);
    IxUIDRefList items;
    (void)IxLayObjUtils::GetDocumentItems(overview, items, 1);
    std::vector<std::string> labels;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        ZTWString text;
        if (IxTextUtils::GetStoryOfFrame(*items.GetAt(i), story, start, end, length) == 0 && !story.IsNull() &&
            IxTextUtils::GetStoryText(story, 0, length, text) == 0)
            labels.push_back(
                testsupport::Narrow(text).substr(0, testsupport::Narrow(text).find_last_not_of("\r\n") + 1));
    }
    // Field 1 was drawn before the fetch of field 2 failed. The drawing ends there, so neither a
    // second box nor the print head follows, and the document with the one box stays open.
    EXPECT_EQ(labels, std::vector<std::string>{"1, zebra"}) << "the first field's box stays, no print head";
    EXPECT_EQ(IxDocUtils::CloseDocument(overview), 0);
}

TEST_F(RasterPlaceHostTest, TheSecondSideOfSeparateDoublePagesGoesOnTheFollowingPage) {
    const std::vector<UID> spreads = host.driver.Spreads(db);
    // The host starts with one page on the spread. The second side needs a following page to go
    // to, so one is added before the placement, and the page ids are read only after that.
    ASSERT_TRUE(host.driver.AddPages(db, spreads[0], 1, 1));
    const std::vector<UID> onSpread = host.driver.Pages(db, spreads[0]);
    ASSERT_EQ(onSpread.size(), 2u);
    ZTRealPoint first, next;
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(StorageHost::Handle(db, onSpread[0]), first), 0);
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(StorageHost::Handle(db, onSpread[1]), next), 0);
    // The corner equals the stored position of field 1, (10, 10), so the first side lands where it
    // was stored.
    const ZTRealPoint corner(first.x + 10, first.y + 10);
    IxUIDRef spread;
    ASSERT_EQ(raster.PutRasterPageAt(doc, vgbKeyObj(kTemplate), rasKeyObj(14700691), spread, corner), 0) << log.All();
    const auto left = FieldItems(14700691, 1), right = FieldItems(14700691, 2);
    ASSERT_EQ(left.size(), 3u);
    ASSERT_EQ(right.size(), 3u);
    EXPECT_DOUBLE_EQ(left.at(kComponents[1]).left, corner.x);
    // The second side's fields at their own positions from the following page's corner.
    EXPECT_DOUBLE_EQ(right.at(kComponents[1]).left, next.x + 20);
    EXPECT_DOUBLE_EQ(right.at(kComponents[1]).top, next.y + 30);
}

TEST_F(RasterPlaceHostTest, AFieldThatCannotBePlacedLeavesTheOthersPlacedFailsThePageLayoutAndUndoEmptiesThePage) {
    const ZTRealPoint origin = PageOrigin();
    IxUIDRef spread;
    // Field 2 names a layout with a component whose stored object is five unreadable bytes. Its
    // error becomes the result, but the loop over the fields goes on, so field 3 is placed as
    // well.
    const int32_t rc = raster.PutRasterPageAt(doc, vgbKeyObj(kTemplate), rasKeyObj(14700692), spread,
                                              ZTRealPoint(origin.x + 50, origin.y + 50));
    EXPECT_NE(rc, 0) << "the second field's stored object cannot be read";
    EXPECT_EQ(FieldItems(14700692, 2).size(), 0u);
    EXPECT_EQ(FieldItems(14700692, 1).size(), 3u) << "the first field stays until undo";
    EXPECT_EQ(FieldItems(14700692, 3).size(), 3u) << "the field after the failing one is placed too";
    // The failed call still left one undo step, and this single undo takes back what fields 1 and
    // 3 had placed.
    EXPECT_TRUE(host.driver.Undo(db));
    IxUIDRefList all;
    (void)IxLayObjUtils::GetDocumentItems(doc, all, 1);
    EXPECT_EQ(all.GetCount(), 0) << "undo leaves the page empty";
}

// Builds the payload a drag from the palettes carries: a kind and a key. Kind 17 is an element
// layout and 18 a page layout; the test uses 5 as a kind this receiver does not take.
ZTBuffer Dragged(int32_t kind, int32_t key) {
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    KeyMessage message(kind, key);
    EXPECT_EQ(writer.Write(message), 0);
    return buffer;
}

TEST_F(RasterPlaceHostTest, DraggedLayoutsAreMeasuredCheckedAgainstTheSpreadAndDroppedCentredOnThePoint) {
    ModRasterDocDragReceiver receiver(raster, app.get());
    const ZTBuffer zebra = Dragged(17, kZebra), other = Dragged(5, kZebra), page = Dragged(18, 14700690);
    {
        // One reader serves first CanAccept and then GetDropSize, so the receiver has to leave a
        // payload readable for the next question.
        IxStorageReader reader(&zebra), refused(&other);
        EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), reader), 1);
        EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), refused), 0) << "other kinds are other receivers'";
        ZTRealPoint size;
        EXPECT_EQ(receiver.GetDropSize(reader, size), 1);
        // The size comes from the stored frame: 60 - 10 is 50 wide and 50 - 20 is 30 high. The
        // offset of the first component does not add to it.
        EXPECT_DOUBLE_EQ(size.x, 50);
        EXPECT_DOUBLE_EQ(size.y, 30);
    }
    const UID spreadId = host.driver.Spreads(db)[0];
    ZTRealRect area;
    // The area a drop has to fit into is the whole spread on the pasteboard, not the page under
    // the pointer.
    ASSERT_EQ(IxLayObjUtils::GetPasteboardBounds(StorageHost::Handle(db, spreadId), area), 0);
    struct Case {
        double x, y;
        int32_t accepted;
    };
    // The 50 x 30 layout centred on the point: touching the spread's left and top edges is inside.
    for (const Case &c : {Case{area.left + 25, area.top + 15, 1}, Case{area.left + 24, area.top + 15, 0},
                          Case{area.left + 25, area.top + 14, 0}, Case{area.right - 25, area.bottom - 15, 1},
                          Case{area.right - 24, area.bottom - 15, 0}}) {
        IxStorageReader reader(&zebra);
        // A start value that is no real cursor shows whether the receiver wrote one. It has to do
        // so only when it accepts the point.
        int32_t cursor = -7;
        EXPECT_EQ(receiver.CanDropAt(ZTRealPoint(c.x, c.y), reader, cursor), c.accepted) << c.x << ", " << c.y;
        if (c.accepted)
            EXPECT_EQ(cursor, IxLayObjUtils::GetBoxClassId(2));
    }

    const ZTRealPoint origin = PageOrigin();
    const ZTRealPoint drop(origin.x + 200, origin.y + 300);
    // A fresh instance number separates the items of this drop from others in the document.
    ASSERT_EQ(raster.SetNextInstanceNumber(vgbKeyObj(kTemplate), 9), 0);
    {
        IxStorageReader reader(&zebra);
        EXPECT_EQ(receiver.OnDrop(drop, reader), 0) << log.All();
    }
    IxUIDRefList placed;
    ASSERT_EQ(CountInstance(9, &placed), 3);
    // The corner of the drop is the smallest left and top over the items, because the first
    // component stands (1, 2) inside the layout. The size of 50 x 30 puts that corner 25 pt left
    // of the point and 15 pt above it.
    double left = 1e9, top = 1e9;
    for (int32_t i = 0; i < placed.GetCount(); ++i) {
        ZTRealRect at;
        ASSERT_EQ(IxLayObjUtils::GetPasteboardBounds(*placed.GetAt(i), at), 0);
        left = std::min(left, at.left);
        top = std::min(top, at.top);
    }
    EXPECT_DOUBLE_EQ(left, drop.x - 25);
    EXPECT_DOUBLE_EQ(top, drop.y - 15);

    {
        IxStorageReader reader(&page);
        ZTRealPoint size;
        EXPECT_EQ(receiver.GetDropSize(reader, size), 1);
        // The size of a page layout depends on its fields. It is taken from the receiver and used
        // again below, where field 1, the leftmost, has to start half that width to the left of
        // the point.
        EXPECT_GT(size.x, 100) << "the first side's two fields, 100 pt apart";
        IxStorageReader dropped(&page);
        EXPECT_EQ(receiver.OnDrop(drop, dropped), 0) << log.All();
        const auto field = FieldItems(14700690, 1);
        ASSERT_EQ(field.size(), 3u);
        EXPECT_DOUBLE_EQ(field.at(kComponents[1]).left, drop.x - size.x / 2);
    }

    // A slug naming a template that cannot be loaded does not make a template document: neither
    // the drag nor a drop point is taken.
    VgbSlug gone(14799999, 1, 0), own(kTemplate, 1, 0);
    ASSERT_EQ(IxLayoutUtils::SetSelection(IxUIDRefList()), 0);
    // Replacing the slug is enough to turn the document into one the receiver refuses.
    ASSERT_EQ(IxSlugUtils::SetSlug(doc, gone), 0);
    {
        IxStorageReader reader(&zebra), at(&zebra);
        EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), reader), 0);
        int32_t cursor = -7;
        // This is the point that was accepted above, so the refusal comes from the template that
        // cannot be loaded and not from the geometry. The cursor is left as it was.
        EXPECT_EQ(receiver.CanDropAt(ZTRealPoint(area.left + 25, area.top + 15), at, cursor), 0);
        EXPECT_EQ(cursor, -7);
    }
    // With the right slug back the drag is accepted again, so the receiver has to judge the
    // document anew on each question and may not remember the refusal.
    ASSERT_EQ(IxSlugUtils::SetSlug(doc, own), 0);
    {
        IxStorageReader reader(&zebra), other5(&other);
        EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), reader), 1);
        int32_t cursor = -7;
        EXPECT_EQ(receiver.CanDropAt(ZTRealPoint(area.left + 25, area.top + 15), other5, cursor), 0)
            << "other kinds are refused at the drop point too";
    }
}

TEST_F(RasterPlaceHostTest, DeletingAUsedPageLayoutAsksAndUndoRestoresItWithItsPagesAssignments) {
    const shippedtexts::ShippedMessages texts(3, 30005);
    ASSERT_EQ(texts.loaded, 0);
    // Two pages of a demo document use "Any two"; "Both sides" is used by none.
    Sql("UPDATE dpg SET dpgraskeyi = 14700690 WHERE dpgdokkeyi = 7800500 AND dpgkavkeyi = 7800100");
    // Counts the page rows that name the layout, straight from the database, so the checks do not
    // depend on the working objects.
    auto uses = [&] { return Text("SELECT count(*) FROM dpg WHERE dpgraskeyi = 14700690"); };
    ASSERT_EQ(uses(), "2");
    ZTObjArr keys;
    // The unused layout comes first in the list on purpose: the test for use has to look past it
    // to find that the second one is used.
    ASSERT_EQ(keys.Add(rasKeyObj(14700691)), 0);
    ASSERT_EQ(keys.Add(rasKeyObj(14700690)), 0);
    RasterMgr manager(factory);
    // A deleted layout may still be returned by the manager, so its state decides: 4 and 0 count
    // as gone.
    const auto held = [&](int32_t key) {
        LRasterPage *page = manager.GetRasterPage(rasKeyObj(key), 1);
        return page && page->GetState() != 4 && page->GetState() != 0;
    };

    alerts.Answer(IxAlertNo);
    EXPECT_EQ(raster.DeleteRasterPages(doc, keys), 0);
    ASSERT_EQ(alerts.asked.size(), 1u);
    EXPECT_EQ(alerts.asked[0], "Are you sure you want to delete the selected page layouts? They are used by document "
                               "pages.")
        << "the second layout is used";
    EXPECT_TRUE(held(14700690)) << "no: nothing is deleted";
    EXPECT_EQ(uses(), "2");

    alerts.Answer(IxAlertYes);
    // The deletion also clears the layout from the pages that used it. Undo therefore has two
    // things to bring back, the layouts and the two assignments, and redo has to remove both
    // again.
    EXPECT_EQ(raster.DeleteRasterPages(doc, keys), 0) << log.All();
    EXPECT_FALSE(held(14700690));
    EXPECT_FALSE(held(14700691));
    EXPECT_EQ(uses(), "0") << "the pages lose the deleted layout";

    EXPECT_TRUE(host.driver.Undo(db));
    EXPECT_TRUE(held(14700690));
    EXPECT_TRUE(held(14700691));
    EXPECT_EQ(uses(), "2") << "undo gives the pages their layout back";
    EXPECT_TRUE(host.driver.Redo(db));
    EXPECT_FALSE(held(14700690));
    EXPECT_EQ(uses(), "0");

    ZTObjArr unused;
    ASSERT_EQ(unused.Add(rasKeyObj(14700692)), 0);
    // The recorded questions are cleared so that index 0 is the question for the unused layout. It
    // is worded without the remark about document pages.
    alerts.asked.clear();
    alerts.Answer(IxAlertNo);
    EXPECT_EQ(raster.DeleteRasterPages(doc, unused), 0);
    ASSERT_EQ(alerts.asked.size(), 1u);
    EXPECT_EQ(alerts.asked[0], "Are you sure you want to delete the selected object(s)?");
}

TEST_F(RasterPlaceHostTest, UndoingADeletionTakesTheRestoredLayoutsOutOfTheCurrentPageLayouts) {
    ModContext context;
    context.SetApp(app.get());
    ZTObjArr current;
    // Three layouts are current and two of them get deleted. The third is there to show that undo
    // takes out only what it restored and does not empty the selection.
    for (int32_t key : {14700690, 14700691, 14700692})
        ASSERT_EQ(current.Add(rasKeyObj(key)), 0);
    context.SetPageLayouts(current);
    ZTObjArr deleted;
    ASSERT_EQ(deleted.Add(rasKeyObj(14700691)), 0);
    ASSERT_EQ(deleted.Add(rasKeyObj(14700690)), 0);
    // Reads the context's current layouts back as plain numbers. An entry that is no page-layout
    // key would be skipped.
    const auto selected = [&] {
        ZTObjArr keys;
        context.GetPageLayouts(keys);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const rasKeyObj *>(keys.GetAt(i)))
                out.push_back(key->raskeyi);
        return out;
    };

    alerts.Answer(IxAlertYes);
    ASSERT_EQ(raster.DeleteRasterPages(doc, deleted), 0) << log.All();
    EXPECT_EQ(selected(), (std::vector<int32_t>{14700690, 14700691, 14700692})) << "deleting leaves the selection";
    ASSERT_TRUE(host.driver.Undo(db));
    EXPECT_EQ(selected(), (std::vector<int32_t>{14700692})) << "both restored layouts leave it, the other stays";
    // A second round of redo and undo meets a selection that no longer holds the two layouts, and
    // it has to leave the third in place.
    ASSERT_TRUE(host.driver.Redo(db));
    ASSERT_TRUE(host.driver.Undo(db));
    EXPECT_EQ(selected(), (std::vector<int32_t>{14700692}));
}

TEST_F(RasterPlaceHostTest, PlacedRasterComponentsAreCompleteOnlyWithTheLayoutObjectsOfTheirTemplates) {
    ASSERT_EQ(raster.SetNextInstanceNumber(vgbKeyObj(kTemplate), 5), 0);
    const ZTRealPoint origin = PageOrigin();
    IxUIDRef spread;
    ASSERT_EQ(raster.PutElementLayoutAt(doc, vgbKeyObj(kTemplate), rafKeyObj(kZebra), spread,
                                        ZTRealPoint(origin.x + 100, origin.y + 200)),
              0)
        << log.All();
    IxUIDRefList placed;
    ASSERT_EQ(CountInstance(5, &placed), 3);
    // The demo's zebra components come from no component template, so nothing tells how many
    // items each must have.
    EXPECT_EQ(raster.IsSelectionComplete(placed), 0);

    // Each component from a layout part template whose stored object is the one frame it places.
    RasterMgr manager(factory);
    rafData layoutRow;
    (void)(layoutRow = manager.GetRasterElement(rafKeyObj(kZebra), 1)->GetData());
    // The rows are copies of the current ones with one field changed. SetElementLayoutData stores
    // whole rows, so a row built from scratch would wipe the component's position and other data.
    ZTObjArr rows;
    for (int32_t key : kComponents) {
        rkpData row;
        (void)(row = manager.GetRasterComponent(rkpKeyObj(key), 1)->GetData());
        row.rkpkypkeyi = kStripedPart;
        ASSERT_EQ(rows.Add(row), 0);
    }
    // The rows reach the working objects before the next placement, and that placement writes the
    // part template into its items. The items placed earlier keep what they were given.
    ASSERT_EQ(raster.SetElementLayoutData(rafKeyObj(kZebra), layoutRow, rows), 0);
    ASSERT_EQ(raster.PutElementLayoutAt(doc, vgbKeyObj(kTemplate), rafKeyObj(kZebra), spread,
                                        ZTRealPoint(origin.x + 300, origin.y + 200)),
              0)
        << log.All();
    IxUIDRefList second;
    // The second placement took the next number, 6, so the two placements can be judged apart
    // although they come from the same layout.
    ASSERT_EQ(CountInstance(6, &second), 3);
    EXPECT_EQ(raster.IsRasterItemsComplete(second, kvtKeyObj()), 1) << log.All();
    EXPECT_EQ(raster.IsSelectionComplete(second), 1) << log.All();
    EXPECT_EQ(raster.IsRasterItemsComplete(placed, kvtKeyObj()), 0) << "the first placement still names no template";
    // An item placed by neither a template nor a layout cannot be read with them.
    IxUIDRefList foreign;
    // A frame drawn by hand carries no slug at all, so it belongs to no template and no layout.
    ASSERT_EQ(foreign.Add(StorageHost::Handle(
                  db, host.driver.Frame(db, host.driver.LayerOf(db),
                                        PMRect(origin.x + 10, origin.y + 10, origin.x + 20, origin.y + 20)))),
              0);
    EXPECT_EQ(raster.IsTemplateItemsComplete(foreign, kvtKeyObj()), 0);
    EXPECT_EQ(raster.IsSelectionComplete(placed), 0);
    EXPECT_EQ(raster.IsSelectionComplete(IxUIDRefList()), 0) << "no raster component found is not complete";

    // Components from a template of two frames place one each: an item of each is missing.
    rows.Reset(0);
    // The component's own stored object is still the single frame, while the pair part's object
    // holds two. Each placed component therefore has one item where its template has two.
    for (int32_t key : kComponents) {
        rkpData row;
        (void)(row = manager.GetRasterComponent(rkpKeyObj(key), 1)->GetData());
        row.rkpkypkeyi = kPairPart;
        ASSERT_EQ(rows.Add(row), 0);
    }
    ASSERT_EQ(raster.SetElementLayoutData(rafKeyObj(kZebra), layoutRow, rows), 0);
    ASSERT_EQ(raster.PutElementLayoutAt(doc, vgbKeyObj(kTemplate), rafKeyObj(kZebra), spread,
                                        ZTRealPoint(origin.x + 300, origin.y + 500)),
              0)
        << log.All();
    IxUIDRefList third;
    ASSERT_EQ(CountInstance(7, &third), 3);
    {
        // The components and their template are found; only the count of items fails.
        ZTObjHashTable found;
        // The scan is done here once by itself, to show that the three components are recognised
        // and that the answer 0 below comes from comparing the number of items.
        RasterComponentScanner scanner(factory, found, kvtKeyObj(), 1, 0, 1);
        ASSERT_EQ(IxBoxScaner::ScanList(scanner, third, 0, 1), 0);
        EXPECT_EQ(found.GetCount(), 3);
    }
    EXPECT_EQ(raster.IsSelectionComplete(third), 0);

    // Read out as a new element layout: two frames placed from the striped part, each its own
    // component, the second showing a picture. Their previews are drawn in the category colours.
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    // Reading a selection out as a layout draws a preview of every component. The slots for
    // writing attributes, making colours and taking snapshots are filled for that.
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<IxSnapShotHost> snapshots{IxSnapShotHostSlot, InSnapShotUtilsRoutines};
    // The two frames span x from 40 to 200 and y from 600 to 650. The width of 160 pt is checked
    // later on the stored layout.
    const UID plainUid = host.driver.Frame(db, host.driver.LayerOf(db),
                                           PMRect(origin.x + 40, origin.y + 600, origin.x + 140, origin.y + 640));
    const UID pictureUid = host.driver.Frame(db, host.driver.LayerOf(db),
                                             PMRect(origin.x + 160, origin.y + 610, origin.x + 200, origin.y + 650));
    const IxUIDRef plain = StorageHost::Handle(db, plainUid), picture = StorageHost::Handle(db, pictureUid);
    testsupport::TempFolder folder{"rasterread"};
    const std::string tiff = folder.Local("offer.tif");
    hosttest::WriteTiff(tiff, 40, 20, 72);
    // A lambda because the image goes in twice: once for reading the layout and again for updating
    // it, after the read has emptied the frame.
    const auto showPicture = [&] {
        ASSERT_EQ(InLayObjDocUtils::InstallImage(picture, testsupport::PathOf(tiff), IxImageInstallSettings(1, 0)), 0);
        ASSERT_EQ(IxLayObjUtils::HasGraphicContent(picture), 1);
    };
    showPicture();
    IxBldSlug image(4711, 1, 1);
    // The frame gets an image record beside the image. Emptying the frame has to remove both, or
    // the record would name an image that is no longer there.
    ASSERT_EQ(IxSlugUtils::SetSlug(picture, image), 0);
    const auto imageRecord = [&picture] {
        IxBldSlug held;
        return IxSlugUtils::GetSlug(picture, held);
    };
    // Both frames come from the same part, but each gets its own layout instance, 901 and 902.
    // That makes them two components with one item each; a shared number would make them one
    // component with an item too many.
    int32_t instance = 901;
    for (const IxUIDRef &item : {plain, picture}) {
        KypSlug part(kStripedPart, 2);
        InstSlug placedPart(27, instance++);
        ASSERT_EQ(IxSlugUtils::SetSlug(item, part), 0);
        ASSERT_EQ(IxSlugUtils::SetSlug(item, placedPart), 0);
    }
    IxUIDRefList frames;
    ASSERT_EQ(frames.Add(plain), 0);
    ASSERT_EQ(frames.Add(picture), 0);
    ASSERT_EQ(IxLayoutUtils::SetSelection(frames), 0);
    ASSERT_EQ(raster.IsSelectionComplete(frames), 1) << log.All();
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    ASSERT_NE(messages, nullptr);
    // Counts the queued messages with id 1066 and removes them, so every call answers for the time
    // since the one before.
    const auto told = [messages] {
        int32_t posted = 0;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
            posted += m.id == 1066 ? 1 : 0;
        messages->RemoveQueued(1066);
        return posted;
    };
    messages->RemoveQueued(1066);
    // All keys with the name are returned, not just the first. A layout stored twice would show up
    // as two entries.
    const auto layoutsNamed = [this](const char *name) {
        LBArray2 names;
        EXPECT_EQ(RasterMgr(factory).FillRasterElementList(vgbKeyObj(kTemplate), names, 1), 0);
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < names.GetCount(); ++i)
            if (testsupport::Narrow(*names.GetTextAt(i)) == name)
                keys.push_back(names.GetKeyAt(i));
        return keys;
    };
    struct Script {
        int32_t accept = 0;
        std::vector<int32_t> keys;
        std::vector<std::pair<std::string, bool>> names;
        const char16_t *name = u"Offer";
    } script;
    // Takes the place of the editor window. It notes the component rows it was handed, tries a few
    // names, enters a relation and answers OK or Cancel as the script says.
    raster.SetElementLayoutDialog([&script](RasterElementEdit &edit, const IxUIDRef &, int32_t &accepted) -> int32_t {
        script.keys.clear();
        for (int32_t i = 0; i < edit.GetList().GetComponentCount(); ++i)
            script.keys.push_back(edit.GetList().GetComponent(i)->rkpkeyi);
        script.names.clear();
        // The units are set before any text is entered, since the text 12,5 is read in the unit in
        // force: here millimetres with a decimal comma.
        edit.SetUnits(DialogUnits::kMillimetre, DialogUnits::kMillimetre);
        // The names are tried in a fixed order that the checks rely on: index 0 is zebra, 1 the
        // empty name, 2 the script's own name, and the one of 81 characters comes last.
        for (const char16_t *tried : {u"zebra", u"", script.name}) {
            edit.SetTexts(ZTWString(tried), u"12,5", u"0");
            script.names.emplace_back(testsupport::Narrow(ZTWString(tried)), edit.IsNameValid());
        }
        edit.SetTexts(ZTWString(std::u16string(81, u'x').c_str()), u"12,5", u"0");
        script.names.emplace_back("81 characters", edit.IsNameValid());
        // The last attempt was too long, so the intended name is entered again; the editor stores
        // what it holds when the dialog ends.
        edit.SetTexts(ZTWString(script.name), u"12,5", u"0");
        // The first component tied to the second on its left side.
        if (edit.GetList().GetComponentCount() == 2) {
            rkrData relation;
            // The relation is entered with the keys the rows have in the editor. For a new layout
            // these are the temporary -1 and -2, which storing has to replace on both ends.
            relation.rkrrkpkeyi = edit.GetList().GetComponent(0)->rkpkeyi;
            relation.rkrtyps = 3;
            relation.rkrrefi = edit.GetList().GetComponent(1)->rkpkeyi;
            if (const int32_t rc = edit.GetRelationArray().Add(relation))
                return rc;
        }
        accepted = script.accept;
        return 0;
    });
    const vgbKeyObj docTemplate(kTemplate);
    {
        // A page under the items whose geometry cannot be read ends the read before the editor.
        static IxUIDRef lowest;
        IxUIDRefUtils::GetRelatedOne(lowest, doc, 0);
        static const IxLayObjFacadeHost real = InLayObjFacadeRoutines();
        IxLayObjFacadeHost refusing = InLayObjFacadeRoutines();
        // Refuses the origin of one page and passes every other item on to the real routine. The
        // page is held in a static because the routine cannot capture anything.
        refusing.IxLayObjUtils_GetPasteboardOrigin = [](const IxUIDRef &item, ZTRealPoint &origin) -> int32_t {
            return item == lowest ? InErr::UNKNOWN_ERROR : real.IxLayObjUtils_GetPasteboardOrigin(item, origin);
        };
        testsupport::ScopedSlot<IxLayObjFacadeHost> failing{IxLayObjFacadeSlot, refusing};
        rafKeyObj none;
        // The failure has to come out before the editor opens, so that a user does not fill in a
        // dialog whose result cannot be stored.
        EXPECT_EQ(raster.ReadElementLayoutFromDoc(doc, docTemplate, hirKeyObj(), rafKeyObj(0), &none),
                  InErr::UNKNOWN_ERROR);
        EXPECT_TRUE(script.keys.empty()) << "the editor was not opened";
        lowest = IxUIDRef();
        // The failed read may have left a message and changed the selection. Both are put right,
        // since the next read works on the selected frames and its message is counted.
        messages->RemoveQueued(1066);
        ASSERT_EQ(IxLayoutUtils::SetSelection(frames), 0);
    }
    rafKeyObj offer;
    // The first full run answers Cancel. The editor shows two rows with temporary keys, nothing is
    // stored, the returned key stays 0, and the frames keep their image and their record.
    ASSERT_EQ(raster.ReadElementLayoutFromDoc(doc, docTemplate, hirKeyObj(), rafKeyObj(0), &offer), 0) << log.All();
    EXPECT_EQ(script.keys, (std::vector<int32_t>{-1, -2})) << "one row per component, not stored yet";
    EXPECT_EQ(script.names, (std::vector<std::pair<std::string, bool>>{
                                {"zebra", false}, {"", false}, {"Offer", true}, {"81 characters", false}}));
    EXPECT_TRUE(layoutsNamed("Offer").empty()) << "Cancel stores nothing";
    EXPECT_EQ(offer.rafkeyi, 0);
    EXPECT_EQ(IxLayObjUtils::HasGraphicContent(picture), 1) << "and leaves the frames as they were";
    EXPECT_EQ(imageRecord(), 1);
    EXPECT_EQ(told(), 1) << "the palettes are told all the same";

    script.accept = 1;
    // The counter's value before the read is the raster instance that the read frames have to
    // carry afterwards.
    const int32_t rasterInstance = raster.GetNextInstanceNumber(docTemplate);
    ASSERT_EQ(IxLayoutUtils::SetSelection(frames), 0);
    // The same read with OK: one layout is stored, its key comes back through the last argument,
    // and the frames themselves become its first placement.
    ASSERT_EQ(raster.ReadElementLayoutFromDoc(doc, docTemplate, hirKeyObj(), rafKeyObj(0), &offer), 0) << log.All();
    ASSERT_EQ(layoutsNamed("Offer"), std::vector<int32_t>{offer.rafkeyi});
    EXPECT_EQ(told(), 1);
    RasterElement *stored = manager.GetRasterElement(offer, 1);
    ASSERT_NE(stored, nullptr);
    // 12.5 mm x 72 / 25.4 is about 35.43 pt, stored as 16.16 fixed point.
    EXPECT_EQ(stored->GetData().rafhofi, DoubleToFixed(12.5 * 72.0 / 25.4)) << "12,5 mm";
    EXPECT_EQ(stored->GetData().rafbrei, DoubleToFixed(160.0)) << "both frames measured together";
    ZTObjArr offerComponents;
    ASSERT_EQ(manager.SelectComponentsOfElement(offer, offerComponents, 1), 0);
    ASSERT_EQ(offerComponents.GetCount(), 2);
    std::vector<int32_t> storedKeys;
    // For each frame the part slug has to be replaced by component, layout and instance slugs. The
    // keys are gathered in the order plain, picture, which the relation and update checks below
    // build on.
    for (const IxUIDRef &item : {plain, picture}) {
        RkpSlug component;
        RafSlug layoutSlug;
        KypSlug part;
        InstSlug readInstance(31, 0);
        ASSERT_EQ(IxSlugUtils::GetSlug(item, component), 1);
        EXPECT_EQ(component.rafkey, offer.rafkeyi);
        storedKeys.push_back(component.rkpkey);
        ASSERT_EQ(IxSlugUtils::GetSlug(item, layoutSlug), 1);
        EXPECT_EQ(layoutSlug.rafkey, offer.rafkeyi);
        EXPECT_EQ(IxSlugUtils::GetSlug(item, part), 0) << "the template's slug is gone";
        ASSERT_EQ(IxSlugUtils::GetSlug(item, readInstance), 1);
        EXPECT_EQ(readInstance.key, rasterInstance);
        // Each component's stored object can be placed again.
        RasterComponent *row = manager.GetRasterComponent(rkpKeyObj(component.rkpkey), 1);
        ASSERT_NE(row, nullptr);
        // Reading the blob back shows that the component's object was really stored; a row without
        // one could not be placed.
        IxLayObj object;
        EXPECT_EQ(row->ReadBlobObject(*object.GetData()), 0);
    }
    EXPECT_NE(storedKeys[0], storedKeys[1]);
    EXPECT_EQ(IxLayObjUtils::HasGraphicContent(picture), 0) << "emptied after OK";
    EXPECT_EQ(imageRecord(), 0) << "its image record goes with the image";
    ZTObjArr relations;
    // The relation was entered from -1 to -2. It is found under the first stored key and points to
    // the second, so both ends were translated after the components got their keys.
    ASSERT_EQ(manager.GetComponentRelations(rkpKeyObj(storedKeys[0]), relations, 1, 0), 0);
    ASSERT_EQ(relations.GetCount(), 1);
    EXPECT_EQ(static_cast<const rkrData *>(relations.GetAt(0))->rkrrefi, storedKeys[1]) << "the temporary key remapped";

    // Updating "Offer" from its moved frames: the editor takes any name, another layout's too, and
    // Cancel leaves the frames' plain where it is.
    showPicture();
    // The picture gets the slug of a page-layout field. Cancel has to keep it and a finished
    // update has to remove it, so it shows which of the two happened.
    RfpSlug field(14700690, 2);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(picture, field), 0);
    // Asked with 0, the selection gives the group as one object. Asked with 1, as another test
    // does, it gives the items inside.
    IxUIDRefList grouped;
    (void)IxLayoutUtils::GetSelection(&grouped, 0);
    ASSERT_EQ(grouped.GetCount(), 1) << "the read frames were grouped";
    {
        // Items the host cannot read end the update before the editor opens, their frames kept.
        static IxLayObjUtilsHost real;
        real = IxLayObjUtilsHostSlot.Get();
        IxLayObjUtilsHost refusing = real;
        // The host fails to turn the items into a layout object. The update has to meet this
        // before it empties a frame, otherwise the image would be lost without a new layout to
        // show for it.
        refusing.getLayObj = [](const IxUIDRefList &, IxLayObj &, int32_t, int32_t, IxUIDRefList *,
                                IxUIDRefList *) -> int32_t { return InErr::UNKNOWN_ERROR; };
        testsupport::ScopedSlot<IxLayObjUtilsHost> failing{IxLayObjUtilsHostSlot, refusing};
        script.keys.clear();
        EXPECT_EQ(raster.UpdateElementLayoutFromDoc(doc, docTemplate, offer), InErr::UNKNOWN_ERROR);
        EXPECT_TRUE(script.keys.empty()) << "the editor was not opened";
        EXPECT_EQ(IxLayObjUtils::HasGraphicContent(picture), 1) << "no frame was emptied";
        RfpSlug still;
        EXPECT_EQ(IxSlugUtils::GetSlug(picture, still), 1);
        messages->RemoveQueued(1066);
        ASSERT_EQ(IxLayoutUtils::SetSelection(frames), 0);
    }
    script.accept = 0;
    script.name = u"Offer";
    ASSERT_EQ(raster.UpdateElementLayoutFromDoc(doc, docTemplate, offer), 0) << log.All();
    // The editor now shows the stored keys instead of temporary ones, because the layout already
    // exists.
    EXPECT_EQ(script.keys, storedKeys);
    // When updating, the name zebra is allowed even though another layout has it; reading a new
    // layout refused the same name above.
    EXPECT_EQ(script.names[0], std::make_pair(std::string("zebra"), true)) << "no other name is refused";
    EXPECT_EQ(script.names[2], std::make_pair(std::string("Offer"), true)) << "its own name is free";
    EXPECT_EQ(IxLayObjUtils::HasGraphicContent(picture), 1) << "Cancel leaves the contents";
    RfpSlug kept;
    EXPECT_EQ(IxSlugUtils::GetSlug(picture, kept), 1) << "and the field slug";
    ZTObjArr unchanged;
    ASSERT_EQ(manager.SelectComponentsOfElement(offer, unchanged, 1), 0);
    ASSERT_EQ(unchanged.GetCount(), 2);
    // The sum makes the comparison independent of the order in which the two keys are returned.
    EXPECT_EQ(static_cast<const rkpKeyObj *>(unchanged.GetAt(0))->rkpkeyi +
                  static_cast<const rkpKeyObj *>(unchanged.GetAt(1))->rkpkeyi,
              storedKeys[0] + storedKeys[1]);
    script.accept = 1;
    // The update keeps the layout's key and replaces its components. Whoever names the layout
    // still finds it, while the old component keys are no longer on the frames.
    ASSERT_EQ(raster.UpdateElementLayoutFromDoc(doc, docTemplate, offer), 0) << log.All();
    EXPECT_EQ(layoutsNamed("Offer"), std::vector<int32_t>{offer.rafkeyi}) << "rebuilt under its key";
    EXPECT_EQ(IxLayObjUtils::HasGraphicContent(picture), 0);
    EXPECT_EQ(IxSlugUtils::GetSlug(picture, kept), 0);
    RkpSlug rebuilt;
    ASSERT_EQ(IxSlugUtils::GetSlug(plain, rebuilt), 1);
    EXPECT_EQ(rebuilt.rafkey, offer.rafkeyi);
    EXPECT_NE(rebuilt.rkpkey, storedKeys[0]) << "the rebuilt components have new keys";
    ZTObjArr rebuiltComponents;
    ASSERT_EQ(manager.SelectComponentsOfElement(offer, rebuiltComponents, 1), 0);
    EXPECT_EQ(rebuiltComponents.GetCount(), 2);

    // The rule pages' template tree lists the template document's templates of the component's
    // category only, and names the first of them for a rule added without a chosen template.
    const auto treeOf = [this](int32_t category, kypKeyObj &first) {
        // Builds the template tree once per call. Context and category have to be set before the
        // children are loaded, as they decide what is listed; the group's children are released
        // before it goes out of scope.
        ZTObjHashTable nodes;
        KypTreeLoader loader(factory, &nodes);
        CompTemplateContext context;
        context.vgbKey = vgbKeyObj(kTemplate);
        // The tree is read in the same mode, 1, in which the test's template was loaded.
        context.editMode = 1;
        loader.SetContext(context);
        loader.SetCategory(category);
        ZTObjGroup root{RootKeyObj()};
        EXPECT_EQ(loader.LoadChildren(root), 0);
        std::set<std::string> names;
        for (int32_t i = 0; i < root.GetChildren().GetCount(); ++i)
            names.insert(testsupport::Narrow(root.GetChildren().GetName(i)));
        EXPECT_EQ(loader.ReleaseGroup(root), 0);
        first = loader.GetFirstTemplate();
        return names;
    };
    kypKeyObj firstTemplate;
    const std::set<std::string> striped = treeOf(14700011, firstTemplate);
    EXPECT_EQ(striped.count("Striped part"), 1u);
    EXPECT_EQ(striped.count("Pair part"), 1u);
    // The first template follows the order of the names: Pair part comes before Striped part,
    // although its key is the higher one.
    EXPECT_EQ(firstTemplate.kypkeyi, kPairPart) << "by name";
    // Category 14700012 has neither of the test's parts. A category of 0 lifts the filter, and the
    // striped part is listed again.
    EXPECT_EQ(treeOf(14700012, firstTemplate).count("Striped part"), 0u) << "another category's templates are left out";
    EXPECT_EQ(treeOf(0, firstTemplate).count("Striped part"), 1u) << "no filter";
}

// Read out as a new element layout, placed raster components bring their rules and relations
// along, tied to the new components.
TEST_F(RasterPlaceHostTest, ANewLayoutReadFromPlacedComponentsTakesOverTheirRulesAndRelations) {
    RasterMgr manager(factory);
    rafData layoutRow;
    (void)(layoutRow = manager.GetRasterElement(rafKeyObj(kZebra), 1)->GetData());
    ZTObjArr rows;
    for (int32_t key : kComponents) {
        rkpData row;
        (void)(row = manager.GetRasterComponent(rkpKeyObj(key), 1)->GetData());
        row.rkpkypkeyi = kStripedPart;
        ASSERT_EQ(rows.Add(row), 0);
    }
    ASSERT_EQ(raster.SetElementLayoutData(rafKeyObj(kZebra), layoutRow, rows), 0);
    // Three arrays run side by side: entry i of each together makes one rule. Here the single
    // entry is rule 7 on the striped part, of kind 410.
    ZTKeyArr rules, objects, kinds;
    ASSERT_EQ(rules.Add(7), 0);
    ASSERT_EQ(objects.Add(kStripedPart), 0);
    ASSERT_EQ(kinds.Add(410), 0);
    ASSERT_EQ(manager.SetRuleAssignments(rkpKeyObj(kComponents[0]), rules, objects, kinds), 0) << log.All();
    // A relation from the first component to the second. The copy has to have the same relation
    // between its own components, so both keys need translating.
    rkrData tie;
    tie.rkrrkpkeyi = kComponents[0];
    tie.rkrtyps = 1;
    tie.rkrrefi = kComponents[1];
    ZTObjArr ties;
    ASSERT_EQ(ties.Add(tie), 0);
    // Rules and relations are stored before the placement is read, so that the source components
    // already have something to hand on.
    ASSERT_EQ(manager.SetComponentRelations(rkpKeyObj(kComponents[0]), ties), 0) << log.All();

    ASSERT_EQ(raster.SetNextInstanceNumber(vgbKeyObj(kTemplate), 40), 0);
    const ZTRealPoint origin = PageOrigin();
    ASSERT_EQ(raster.PutElementLayoutAt(doc, vgbKeyObj(kTemplate), rafKeyObj(kZebra), IxUIDRef(),
                                        ZTRealPoint(origin.x + 100, origin.y + 200)),
              0)
        << log.All();
    IxUIDRefList placed;
    ASSERT_EQ(CountInstance(40, &placed), 3);
    ASSERT_EQ(IxLayoutUtils::SetSelection(placed), 0);
    // Reading a new layout from a selection needs complete components. The striped part set above
    // has one frame, like the object each component places.
    ASSERT_EQ(raster.IsSelectionComplete(placed), 1) << log.All();
    std::vector<int32_t> offered;
    raster.SetElementLayoutDialog([&offered](RasterElementEdit &edit, const IxUIDRef &, int32_t &accepted) -> int32_t {
        for (int32_t i = 0; i < edit.GetList().GetComponentCount(); ++i)
            offered.push_back(edit.GetList().GetComponent(i)->rkpkeyi);
        edit.SetTexts(ZTWString(u"Zebra copy"), u"0", u"0");
        accepted = 1;
        return 0;
    });
    rafKeyObj copy;
    ASSERT_EQ(raster.ReadElementLayoutFromDoc(doc, vgbKeyObj(kTemplate), hirKeyObj(), rafKeyObj(0), &copy), 0)
        << log.All();
    ASSERT_NE(copy.rafkeyi, 0);
    ASSERT_EQ(offered.size(), 3u);
    // The new components in the order the editor showed the placed ones.
    ZTObjArr copied;
    ASSERT_EQ(manager.SelectComponentsOfElement(copy, copied, 1), 0);
    ASSERT_EQ(copied.GetCount(), 3);
    // The new keys are not known in advance, so placed and new components are matched by position.
    // A new row with rkpnums 2 belongs to the second row of the editor, offered[1].
    std::map<int32_t, int32_t> renamed; // placed component -> new component
    for (int32_t i = 0; i < copied.GetCount(); ++i) {
        const RasterComponent *row = manager.GetRasterComponent(*static_cast<const rkpKeyObj *>(copied.GetAt(i)), 1);
        ASSERT_NE(row, nullptr);
        // Checked before it serves as an index: a value below 1 would become a huge number after
        // the cast.
        ASSERT_GE(row->GetData().rkpnums, 1);
        renamed[offered[static_cast<size_t>(row->GetData().rkpnums - 1)]] = row->GetData().rkpkeyi;
    }
    // The keys are looked for before they are used with square brackets, because the map would
    // otherwise add a missing key with the value 0 and the later failure would mislead.
    ASSERT_EQ(renamed.count(kComponents[0]), 1u);
    ASSERT_EQ(renamed.count(kComponents[1]), 1u);
    ZTObjArr taken;
    ASSERT_EQ(manager.GetRuleAssignments(rkpKeyObj(renamed[kComponents[0]]), taken, 1), 0);
    ASSERT_EQ(taken.GetCount(), 1) << "the rule of the placed component";
    const auto *rule = static_cast<const rozData *>(taken.GetAt(0));
    EXPECT_EQ(rule->rozprukeyi, 7);
    EXPECT_EQ(rule->rozobjkeyi, kStripedPart);
    ZTObjArr tied;
    ASSERT_EQ(manager.GetComponentRelations(rkpKeyObj(renamed[kComponents[0]]), tied, 1, 0), 0);
    ASSERT_EQ(tied.GetCount(), 1);
    EXPECT_EQ(static_cast<const rkrData *>(tied.GetAt(0))->rkrrefi, renamed[kComponents[1]])
        << "tied to the new component, not the placed one";
    // The rule is copied, not moved: the placed component still has its own after the copy got
    // one.
    ZTObjArr kept;
    ASSERT_EQ(manager.GetRuleAssignments(rkpKeyObj(kComponents[0]), kept, 1), 0);
    EXPECT_EQ(kept.GetCount(), 1) << "the source keeps its own";
}

TEST_F(RasterPlaceHostTest, UpdatingAPageLayoutGivesThePlacementsTheSlugsOfTheFieldsThatReplaceTheirs) {
    // A template never seen counts from 0: the first field's raster instance 0 is stored on its
    // items like any other number, so the update finds them.
    ASSERT_EQ(raster.GetNextInstanceNumber(vgbKeyObj(kTemplate)), 0);
    const ZTRealPoint origin = PageOrigin();
    IxUIDRef spread;
    ASSERT_EQ(raster.PutRasterPageAt(doc, vgbKeyObj(kTemplate), rasKeyObj(14700690), spread,
                                     ZTRealPoint(origin.x + 300, origin.y + 400)),
              0)
        << log.All();
    ASSERT_EQ(FieldItems(14700690, 1).size(), 3u);
    ASSERT_EQ(FieldItems(14700690, 2).size(), 3u);
    RasterMgr manager(factory);
    LRasterPage *page = manager.GetRasterPage(rasKeyObj(14700690), 1);
    ASSERT_NE(page, nullptr);
    rasData row;
    (void)(row = page->GetData());
    row.rasbezc = ZTWString(u"Renamed");
    // The new field 5 takes the place of old field 2, the new field 6 of old field 1.
    ZTObjArr fields;
    ZTKeyArr origins;
    // Each pair gives the new number and the zero-based place of the field it replaces: 1 is old
    // field 2 and 0 is old field 1. The order is crossed on purpose, so that a match by position
    // in the new list would go wrong.
    for (const auto &[number, replaced] : {std::pair<int16_t, int32_t>{5, 1}, std::pair<int16_t, int32_t>{6, 0}}) {
        LRasterPageField *old = manager.GetRasterPageField(rfpKeyObj(14700690, replaced == 1 ? 2 : 1), 1);
        ASSERT_NE(old, nullptr);
        rfpData field;
        (void)(field = old->GetData());
        field.rfprfns = number;
        ASSERT_EQ(fields.Add(field), 0);
        // The origins run side by side with the fields, one entry for each, and tell the command
        // which placed items belong to which new field.
        ASSERT_EQ(origins.Add(replaced), 0);
    }
    // The command needs the page layout, its row and its fields before it is processed. It works
    // on the document as well as on the database, so the items' slugs and the stored rows change
    // in one undo step.
    auto *command = new CmdUpdRasterPage(factory);
    command->SetPageLayout(rasKeyObj(14700690));
    command->SetRow(row);
    ASSERT_EQ(command->SetFields(fields, origins), 0);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(doc, command, 1), 0) << log.All();
    EXPECT_EQ(FieldItems(14700690, 1).size(), 0u);
    EXPECT_EQ(FieldItems(14700690, 2).size(), 0u);
    const auto five = FieldItems(14700690, 5), six = FieldItems(14700690, 6);
    ASSERT_EQ(five.size(), 3u);
    ASSERT_EQ(six.size(), 3u);
    // The items have not moved, only their field slugs have changed. Field 2 stood at 300 + 100
    // from the page corner and now answers to number 5.
    EXPECT_DOUBLE_EQ(five.at(kComponents[1]).left, origin.x + 400) << "old field 2 stood 100 pt right";
    EXPECT_DOUBLE_EQ(six.at(kComponents[1]).left, origin.x + 300);
    EXPECT_NE(manager.GetRasterPageField(rfpKeyObj(14700690, 5), 1), nullptr);
    EXPECT_EQ(testsupport::Narrow(manager.GetRasterPage(rasKeyObj(14700690), 1)->GetData().rasbezc), "Renamed");

    // Undo has to reverse both sides: the old fields and title in the working objects, and the old
    // numbers on the placed items.
    EXPECT_TRUE(host.driver.Undo(db));
    LRasterPageField *back = manager.GetRasterPageField(rfpKeyObj(14700690, 1), 1);
    ASSERT_NE(back, nullptr) << "undo stores the old fields";
    EXPECT_NE(back->GetState(), 4);
    EXPECT_EQ(testsupport::Narrow(manager.GetRasterPage(rasKeyObj(14700690), 1)->GetData().rasbezc), "Any two");
    EXPECT_EQ(FieldItems(14700690, 1).size(), 3u) << "and the slugs are the old ones again";
    EXPECT_TRUE(host.driver.Redo(db));
    EXPECT_EQ(testsupport::Narrow(manager.GetRasterPage(rasKeyObj(14700690), 1)->GetData().rasbezc), "Renamed");
}

TEST_F(RasterPlaceHostTest, EditedRowsReachTheWorkingObjectsAndAMissingComponentIsNamed) {
    RasterMgr manager(factory);
    rafData layoutRow;
    (void)(layoutRow = manager.GetRasterElement(rafKeyObj(kZebra), 1)->GetData());
    layoutRow.rafbezc = ZTWString(u"striped");
    rkpData componentRow;
    (void)(componentRow = manager.GetRasterComponent(rkpKeyObj(kComponents[0]), 1)->GetData());
    // 3 pt in 16.16 fixed point.
    componentRow.rkppoxi = 3 * 65536;
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(componentRow), 0);
    // One of zebra's three components is handed in. The call updates the rows it gets and does not
    // ask for the others.
    EXPECT_EQ(raster.SetElementLayoutData(rafKeyObj(kZebra), layoutRow, rows), 0);
    EXPECT_EQ(testsupport::Narrow(manager.GetRasterElement(rafKeyObj(kZebra), 1)->GetData().rafbezc), "striped");
    EXPECT_EQ(manager.GetRasterComponent(rkpKeyObj(kComponents[0]), 1)->GetData().rkppoxi, 3 * 65536);

    rkpData unknown;
    unknown.rkpkeyi = 987654;
    // The list now holds a good row and an unknown one. The unknown one has to be noticed before
    // the first write, because the layout's name must stay striped although spotted was handed in.
    ASSERT_EQ(rows.Add(unknown), 0);
    layoutRow.rafbezc = ZTWString(u"spotted");
    EXPECT_EQ(raster.SetElementLayoutData(rafKeyObj(kZebra), layoutRow, rows), VESKNGERR_RKP_NOTFOUND);
    EXPECT_EQ(testsupport::Narrow(manager.GetRasterElement(rafKeyObj(kZebra), 1)->GetData().rafbezc), "striped")
        << "nothing stored";
    EXPECT_EQ(raster.SetElementLayoutData(rafKeyObj(987654), layoutRow, ZTObjArr()), VESKNGERR_RAF_NOTFOUND);
}

TEST_F(RasterPlaceHostTest, SelectingAPageLayoutsItemsSelectsThoseOfItsFieldsWithTheSelectionTool) {
    // Two fields with three items each are placed, and the selection is then emptied, so that
    // whatever is selected later comes from the call under test.
    ASSERT_EQ(raster.SetNextInstanceNumber(vgbKeyObj(kTemplate), 1), 0);
    const ZTRealPoint origin = PageOrigin();
    IxUIDRef spread;
    ASSERT_EQ(raster.PutRasterPageAt(doc, vgbKeyObj(kTemplate), rasKeyObj(14700690), spread,
                                     ZTRealPoint(origin.x + 300, origin.y + 400)),
              0)
        << log.All();
    IxUIDRefList none;
    ASSERT_EQ(IxLayoutUtils::SetSelection(none), 0);
    // The text tool in hand, as the selection test asks of the host.
    ASSERT_TRUE(hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, 0x1D303));
    // The selected items of each raster field, expanded to the grouped ones.
    const auto selectedByField = [] {
        // The selection is read with groups opened, because placed layouts are grouped and a group
        // itself carries no field slug. The result is the number of selected items for each field.
        IxUIDRefList expanded;
        (void)IxLayoutUtils::GetSelection(&expanded, 1);
        std::map<int32_t, int32_t> count;
        for (int32_t i = 0; i < expanded.GetCount(); ++i) {
            RfpSlug field;
            if (IxSlugUtils::GetSlug(*expanded.GetAt(i), field) == 1)
                ++count[field.rfpnum];
        }
        return count;
    };

    ZTObjArr secondField;
    ASSERT_EQ(secondField.Add(rfpKeyObj(14700690, 2)), 0);
    ASSERT_EQ(raster.SelectRasterPage(doc, secondField), 0) << log.All();
    EXPECT_EQ(selectedByField(), (std::map<int32_t, int32_t>{{2, 3}})) << "the items of field 2 only";
    // The tool kinds are bits: 1 stands for the selection tool and 2 for the text tool. The call
    // has to change tools itself, as the text tool was active before.
    EXPECT_NE(IxLayoutUtils::GetActiveToolKinds() & 1, 0) << "the selection tool";

    ASSERT_EQ(raster.SelectRasterPage(doc, ZTObjArr()), 0);
    EXPECT_EQ(selectedByField(), (std::map<int32_t, int32_t>{{1, 3}, {2, 3}})) << "no fields named: all";

    // Before it no text was selected, so undo has no selection to bring back: the items stay.
    EXPECT_TRUE(host.driver.Undo(db));
    EXPECT_EQ(selectedByField(), (std::map<int32_t, int32_t>{{1, 3}, {2, 3}}));

    // A text range selected with the text tool is kept: undo brings back the range and the text
    // tool.
    testsupport::ScopedSlot<IxTextUtilsHost> selecting{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    // A text frame with a story of its own, for the half of the behaviour that undo can restore: a
    // text range, which a selection of page items replaces.
    const UID frameUid = host.driver.TextFrame(db, host.driver.LayerOf(db),
                                               PMRect(origin.x + 50, origin.y + 100, origin.x + 300, origin.y + 150));
    const UID storyUid = host.driver.StoryOf(db, frameUid);
    ASSERT_TRUE(host.driver.SetStoryText(db, storyUid, u"Tulips and roses"));
    const IxUIDRef textFrame = StorageHost::Handle(db, frameUid), textStory = StorageHost::Handle(db, storyUid);
    // Undo's look at the selection left the text tool in hand already.
    if ((IxLayoutUtils::GetActiveToolKinds() & 2) == 0)
        ASSERT_TRUE(hostsim::ui::HostTools::Get().SetActiveTool(hostid::kToolBoxToolType, 0x1D303));
    // The frame is selected first and the range set after it, with the text tool active.
    ASSERT_EQ(IxLayoutUtils::SetSelection(IxUIDRefList(textFrame)), 0);
    ASSERT_EQ(IxTextUtils::SetTextSelection(textStory, 7, 10), 0);
    // Frame and length are left out of the comparison. What counts is that there is a text
    // selection, in which story, and from where to where.
    const auto textSelection = [] {
        IxUIDRef frame, story;
        int32_t start = 0, end = 0, length = 0;
        const int32_t found = IxTextUtils::GetTextSelection(frame, story, start, end, length);
        return std::make_tuple(found, story, start, end);
    };
    ASSERT_EQ(textSelection(), std::make_tuple(1, textStory, 7, 10));
    ASSERT_EQ(raster.SelectRasterPage(doc, secondField), 0) << log.All();
    EXPECT_EQ(selectedByField(), (std::map<int32_t, int32_t>{{2, 3}}));
    EXPECT_TRUE(host.driver.Undo(db));
    EXPECT_EQ(textSelection(), std::make_tuple(1, textStory, 7, 10)) << "the range again";
    EXPECT_NE(IxLayoutUtils::GetActiveToolKinds() & 2, 0) << "the text tool";
    // Only text selections are recorded: the items' selection left nothing for redo to bring.
    EXPECT_TRUE(host.driver.Redo(db));
    EXPECT_EQ(textSelection(), std::make_tuple(1, textStory, 7, 10));
    // The test ends with nothing selected, so no selection points into the document when TearDown
    // closes it.
    ASSERT_EQ(IxLayoutUtils::SetSelection(IxUIDRefList()), 0);
}

TEST_F(RasterPlaceHostTest, DeletingAnElementLayoutTakesItsPlacementsAndRowsAndUndoBringsThemBack) {
    ASSERT_EQ(raster.SetNextInstanceNumber(vgbKeyObj(kTemplate), 1), 0);
    const ZTRealPoint origin = PageOrigin();
    IxUIDRef spread;
    ASSERT_EQ(raster.PutElementLayoutAt(doc, vgbKeyObj(kTemplate), rafKeyObj(kZebra), spread,
                                        ZTRealPoint(origin.x + 100, origin.y + 100)),
              0);
    ASSERT_EQ(CountInstance(1), 3);
    RasterMgr manager(factory);
    // As with page layouts, the manager may still return the object after a deletion. A missing
    // object and the states 4 and 0 all count as gone.
    const auto gone = [&] {
        RasterElement *layout = manager.GetRasterElement(rafKeyObj(kZebra), 1);
        return !layout || layout->GetState() == 4 || layout->GetState() == 0;
    };
    ASSERT_FALSE(gone());

    // The folder the layout is filed under goes along with its key. Items in the document, the
    // stored rows and the filing are removed together and come back with one undo.
    ASSERT_EQ(raster.DeleteElementLayout(doc, hirKeyObj(14700701, 0), rafKeyObj(kZebra)), 0) << log.All();
    EXPECT_EQ(CountInstance(1), 0) << "its placements leave the document";
    EXPECT_TRUE(gone());
    EXPECT_TRUE(host.driver.Undo(db));
    EXPECT_FALSE(gone());
    EXPECT_EQ(CountInstance(1), 3) << "the host's undo brings the items back";
}

TEST_F(RasterPlaceHostTest, DeletingALayoutOfTheRootFolderMarksItsAssignmentDeletedAndUndoBringsItBack) {
    // Filed under folder node key 0.
    HierarchyMgr folders(factory);
    ASSERT_EQ(folders.CreateAssignmentOfType4(hirKeyObj(), kMango), 0) << log.All();
    // The assignment is looked up by its full key: the two zeros for the root folder, the layout
    // as the filed object, and 4 as the type of thing filed.
    const ohzKeyObj filed(0, 0, kMango, 4);
    HierarchyAssignment *assignment = folders.FindAssignment(filed, 1);
    // The pointer is used again after the deletion and after the undo. That works because the
    // deletion marks the assignment with state 4 and does not destroy it.
    ASSERT_NE(assignment, nullptr);
    ASSERT_NE(assignment->GetState().GetState(), 4);
    ASSERT_EQ(raster.DeleteElementLayout(doc, hirKeyObj(), rafKeyObj(kMango)), 0) << log.All();
    EXPECT_EQ(assignment->GetState().GetState(), 4) << "the assignment goes with the layout";
    EXPECT_TRUE(host.driver.Undo(db));
    EXPECT_NE(assignment->GetState().GetState(), 4);
}

TEST_F(RasterPlaceHostTest, TheCurrentPagesNumbersAreGivenOnlyWhileNothingIsSelected) {
    ASSERT_EQ(raster.SetNextInstanceNumber(vgbKeyObj(kTemplate), 1), 0);
    const ZTRealPoint origin = PageOrigin();
    IxUIDRef spread;
    ASSERT_EQ(raster.PutElementLayoutAt(doc, vgbKeyObj(kTemplate), rafKeyObj(kZebra), spread,
                                        ZTRealPoint(origin.x + 100, origin.y + 100)),
              0)
        << log.All();
    // Placing may leave the new items selected, so the selection is emptied to reach the case in
    // which the page counts.
    ASSERT_EQ(IxLayoutUtils::SetSelection(IxUIDRefList()), 0);
    int32_t position = -7, number = -7;
    EXPECT_EQ(raster.GetCurrentPageNumbers(position, number), 0);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(number, 1);
    IxUIDRefList placed;
    ASSERT_EQ(CountInstance(1, &placed), 3);
    ASSERT_EQ(IxLayoutUtils::SetSelection(placed), 0);
    // A selection is not an error. The call answers 0 and gives -1 for both values, so a caller
    // has to look at the values and not just at the result.
    EXPECT_EQ(raster.GetCurrentPageNumbers(position, number), 0);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(number, -1);
}

TEST_F(RasterPlaceHostTest, WithoutAPointZebraStandsWhereItWasReadOnTheFrontPage) {
    ASSERT_EQ(raster.SetNextInstanceNumber(vgbKeyObj(kTemplate), 1), 0);
    // No point is given, so the stored page coordinates are used on the page in front. The
    // document has one page, which is why its origin serves for the comparison.
    ASSERT_EQ(raster.PutElementLayoutIntoDoc(doc, vgbKeyObj(kTemplate), rafKeyObj(kZebra)), 0) << log.All();
    IxUIDRefList placed;
    ASSERT_EQ(CountInstance(1, &placed), 3);
    const ZTRealPoint origin = PageOrigin();
    for (int32_t i = 0; i < placed.GetCount(); ++i) {
        RkpSlug component;
        ASSERT_EQ(IxSlugUtils::GetSlug(*placed.GetAt(i), component), 1);
        ZTRealRect at;
        ASSERT_EQ(IxLayObjUtils::GetPasteboardBounds(*placed.GetAt(i), at), 0);
        // The stored corner (10, 20) on the page, then each component's offset (1 pt, 2 pt).
        const bool moved = component.rkpkey == kComponents[0];
        EXPECT_DOUBLE_EQ(at.left, origin.x + 10 + (moved ? 1 : 0));
        EXPECT_DOUBLE_EQ(at.top, origin.y + 20 + (moved ? 2 : 0));
    }
}

TEST_F(RasterPlaceHostTest, ALayoutForRightPagesPlacedFromTheLeftPageLandsOnTheRightPageOfTheSpread) {
    const std::vector<UID> spreads = host.driver.Spreads(db);
    // The added page turns the first spread into a left and a right page. The left one stays in
    // front, which the next check makes sure of, since the test is about leaving the current page.
    ASSERT_TRUE(host.driver.AddPages(db, spreads[0], 1, 1));
    const std::vector<UID> onSpread = host.driver.Pages(db, spreads[0]);
    ASSERT_EQ(onSpread.size(), 2u);
    IxUIDRef current;
    ASSERT_EQ(IxDocUtils::GetCurrentPage(current), 1);
    ASSERT_EQ(current, StorageHost::Handle(db, onSpread[0])) << "the left page is the front one";
    ZTRealPoint right;
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(StorageHost::Handle(db, onSpread[1]), right), 0);
    // The layout is of the type for right-hand pages with one field stored at (10, 10). The field
    // has to appear at that distance from the right page although the left one is current.
    ASSERT_EQ(raster.PutRasterPageIntoDoc(doc, vgbKeyObj(kTemplate), rasKeyObj(14700693)), 0) << log.All();
    const auto field = FieldItems(14700693, 1);
    ASSERT_EQ(field.size(), 3u);
    EXPECT_DOUBLE_EQ(field.at(kComponents[1]).left, right.x + 10) << "at its position from the right page's corner";
    EXPECT_DOUBLE_EQ(field.at(kComponents[1]).top, right.y + 10);
}

TEST_F(RasterPlaceHostTest, BoundsOfComponentsOnBothPagesOfASpreadAreMeasuredFromTheLeftPage) {
    // The first component's frame drawn on the right page of a two-page spread, the others on
    // the left page, each at (10, 20)-(60, 50) of its page.
    IDataBase *scratch = host.driver.NewDocument("two pages");
    const UID spreadId = host.driver.Spreads(scratch)[0];
    ASSERT_TRUE(host.driver.AddPages(scratch, spreadId, 1, 1));
    const std::vector<UID> pagesOf = host.driver.Pages(scratch, spreadId);
    ASSERT_EQ(pagesOf.size(), 2u);
    ZTRealPoint right;
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(StorageHost::Handle(scratch, pagesOf[1]), right), 0);
    IxUIDRefList drawn;
    // Drawn at the same place on its page as the fixture's frame, so any difference in the result
    // can only come from the page it was on.
    ASSERT_EQ(drawn.Add(StorageHost::Handle(
                  scratch, host.driver.Frame(scratch, host.driver.LayerOf(scratch),
                                             PMRect(right.x + 10, right.y + 20, right.x + 60, right.y + 50)))),
              0);
    IxLayObj layout;
    ASSERT_EQ(IxLayObjUtils::GetLayObj(drawn, layout, 1, 0, nullptr, nullptr), 0);
    ZTRealPoint at;
    int32_t pageIndex = -1;
    // The layout object remembers its page within the spread along with its corner. The measuring
    // depends on this index, so it is checked before the object is stored.
    layout.GetOrigin(at, &pageIndex);
    ASSERT_EQ(pageIndex, 1) << "the object records the right page";
    // Stored before anything reads the component's object, so the first read fetches it.
    StoreObject(layout, kComponents[0]);
    host.driver.CloseDocument(scratch);

    ZTRealRect bounds;
    // The first component counts as page 1 and the other two as page 0. The frames unite from 10
    // on the left page to 60 plus one page width, and the page width used is that of the document
    // in front.
    ASSERT_EQ(raster.GetElementLayoutBounds(rafKeyObj(kZebra), 1, bounds), 0) << log.All();
    const UID page = host.driver.Pages(db, host.driver.Spreads(db)[0])[0];
    const double width = IxPageUtils::GetPageWidth(StorageHost::Handle(db, page));
    ASSERT_GT(width, 0);
    // The right page's frame stands one page width to the right of the left page's.
    EXPECT_EQ(bounds, ZTRealRect(10, 20, 60 + width, 50));
}

TEST_F(RasterPlaceHostTest, ATallComponentThatMayBeDistributedIsLeftOutOfTheBoundsForAHeight) {
    DocTemplate *stored = nullptr;
    // The bounds for a height are asked later without an edit flag, so the template is loaded a
    // second time with 0 and the component to be flagged is fetched with 0 as well.
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 0, nullptr, &stored), 0) << log.All();
    RasterComponent *component = RasterMgr(factory).GetRasterComponent(rkpKeyObj(kComponents[0]), 0);
    ASSERT_NE(component, nullptr);
    rkpData row;
    ZTDiscard(row = component->GetData(), "a row copy cannot fail");
    // The flag is added to the ones the component has already; setting it alone would drop the
    // others.
    row.rkpflgi |= ModRaster::kDistributeAcrossPages;
    component->SetData(row);
    // Each frame is 30 pt high.
    for (const auto &[limit, left] : {std::pair<double, size_t>{20, 1}, std::pair<double, size_t>{30, 0}}) {
        ZTRealRect bounds;
        ZTObjArr excluded;
        // A component is left out only when it is higher than the limit and has the flag. With 20
        // the flagged frame of 30 pt drops out; with 30 it fits exactly and stays. The other two
        // are as high but have no flag, so they stay in both cases.
        ASSERT_EQ(raster.GetElementLayoutBoundsForHeight(rafKeyObj(kZebra), limit, bounds, excluded), 0) << log.All();
        ASSERT_EQ(static_cast<size_t>(excluded.GetCount()), left) << limit;
        if (left == 1)
            EXPECT_EQ(static_cast<const rkpKeyObj *>(excluded.GetAt(0))->rkpkeyi, kComponents[0]);
        EXPECT_EQ(bounds, ZTRealRect(10, 20, 60, 50)) << "the other components still make the bounds";
    }
}

TEST_F(RasterPlaceHostTest, AGuideGridGoesOnThePagesOfItsRangeAndWithoutAKeyComesOffAgain) {
    // Guides go on the guide layer of a second document layer, through the plug-in's command.
    guidecommandhost::RegisterGuideCommands(host.driver.Host());
    // Guides go on a second layer, which a new document of the host does not have. The layer is
    // added before the first grid is put.
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Grid"), kInvalidUID);
    // Three columns between margins of 36 pt, a user line at 100 pt for every page and one at
    // 50 pt for the spread, stored as the grid dialog's read stores it.
    grdData row;
    row.grdktykeyi = 14700001;
    row.grdbezc = ZTWString(u"Thirds");
    // Columns by number: the count 3 is stored in 16.16 like the measures. The two margins are 36
    // pt each.
    row.grdhfgs = 1;
    row.grdhori = 3 * 65536;
    row.grdmaii = row.grdmaoi = 36 * 65536;
    // The user lines are a flat list of pairs, a position in 16.16 and a kind. 6553600,1 is a line
    // at 100 pt for every page, and 3276800,16 one at 50 pt for the spread.
    row.grdvglc = ZTWString(u"6553600,1,3276800,16");
    grdKeyObj thirds;
    // With 0 the row is stored as given, without looking at the document's guides. The same call
    // with 1 further down collects them first.
    ASSERT_EQ(raster.ReadGridFromDoc(doc, row, 0, thirds), 0) << log.All();
    ASSERT_NE(thirds.grdkeyi, 0) << "the command's key reaches the caller";
    const UID pageId = host.driver.Pages(db, host.driver.Spreads(db)[0])[0];
    const IxUIDRef page = StorageHost::Handle(db, pageId);
    const IxUIDRef spread = StorageHost::Handle(db, host.driver.Spreads(db)[0]);
    const double width = IxPageUtils::GetPageWidth(page);
    ZTRealPoint corner;
    // Guide positions are given in the spread's own coordinates. The page corner is converted into
    // them once and subtracted, so the lists below hold distances from the page.
    ASSERT_EQ(IxLayObjUtils::GetOrigin(page, corner), 0);
    ASSERT_EQ(IxLayObjUtils::PointToInner(corner, spread), 0);
    // The arguments 0 and 1 of the count mean vertical guides and the plug-in's own only; guides a
    // user drew do not appear. The positions are sorted because the host's order is not part of
    // the check.
    const auto ownVertical = [&]() {
        std::vector<double> at;
        const int32_t count = IxLayObjUtils::CountPageGuides(page, 0, 1);
        for (int32_t i = 0; i < count; ++i) {
            IxGuideInfo guide;
            EXPECT_EQ(IxLayObjUtils::GetPageGuide(page, 0, i, guide), 0);
            at.push_back(guide.GetPosition() - corner.x);
        }
        std::sort(at.begin(), at.end());
        return at;
    };

    ASSERT_EQ(raster.PutGridIntoDoc(doc, thirds, 3), 0) << log.All();
    // On a page 612 pt wide this would be (612 - 72) / 3 = 180, with guides at 36, 216, 396 and
    // 576. The last position comes twice, as the far edge of the third column and as the margin,
    // and the user line at 100 joins them.
    const double column = (width - 72) / 3;
    const std::vector<double> expected = {36, 36 + column, 100, 36 + 2 * column, width - 36, width - 36};
    std::vector<double> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    const std::vector<double> placed = ownVertical();
    ASSERT_EQ(placed.size(), sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i)
        EXPECT_NEAR(placed[i], sorted[i], 1e-3) << i; // the host keeps single precision
    EXPECT_EQ(IxLayObjUtils::CountSpreadGuides(spread, 0, 1), 1) << "the spread's own line";
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(page, 1, 1), 0) << "no rows";

    // Placed again, the grid replaces its guides instead of adding to them.
    ASSERT_EQ(raster.PutGridIntoDoc(doc, thirds, 3), 0) << log.All();
    EXPECT_EQ(ownVertical().size(), sorted.size());

    {
        // A page guide the host refuses fails the placing, yet the spread's own line and the guide
        // state follow it.
        static std::vector<int32_t> flagged;
        flagged.clear();
        IxLayObjFacadeHost refusing = InLayObjFacadeRoutines();
        refusing.IxLayObjUtils_CreatePageGuide = [](const IxUIDRef &, int32_t, const IxGuideInfo &) -> int32_t {
            return InErr::UNKNOWN_ERROR;
        };
        // Records the guide switch only when it changes, because the number of calls is not what
        // matters. The real routine still runs, so the host's state stays true.
        refusing.IxLayObjUtils_SetGuidesFlag = [](const IxUIDRef &spreadRef, int32_t flag) -> int32_t {
            if (flagged.empty() || flagged.back() != flag)
                flagged.push_back(flag);
            return InLayObjFacadeRoutines().IxLayObjUtils_SetGuidesFlag(spreadRef, flag);
        };
        testsupport::ScopedSlot<IxLayObjFacadeHost> failing{IxLayObjFacadeSlot, refusing};
        // The spread's guides and the final state do not depend on the page guides, so a refused
        // page guide must not keep them from being set. The error still comes back as the result.
        EXPECT_EQ(raster.PutGridIntoDoc(doc, thirds, 3), InErr::UNKNOWN_ERROR);
        EXPECT_EQ(IxLayObjUtils::CountSpreadGuides(spread, 0, 1), 1) << "the spread's own line is put again";
        // Each removal switches the guides off and on again; the placing's end sets the template
        // document's state.
        EXPECT_EQ(flagged, (std::vector<int32_t>{0, 1, 0, 1, 0})) << "the guide state is set";
    }
    // The failed call had already removed the page's guides, so the grid is put once more to have
    // a full set for the reading test.
    ASSERT_EQ(raster.PutGridIntoDoc(doc, thirds, 3), 0) << log.All();
    EXPECT_EQ(ownVertical().size(), sorted.size());

    // Read back from the front spread as a new grid, stored at once: the pages' guides with their
    // page's kind, the spread's own line with 16, another plug-in's guide left out, and no rows
    // giving an empty horizontal text in place of the dialog's.
    ASSERT_EQ(IxLayObjUtils::CreateSpreadGuide(spread, 0, IxGuideInfo(120, IxPlugin::GetPluginId() + 1)), 0);
    // The guide gets the id of some other plug-in, one above this one. Reading the grid has to
    // tell it from its own lines by that id.
    IxLayObjInfo pageInfo;
    ASSERT_EQ(IxLayObjUtils::GetPageInfo(page, pageInfo), 0);
    // A guide's kind depends on the side its page has in the spread, so the kind to expect is
    // worked out from the page itself.
    const int32_t pageKind =
        pageInfo.GetPagePos() == 0 ? CmdReadGridFromDoc::kFirstPageGuide : CmdReadGridFromDoc::kPageGuide;
    grdData dialog = row;
    // The dialog's row brings a name and a horizontal list. The name is kept, but the list has to
    // be replaced by what the document shows, which is nothing.
    dialog.grdbezc = ZTWString(u"Read thirds");
    dialog.grdhglc = ZTWString(u"655360,3");
    grdKeyObj read;
    ASSERT_EQ(raster.ReadGridFromDoc(doc, dialog, 1, read), 0) << log.All();
    ASSERT_NE(read.grdkeyi, 0);
    const std::string readRow = " FROM grd WHERE grdkeyi = " + std::to_string(read.grdkeyi);
    EXPECT_EQ(Text("SELECT COALESCE(grdhglc, '')" + readRow), "");
    std::vector<double> pageLines, spreadLines;
    {
        // The stored text is taken apart into numbers, two for each line. An odd count would mean
        // a position without its kind and make the loop below read past the end.
        std::vector<long> values;
        std::stringstream text(Text("SELECT grdvglc" + readRow));
        for (std::string field; std::getline(text, field, ',');)
            values.push_back(std::stol(field));
        ASSERT_EQ(values.size() % 2, 0u);
        for (size_t i = 0; i < values.size(); i += 2) {
            const double at = static_cast<double>(values[i]) / 65536.0;
            if (values[i + 1] == CmdReadGridFromDoc::kSpreadGuide)
                spreadLines.push_back(at);
            else if (values[i + 1] == pageKind)
                pageLines.push_back(at);
            else
                EXPECT_EQ(values[i + 1], CmdReadGridFromDoc::kPageGuide) << "a later page's guide";
        }
    }
    EXPECT_EQ(spreadLines, std::vector<double>{50}) << "the foreign line at 120 is left out";
    std::sort(pageLines.begin(), pageLines.end());
    // The last column's edge and the margin share a position. Reading stores a line of one kind
    // once, so the expected list is thinned in the same way before the comparison.
    std::vector<double> distinct;
    for (double at : sorted)
        if (distinct.empty() || at - distinct.back() > 1e-3)
            distinct.push_back(at);
    ASSERT_EQ(pageLines.size(), distinct.size()) << "a line and its kind once";
    for (size_t i = 0; i < distinct.size(); ++i)
        EXPECT_NEAR(pageLines[i], distinct[i], 1e-3) << i;

    EXPECT_EQ(raster.PutGridIntoDoc(doc, grdKeyObj(987654), 3), VESKNGERR_GRD_NOTFOUND);

    // Put on one page, the grid takes away only the system's guides there: the user's stays.
    ASSERT_EQ(IxLayObjUtils::CreatePageGuide(page, 0, IxGuideInfo(250, 0)), 0);
    auto *onePage = new CmdPutGridIntoDoc(factory);
    onePage->SetGridKey(thirds);
    // Naming a page limits the command to it, in place of a range of pages.
    onePage->SetPage(page);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(doc, onePage, 1), 0) << log.All();
    EXPECT_EQ(ownVertical().size(), sorted.size());
    // With 0 as the last argument the count covers guides of any origin: the grid's six and the
    // user's one.
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(page, 0, 0), static_cast<int32_t>(sorted.size()) + 1);

    // Before a save every page loses the plug-in's guides, and only those; the documents module
    // asks through the module's contract, and a removal that cannot run is no success.
    IModRaster &contract = raster;
    ASSERT_EQ(contract.DeleteAllGridsFromDoc(doc), 0) << log.All();
    EXPECT_TRUE(ownVertical().empty());
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(page, 0, 0), 1) << "the user's guide";
    EXPECT_NE(contract.DeleteAllGridsFromDoc(IxUIDRef()), 0);
    // The command runs here on a document that has no plug-in guides left and still succeeds. The
    // grid is then put back, so that the removal by a null key has something to remove.
    ASSERT_EQ(IxCmdUtils::ProcessCommand(doc, new CmdDeleteAllGridsFromDoc, 1), 0) << log.All();
    ASSERT_EQ(raster.PutGridIntoDoc(doc, thirds, 3), 0) << log.All();

    // Without a grid the pages and the spread lose the guides.
    ASSERT_EQ(raster.PutGridIntoDoc(doc, grdKeyObj(0), 3), 0) << log.All();
    EXPECT_TRUE(ownVertical().empty());
    EXPECT_EQ(IxLayObjUtils::CountSpreadGuides(spread, 0, 1), 0);
    // A removal that cannot run is no success.
    EXPECT_NE(raster.PutGridIntoDoc(IxUIDRef(), grdKeyObj(0), 3), 0);

    // A document that is neither a template nor a database document gets the grid's spread lines
    // but no page guides.
    IDataBase *plainDb = host.driver.NewDocument("plain");
    ASSERT_NE(hostsim::HostLayers::AddLayer(plainDb, u"Grid"), kInvalidUID);
    // This document gets no slug, so it belongs neither to a template nor to the database. Its
    // spread takes the line at 50 pt and its pages stay empty.
    const IxUIDRef plain = StorageHost::Handle(plainDb, plainDb->GetRootUID());
    const IxUIDRef plainPage =
        StorageHost::Handle(plainDb, host.driver.Pages(plainDb, host.driver.Spreads(plainDb)[0])[0]);
    ASSERT_EQ(raster.PutGridIntoDoc(plain, thirds, 3), 0) << log.All();
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(plainPage, 0, 0), 0);
    EXPECT_EQ(IxLayObjUtils::CountSpreadGuides(StorageHost::Handle(plainDb, host.driver.Spreads(plainDb)[0]), 0, 1), 1);
    ASSERT_EQ(IxDocUtils::CloseDocument(plain), 0);

    // Deleted from the database, the grid is found no more.
    ASSERT_EQ(raster.DeleteGridFromDatabase(thirds), 0) << log.All();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM grd WHERE grdkeyi = " + std::to_string(thirds.grdkeyi)), "0");
    EXPECT_EQ(raster.PutGridIntoDoc(doc, thirds, 3), VESKNGERR_GRD_NOTFOUND);
    EXPECT_TRUE(ownVertical().empty());

    // Guides whose text would not fit the column's 2000 characters store nothing.
    const std::string grids = Text("SELECT COUNT(*) FROM grd");
    for (int32_t i = 0; i < 200; ++i)
        ASSERT_EQ(IxLayObjUtils::CreateSpreadGuide(spread, 1, IxGuideInfo(10 + i * 1.5, 0)), 0);
    grdKeyObj crowded;
    // Two hundred spread lines need at least ten characters each with their commas, and most need
    // more, so the text passes 2000. The read refuses it and does not cut it, since a shortened
    // list would be a different grid.
    EXPECT_EQ(raster.ReadGridFromDoc(doc, dialog, 1, crowded), ZTErr::GRID_NUMBER_ERROR);
    EXPECT_EQ(crowded.grdkeyi, 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM grd"), grids);
}

// A page whose guides cannot be taken off before a save does not keep the other pages' guides.
TEST_F(RasterPlaceHostTest, BeforeASaveAPageWhoseGuidesStayLeavesTheOtherPagesWithoutTheirsAndTheSaveGoesOn) {
    guidecommandhost::RegisterGuideCommands(host.driver.Host());
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Grid"), kInvalidUID);
    const std::vector<UID> spreads = host.driver.Spreads(db);
    ASSERT_TRUE(host.driver.AddPages(db, spreads[0], 1, 1));
    const std::vector<UID> pageIds = host.driver.Pages(db, spreads[0]);
    ASSERT_EQ(pageIds.size(), 2u);
    const IxUIDRef first = StorageHost::Handle(db, pageIds[0]), second = StorageHost::Handle(db, pageIds[1]);
    const int32_t tag = IxPlugin::GetPluginId();
    // Both pages get one vertical and one horizontal guide tagged as the plug-in's own, four in
    // all.
    for (const IxUIDRef &page : {first, second})
        for (int32_t orientation : {0, 1})
            ASSERT_EQ(IxLayObjUtils::CreatePageGuide(page, orientation, IxGuideInfo(40, tag)), 0) << log.All();
    ASSERT_EQ(IxLayObjUtils::CountPageGuides(second, 0, 1), 1);

    // The first page's horizontal guides refuse to go.
    static IxUIDRef stuck;
    stuck = first;
    // The refusal is as narrow as possible: one page and one orientation. Every other deletion
    // runs through the real routine, so the rest of the work can be checked.
    IxLayObjFacadeHost refusing = InLayObjFacadeRoutines();
    static const IxLayObjFacadeHost real = InLayObjFacadeRoutines();
    refusing.IxLayObjUtils_DeletePageGuide = [](const IxUIDRef &page, int32_t orientation, int32_t flag,
                                                int32_t index) -> int32_t {
        if (page == stuck && orientation == 1)
            return InErr::UNKNOWN_ERROR;
        return real.IxLayObjUtils_DeletePageGuide(page, orientation, flag, index);
    };
    testsupport::ScopedSlot<IxLayObjFacadeHost> failing{IxLayObjFacadeSlot, refusing};
    // The command answers 0 although a guide stayed. It runs before a save, and an error here
    // would stop the save for the sake of a guide.
    EXPECT_EQ(IxCmdUtils::ProcessCommand(doc, new CmdDeleteAllGridsFromDoc, 1), 0) << "no save stops for a guide";
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(first, 1, 1), 1) << "the guide that would not go";
    // Vertical and horizontal guides of the second page are added up, so a guide left over in
    // either direction shows.
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(second, 0, 1) + IxLayObjUtils::CountPageGuides(second, 1, 1), 0)
        << "the second page is cleared all the same";
    // The static outlives the test, so it is emptied and does not keep a handle to a document that
    // is about to close.
    stuck = IxUIDRef();
}

TEST_F(RasterPlaceHostTest, TheDemoGridPutsGuidesBoundingItsColumnAndRowGapsOnEveryPage) {
    // The demo's raster grid: four columns 12 pt apart and six rows 6 pt apart, no margins.
    guidecommandhost::RegisterGuideCommands(host.driver.Host());
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Grid"), kInvalidUID);
    ASSERT_EQ(raster.PutGridIntoDoc(doc, grdKeyObj(14700801), 3), 0) << log.All();
    int32_t pages = 0;
    for (const UID spreadId : host.driver.Spreads(db)) {
        const IxUIDRef spread = StorageHost::Handle(db, spreadId);
        for (const UID pageId : host.driver.Pages(db, spreadId)) {
            const IxUIDRef page = StorageHost::Handle(db, pageId);
            ++pages;
            // Without margins the page edges take no guide: two guides bound each gap.
            ASSERT_EQ(IxLayObjUtils::CountPageGuides(page, 0, 1), 6) << pages;
            ASSERT_EQ(IxLayObjUtils::CountPageGuides(page, 1, 1), 10) << pages;
            ZTRealPoint corner;
            ASSERT_EQ(IxLayObjUtils::GetOrigin(page, corner), 0);
            ASSERT_EQ(IxLayObjUtils::PointToInner(corner, spread), 0);
            std::vector<double> at;
            for (int32_t i = 0; i < 6; ++i) {
                IxGuideInfo guide;
                ASSERT_EQ(IxLayObjUtils::GetPageGuide(page, 0, i, guide), 0);
                at.push_back(guide.GetPosition() - corner.x);
            }
            std::sort(at.begin(), at.end());
            // Three gaps of 12 pt come off the width and the rest is shared by four columns. The
            // first gap runs from w to w + 12, the second from 2w + 12 to 2w + 24, the third from
            // 3w + 24 to 3w + 36.
            const double w = (IxPageUtils::GetPageWidth(page) - 3 * 12) / 4;
            const double expected[] = {w, w + 12, 2 * w + 12, 2 * w + 24, 3 * w + 24, 3 * w + 36};
            for (size_t i = 0; i < at.size(); ++i)
                EXPECT_NEAR(at[i], expected[i], 1e-3) << pages << " " << i;
        }
    }
    EXPECT_GT(pages, 0);
}

TEST_F(RasterPlaceHostTest, AGridWithoutRoomForItsColumnsPutsItsOtherGuidesAndIsNamedInTheLog) {
    guidecommandhost::RegisterGuideCommands(host.driver.Host());
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Grid"), kInvalidUID);
    // Three columns whose gaps of half the page leave them no width, two rows, a user line.
    grdData row;
    row.grdktykeyi = 14700001;
    row.grdbezc = ZTWString(u"Crowded");
    row.grdhfgs = 1;
    row.grdhori = 3 * 65536;
    // Two gaps of 400 pt already need 800 pt, which leaves the three columns no width. The rows
    // below have no gap and do fit.
    row.grdhgai = 400 * 65536;
    row.grdvfgs = 1;
    row.grdveri = 2 * 65536;
    // A user line at 100 pt is independent of the columns, so it shows that the missing columns do
    // not stop the other guides.
    row.grdvglc = ZTWString(u"6553600,1");
    grdKeyObj crowded;
    ASSERT_EQ(raster.ReadGridFromDoc(doc, row, 0, crowded), 0) << log.All();
    // The process's log while the grid is put: the handler made last is the registered one.
    testsupport::ErrorRecorder written;
    // The recorder has to be the registered handler before the grid is put, or the message would
    // go to the fixture's log.
    ASSERT_EQ(SubErrHand::GetInstance(), &written);
    ASSERT_EQ(raster.PutGridIntoDoc(doc, crowded, 3), 0) << written.All();
    const IxUIDRef page = StorageHost::Handle(db, host.driver.Pages(db, host.driver.Spreads(db)[0])[0]);
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(page, 0, 1), 1) << "only the user line";
    // Two rows without a gap or margins meet in one line, and the page edges take none.
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(page, 1, 1), 1) << "the row between the two rows";
    const std::string lines = written.All();
    // The log line names the grid by key and title and says which direction has no room. The rows
    // fitted, so they must not be mentioned.
    EXPECT_NE(lines.find("Guide grid " + std::to_string(crowded.grdkeyi) + " (Crowded) leaves no room for its columns"),
              std::string::npos)
        << lines;
    EXPECT_EQ(lines.find("for its rows"), std::string::npos) << lines;
}

// Facing pages: a spread of two starts on a left page, whose outer margin is on the left; lines
// flagged for left or right pages go only there, and the left-pages range skips right pages.
TEST_F(RasterPlaceHostTest, AGridMirrorsItsMarginsOnLeftPagesAndKeepsSideLinesToTheirSide) {
    guidecommandhost::RegisterGuideCommands(host.driver.Host());
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Grid"), kInvalidUID);
    const UID pairId = host.driver.AddSpread(db, 2);
    ASSERT_NE(pairId, kInvalidUID);
    grdData row;
    row.grdktykeyi = 14700001;
    row.grdbezc = ZTWString(u"Sided");
    row.grdhfgs = 1;
    row.grdhori = 1 * 65536;
    // The outer margin is 20 pt and the inner one 50 pt. They differ so that a page with its
    // margins the wrong way round is noticed.
    row.grdmaoi = 20 * 65536;
    row.grdmaii = 50 * 65536;
    // 10 pt on left pages only, 30 pt on right pages only.
    row.grdvglc = ZTWString(u"655360,4,1966080,2");
    grdKeyObj sided;
    ASSERT_EQ(raster.ReadGridFromDoc(doc, row, 0, sided), 0) << log.All();
    const IxUIDRef spread = StorageHost::Handle(db, pairId);
    const auto vertical = [&](UID pageId) {
        const IxUIDRef page = StorageHost::Handle(db, pageId);
        ZTRealPoint corner;
        EXPECT_EQ(IxLayObjUtils::GetOrigin(page, corner), 0);
        EXPECT_EQ(IxLayObjUtils::PointToInner(corner, spread), 0);
        // A set of rounded positions: the far edge of the single column and the margin fall on the
        // same place and count once, and the host's single precision does not matter.
        std::set<long> at;
        const int32_t count = IxLayObjUtils::CountPageGuides(page, 0, 1);
        for (int32_t i = 0; i < count; ++i) {
            IxGuideInfo guide;
            EXPECT_EQ(IxLayObjUtils::GetPageGuide(page, 0, i, guide), 0);
            at.insert(std::lround(guide.GetPosition() - corner.x));
        }
        return at;
    };
    const UID leftId = host.driver.Pages(db, pairId)[0], rightId = host.driver.Pages(db, pairId)[1];
    IxLayObjInfo info;
    ASSERT_EQ(IxLayObjUtils::GetPageInfo(StorageHost::Handle(db, leftId), info), 0);
    EXPECT_EQ(info.GetPagePos(), 0) << "the first page of a spread of two is a left page";
    const long width = std::lround(IxPageUtils::GetPageWidth(StorageHost::Handle(db, leftId)));

    // Range 1 takes left pages. The outer edge of a left page is its left one, so the guides stand
    // at 20 and at the width less 50, with the user line at 10.
    ASSERT_EQ(raster.PutGridIntoDoc(doc, sided, 1), 0) << log.All();
    EXPECT_EQ(vertical(leftId), (std::set<long>{10, 20, width - 50}));
    EXPECT_TRUE(vertical(rightId).empty()) << "left pages only";

    // Range 3 takes all pages. On the right page the margins change sides: 50 on the left and 20
    // on the right.
    ASSERT_EQ(raster.PutGridIntoDoc(doc, sided, 3), 0) << log.All();
    EXPECT_EQ(vertical(leftId), (std::set<long>{10, 20, width - 50}));
    EXPECT_EQ(vertical(rightId), (std::set<long>{30, 50, width - 20}));
}

TEST_F(RasterPlaceHostTest, TheFieldsReadBackAreUnnumberedOrKeepTheirPlacementsNumbersWithClashesRenumbered) {
    ASSERT_EQ(raster.SetNextInstanceNumber(vgbKeyObj(kTemplate), 1), 0);
    const ZTRealPoint origin = PageOrigin();
    IxUIDRef spread;
    ASSERT_EQ(raster.PutRasterPageAt(doc, vgbKeyObj(kTemplate), rasKeyObj(14700690), spread,
                                     ZTRealPoint(origin.x + 300, origin.y + 400)),
              0)
        << log.All();
    // Collects the placed layouts as the page-layout reader would: scan the document, put the
    // findings into reading order, then turn them into field rows. The order has to be made before
    // the fields, as it decides which of two equal numbers is kept.
    const auto collect = [&](ZTObjArr &fields, ZTObjArr &layouts, ZTKeyArr &sides) {
        ZTObjHashTable found;
        RasterElementScanner scan(factory, found);
        ASSERT_EQ(RasterScan::ScanDocument(scan, doc), 0);
        ZTPtrArr elements;
        ASSERT_EQ(found.SelectObjects(RasterElementOrderSelector(), elements, 0), 0);
        ASSERT_EQ(raster.CollectRasterFields(doc, 0, rasKeyObj(4711), elements, fields, layouts, sides), 0)
            << log.All();
    };
    const auto row = [](const ZTObjArr &fields, int32_t i) { return *dynamic_cast<const rfpData *>(fields.GetAt(i)); };

    // "PreserveRasterFieldInfo" is off in the demo: every field waits for the dialog's number.
    ASSERT_EQ(raster.GetPreserveRasterFieldInfo(), 0);
    // The page layout key 4711 is handed in by the helper and comes back in each field. It does
    // not have to exist, since collecting stores nothing.
    ZTObjArr fields, layouts;
    ZTKeyArr sides;
    collect(fields, layouts, sides);
    ASSERT_EQ(fields.GetCount(), 2);
    ASSERT_EQ(layouts.GetCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(row(fields, i).rfprfns, -1);
        EXPECT_EQ(row(fields, i).rfpraskeyi, 4711);
        EXPECT_EQ(row(fields, i).rfprafkeyi, kZebra);
        EXPECT_EQ(row(fields, i).rfpsnrs, 0);
        EXPECT_EQ(dynamic_cast<const rafKeyObj *>(layouts.GetAt(i))->rafkeyi, kZebra);
    }
    EXPECT_EQ(row(fields, 1).rfppoxi - row(fields, 0).rfppoxi, 100 * 65536) << "in reading order, 100 pt apart";
    EXPECT_EQ(row(fields, 1).rfppoyi, row(fields, 0).rfppoyi);
    // One entry with the value 0: the fields of a single side, starting at the first field.
    EXPECT_EQ(sides.GetCount(), 1);
    EXPECT_EQ(sides.GetAt(0), 0);

    // On, the placements keep their fields' numbers; a second placement of the same page layout
    // clashes and takes the numbers above the highest.
    Sql("UPDATE cnf SET cnfvalc = 'Ja' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Prelayout' AND "
        "cnftagc = 'PreserveRasterFieldInfo'");
    ClientCentralConfigMgr(factory).Clear();
    // As with the grouping switch, the module uses the value of its last read, so the changed
    // table has to be read again.
    ASSERT_EQ(raster.ReadConfiguration(), 0);
    ASSERT_EQ(raster.GetPreserveRasterFieldInfo(), 1);
    // The second placement stands 200 pt below the first, so in reading order its fields come
    // after the first pair.
    ASSERT_EQ(raster.PutRasterPageAt(doc, vgbKeyObj(kTemplate), rasKeyObj(14700690), spread,
                                     ZTRealPoint(origin.x + 300, origin.y + 600)),
              0)
        << log.All();
    ZTObjArr kept, keptLayouts;
    ZTKeyArr keptSides;
    collect(kept, keptLayouts, keptSides);
    ASSERT_EQ(kept.GetCount(), 4);
    std::vector<int16_t> numbers;
    for (int32_t i = 0; i < 4; ++i)
        numbers.push_back(row(kept, i).rfprfns);
    // The kept numbers are 1, 2, 1, 2. The first pair stays, and the repeated 1 and 2 become 3 and
    // 4, above the highest number so far.
    EXPECT_EQ(numbers, (std::vector<int16_t>{1, 2, 3, 4}));
}

TEST_F(RasterPlaceHostTest, TheEditorRefusesOtherTitlesAndACopyRefusesItsSourcesTitleToo) {
    // Runs the checks on a fresh edit for each title. The first argument tells whether the layout
    // is edited, 0, or copied, 1, and this decides if its own title counts as taken.
    const auto titleAllowed = [&](int32_t duplicate, const char16_t *title) {
        RasterPageEdit edit(factory);
        EXPECT_EQ(raster.PrepareRasterPageEdit(doc, rasKeyObj(14700690), duplicate, edit), 0) << log.All();
        // No layout view in front here: the editor shows the fields of page 1's side.
        edit.SetPageNumbers(0, 1);
        EXPECT_EQ(edit.SetPageType(3), 0);
        edit.SetTitle(ZTWString(title));
        return edit.IsValid();
    };
    EXPECT_TRUE(titleAllowed(0, u"Any two")) << "editing keeps its own title";
    EXPECT_FALSE(titleAllowed(0, u"Both sides"));
    EXPECT_FALSE(titleAllowed(1, u"Any two")) << "a copy may not take its source's title";
    EXPECT_FALSE(titleAllowed(1, u"Right one"));
    EXPECT_TRUE(titleAllowed(1, u"Any two, again"));

    // A copy starts without a key and without a title, so that it cannot be stored over its
    // source, but with the source's fields.
    RasterPageEdit copy(factory);
    ASSERT_EQ(raster.PrepareRasterPageEdit(doc, rasKeyObj(14700690), 1, copy), 0);
    EXPECT_EQ(copy.GetPageLayout().raskeyi, 0);
    EXPECT_TRUE(copy.GetPageLayout().rasbezc.IsEmpty());
    EXPECT_EQ(copy.GetFields().GetCount(), 2) << "the source's fields";
    EXPECT_EQ(raster.PrepareRasterPageEdit(doc, rasKeyObj(987654), 0, copy), VESKNGERR_RAS_NOTFOUND);

    // OK in the editor: the row and fields go back through the update command, with undo.
    RasterPageEdit edit(factory);
    ASSERT_EQ(raster.PrepareRasterPageEdit(doc, rasKeyObj(14700690), 0, edit), 0);
    // The page numbers come before the type, as the editor lists the fields of the side they point
    // to.
    edit.SetPageNumbers(0, 1);
    ASSERT_EQ(edit.SetPageType(3), 0);
    edit.SetTitle(ZTWString(u"Two of any"));
    // TakeControls brings the values of the controls into the edit. The update reads the edit and
    // not the controls, so this has to come first.
    edit.TakeControls(3, false);
    ASSERT_EQ(raster.UpdateRasterPageFromDialog(edit, doc, rasKeyObj(14700690)), 0) << log.All();
    RasterMgr manager(factory);
    EXPECT_EQ(testsupport::Narrow(manager.GetRasterPage(rasKeyObj(14700690), 1)->GetData().rasbezc), "Two of any");
    // The update went through a command, so one undo restores the old title.
    EXPECT_TRUE(host.driver.Undo(db));
    EXPECT_EQ(testsupport::Narrow(manager.GetRasterPage(rasKeyObj(14700690), 1)->GetData().rasbezc), "Any two");
}

} // namespace raster_place_host_test

namespace raster_place_host_test {

// The page-layout editor as a user leaves it: the type chosen and the title typed, then OK (or
// Cancel); what the opener handed it is kept for the checks.
struct EditorScript {
    // The first members are what the user would do; those after firstNumber are what the opener
    // handed over, noted for the checks.
    int16_t type = 0;
    const char16_t *title = u"";
    int32_t accept = 1;
    // A number typed into the first row, 0 for none.
    int32_t firstNumber = 0;
    int32_t runs = 0;
    std::vector<int32_t> offered;
    int32_t shownType = -1;
    int32_t shownRows = 0;
    bool valid = false;
    rasData shown;
    // Whether the opener handed a document, which offers Apply.
    bool document = false;
    // The text id of the editor window's title the opener asked for.
    int32_t dialogTitle = -1;

    // The returned function keeps a pointer to this script. The script therefore has to live as
    // long as the module may open the dialog, and a test can change its settings between two calls
    // without setting the dialog again.
    ModRaster::RasterPageDialog Dialog() {
        return [this](RasterPageEdit &edit, const IxUIDRef &handed, int32_t &accepted) -> int32_t {
            ++runs;
            document = !handed.IsNull();
            dialogTitle = edit.GetDialogTitle();
            offered.clear();
            // Type, rows and title are noted before anything is entered, because the calls below
            // change them.
            for (int32_t i = 0; i < edit.GetTypeEntries().GetCount(); ++i)
                offered.push_back(edit.GetTypeEntries().GetKeyAt(i));
            (void)(shown = edit.GetPageLayout());
            shownType = edit.GetPageLayout().rastyps;
            shownRows = edit.GetList().GetFieldCount();
            // A 0 leaves the number in the first row as it is, and an empty title leaves the title
            // the opener set. The same script therefore serves for updates that keep the title.
            if (firstNumber)
                edit.GetList().SetFieldNumber(0, firstNumber);
            if (title[0])
                edit.SetTitle(ZTWString(title));
            // Taking over the controls comes after the number and the title, and the validity is
            // asked last, so that it covers everything entered.
            edit.TakeControls(type, false);
            valid = edit.IsValid();
            accepted = accept;
            return 0;
        };
    }
};

class RasterPageReadHostTest : public RasterPlaceHostTest {
protected:
    // The template's page layout of the title; 0 when none has it.
    int32_t PageLayoutNamed(const char *title) {
        // Entries without a text are skipped. A result of 0 is free to mean not found, because a
        // stored layout has a key other than 0.
        LBArray2 names;
        EXPECT_EQ(RasterMgr(factory).FillRasterPageList(vgbKeyObj(kTemplate), names, 1, 0), 0);
        for (int32_t i = 0; i < names.GetCount(); ++i)
            if (const ZTWString *text = names.GetTextAt(i); text && testsupport::Narrow(*text) == title)
                return names.GetKeyAt(i);
        return 0;
    }
    int32_t CountPageLayouts() {
        LBArray2 names;
        EXPECT_EQ(RasterMgr(factory).FillRasterPageList(vgbKeyObj(kTemplate), names, 1, 0), 0);
        return names.GetCount();
    }
    std::vector<rfpData> Fields(int32_t pageLayout) {
        // Reads the fields through the manager: first the keys, then the row of each. The rows are
        // copied out, so they stay usable after the manager is gone.
        RasterMgr manager(factory);
        ZTObjArr keys;
        EXPECT_EQ(manager.SelectFieldsOfPage(rasKeyObj(pageLayout), keys, 1, 1), 0);
        std::vector<rfpData> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            LRasterPageField *field = manager.GetRasterPageField(*dynamic_cast<const rfpKeyObj *>(keys.GetAt(i)), 1);
            EXPECT_NE(field, nullptr);
            if (field) {
                out.emplace_back();
                (void)(out.back() = field->GetData());
            }
        }
        return out;
    }
    // zebra with its corner at the point of the page (pasteboard origin given).
    void PlaceZebra(const ZTRealPoint &at) {
        IxUIDRef spread;
        ASSERT_EQ(raster.PutElementLayoutAt(doc, vgbKeyObj(kTemplate), rafKeyObj(kZebra), spread, at), 0) << log.All();
    }
    EditorScript editor;
};

TEST_F(RasterPageReadHostTest, ReadingThePagesLayoutsStoresANumberedPageLayoutAndMarksThePlacements) {
    // Placed right one first: instance 1 stands at 300 pt and instance 2 at 100 pt. The fields are
    // numbered by position, so the later placement has to become field 1.
    ASSERT_EQ(raster.SetNextInstanceNumber(vgbKeyObj(kTemplate), 1), 0);
    const ZTRealPoint origin = PageOrigin();
    PlaceZebra(ZTRealPoint(origin.x + 300, origin.y + 200));
    PlaceZebra(ZTRealPoint(origin.x + 100, origin.y + 200));
    const int32_t before = CountPageLayouts();

    rasKeyObj key;
    // Before a dialog is set the module cannot ask anyone, and it says so with an error instead of
    // storing a layout nobody confirmed.
    EXPECT_EQ(raster.ReadRasterPageFromDoc(doc, hirKeyObj(), key), ZTErr::FUNCTION_NOT_IMPLEMENTED)
        << "no editor to ask";
    raster.SetRasterPageDialog(editor.Dialog());
    // Three runs follow. Two answer Cancel and look at what the editor is offered, with and
    // without a selection; the third answers OK and stores.
    editor.accept = 0;
    ASSERT_EQ(raster.ReadRasterPageFromDoc(doc, hirKeyObj(), key), 0);
    EXPECT_EQ(key.raskeyi, 0);
    EXPECT_EQ(CountPageLayouts(), before) << "Cancel stores nothing";
    // A single page opening its spread; the placed layout is still selected.
    EXPECT_EQ(editor.offered, (std::vector<int32_t>{0}));
    EXPECT_EQ(editor.shownType, 2) << "the fields of one side are proposed as double pages";
    EXPECT_EQ(editor.shownRows, 2);
    EXPECT_FALSE(editor.document) << "Apply would update a stored layout";
    // With nothing selected any page is offered for the layouts on it.
    ASSERT_EQ(IxLayoutUtils::SetSelection(IxUIDRefList()), 0);
    ASSERT_EQ(raster.ReadRasterPageFromDoc(doc, hirKeyObj(), key), 0);
    EXPECT_EQ(editor.offered, (std::vector<int32_t>{0, 3}));

    editor.accept = 1;
    editor.title = u"Read two";
    editor.type = 0;
    ASSERT_EQ(raster.ReadRasterPageFromDoc(doc, hirKeyObj(), key), 0) << log.All();
    ASSERT_NE(key.raskeyi, 0);
    EXPECT_TRUE(editor.valid);
    EXPECT_EQ(PageLayoutNamed("Read two"), key.raskeyi);
    LRasterPage *stored = RasterMgr(factory).GetRasterPage(key, 1);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetData().rastyps, 0);
    const std::vector<rfpData> fields = Fields(key.raskeyi);
    ASSERT_EQ(fields.size(), 2u);
    // Numbered in reading order, left to right, at their corners from the page's in 16.16.
    EXPECT_EQ(fields[0].rfprfns, 1);
    // The corner at 100 pt from the page is stored as 100 x 65536, and the one at 300 pt as the
    // second field.
    EXPECT_EQ(fields[0].rfppoxi, 100 * 65536);
    EXPECT_EQ(fields[1].rfprfns, 2);
    EXPECT_EQ(fields[1].rfppoxi, 300 * 65536);
    for (const rfpData &field : fields) {
        EXPECT_EQ(field.rfppoyi, 200 * 65536);
        EXPECT_EQ(field.rfpsnrs, 0);
        EXPECT_EQ(field.rfprafkeyi, kZebra);
    }
    // The placement at 100 pt was the second one (instance 2): it is field 1 now.
    EXPECT_EQ(FieldItems(key.raskeyi, 1).size(), 3u);
    EXPECT_EQ(FieldItems(key.raskeyi, 2).size(), 3u);
    // Reading does not only store rows: the items in the document get the field slug of the new
    // page layout, so that a later update finds them.
    IxUIDRefList second;
    ASSERT_EQ(CountInstance(2, &second), 3);
    RfpSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(*second.GetAt(0), slug), 1);
    EXPECT_EQ(slug.raskey, key.raskeyi);
    EXPECT_EQ(slug.rfpnum, 1);
}

TEST_F(RasterPageReadHostTest, ASpreadReadFromItsRightPageOffersDoublePagesAndSeparateOnesBecomeTwoLayouts) {
    const std::vector<UID> spreads = host.driver.Spreads(db);
    ASSERT_TRUE(host.driver.AddPages(db, spreads[0], 1, 1));
    const std::vector<UID> pages = host.driver.Pages(db, spreads[0]);
    ASSERT_EQ(pages.size(), 2u);
    ZTRealPoint left, right;
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(StorageHost::Handle(db, pages[0]), left), 0);
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(StorageHost::Handle(db, pages[1]), right), 0);
    // The distances differ for both pages and both directions, so a field measured from the wrong
    // page or with its axes exchanged does not fit.
    PlaceZebra(ZTRealPoint(left.x + 40, left.y + 50));
    PlaceZebra(ZTRealPoint(right.x + 60, right.y + 70));
    // The right page is brought to the front. The read has to go back to the left page of the
    // spread by itself.
    ASSERT_TRUE(host.driver.ShowPage(db, pages[1]));
    raster.SetRasterPageDialog(editor.Dialog());
    editor.title = u"Spread";
    editor.type = 4;
    ASSERT_EQ(IxLayoutUtils::SetSelection(IxUIDRefList()), 0);
    rasKeyObj key;
    ASSERT_EQ(raster.ReadRasterPageFromDoc(doc, hirKeyObj(), key), 0) << log.All();
    // Both pages read from the left one; with fields on both sides the right page's type stays.
    EXPECT_EQ(editor.offered, (std::vector<int32_t>{0, 1, 2, 4, 3}));
    EXPECT_EQ(editor.shownType, 1);
    EXPECT_EQ(editor.shownRows, 1) << "right-hand pages list the right page's field";

    // Separate double pages are stored as two layouts. The first takes the typed title and the
    // second the same with _1 added, since titles have to differ; the key returned is that of the
    // second.
    const int32_t first = PageLayoutNamed("Spread"), second = PageLayoutNamed("Spread_1");
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0) << "the second side under a title of its own";
    EXPECT_EQ(key.raskeyi, second);
    const std::vector<rfpData> a = Fields(first), b = Fields(second);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].rfppoxi, 40 * 65536);
    EXPECT_EQ(a[0].rfppoyi, 50 * 65536);
    EXPECT_EQ(b[0].rfppoxi, 60 * 65536) << "from the right page's corner";
    EXPECT_EQ(b[0].rfppoyi, 70 * 65536);
    EXPECT_EQ(a[0].rfpsnrs, 0);
    EXPECT_EQ(b[0].rfpsnrs, 0) << "each a one-sided page layout";
    EXPECT_EQ(FieldItems(first, a[0].rfprfns).size(), 3u);
    EXPECT_EQ(FieldItems(second, b[0].rfprfns).size(), 3u);

    // Combined double pages keep both sides in one page layout.
    editor.title = u"Combined";
    // Type 2 keeps the pages together: one layout under the typed title, with its fields told
    // apart by side 0 and side 1.
    editor.type = 2;
    ASSERT_EQ(raster.ReadRasterPageFromDoc(doc, hirKeyObj(), key), 0) << log.All();
    EXPECT_EQ(key.raskeyi, PageLayoutNamed("Combined"));
    const std::vector<rfpData> both = Fields(key.raskeyi);
    ASSERT_EQ(both.size(), 2u);
    std::set<int32_t> sides;
    for (const rfpData &field : both)
        sides.insert(field.rfpsnrs);
    EXPECT_EQ(sides, (std::set<int32_t>{0, 1}));
}

TEST_F(RasterPageReadHostTest, UpdatingFromTheDocumentRewritesTheStoredLayoutAndDuplicatingStoresACopy) {
    const ZTRealPoint origin = PageOrigin();
    IxUIDRef spread;
    ASSERT_EQ(raster.PutRasterPageAt(doc, vgbKeyObj(kTemplate), rasKeyObj(14700690), spread,
                                     ZTRealPoint(origin.x + 300, origin.y + 400)),
              0)
        << log.All();
    raster.SetRasterPageDialog(editor.Dialog());
    // An unknown page layout is reported before the editor opens.
    EXPECT_EQ(raster.UpdateRasterPageFromDoc(doc, rasKeyObj(987654)), VESKNGERR_RAS_NOTFOUND);
    editor.type = 3;
    // The first row, field 1, gets the number 7. The stored numbers become 2 and 7, and the three
    // items that belonged to field 1 answer to 7 afterwards.
    editor.firstNumber = 7;
    ASSERT_EQ(IxLayoutUtils::SetSelection(IxUIDRefList()), 0);
    ASSERT_EQ(raster.UpdateRasterPageFromDoc(doc, rasKeyObj(14700690)), 0) << log.All();
    EXPECT_TRUE(editor.valid);
    EXPECT_EQ(testsupport::Narrow(editor.shown.rasbezc), "Any two") << "the stored row in the editor";
    EXPECT_EQ(editor.shownType, 3) << "any page stays any page";
    EXPECT_EQ(editor.dialogTitle, 0) << "the editor's own title";
    EXPECT_FALSE(editor.document) << "Apply would store rows the editor was not handed";
    EXPECT_EQ(editor.offered, (std::vector<int32_t>{0, 3}));
    std::vector<int32_t> numbers;
    for (const rfpData &field : Fields(14700690))
        numbers.push_back(field.rfprfns);
    EXPECT_EQ(numbers, (std::vector<int32_t>{2, 7}));
    EXPECT_EQ(FieldItems(14700690, 1).size(), 0u);
    EXPECT_EQ(FieldItems(14700690, 7).size(), 3u);
    EXPECT_EQ(FieldItems(14700690, 2).size(), 3u);

    // A copy: a new key and title, the source's fields, the source left as it is.
    editor.firstNumber = 0;
    // The title is a new one, since a copy is not valid under the title of its source.
    editor.title = u"Any two, copy";
    const int32_t before = CountPageLayouts();
    ASSERT_EQ(raster.DuplicateRasterPage(doc, hirKeyObj(), rasKeyObj(14700690)), 0) << log.All();
    EXPECT_EQ(editor.shown.raskeyi, 0);
    EXPECT_TRUE(editor.shown.rasbezc.IsEmpty());
    EXPECT_EQ(editor.dialogTitle, 0x850006) << "Duplicate page layout";
    const int32_t copy = PageLayoutNamed("Any two, copy");
    ASSERT_NE(copy, 0);
    EXPECT_NE(copy, 14700690);
    EXPECT_EQ(CountPageLayouts(), before + 1);
    EXPECT_EQ(Fields(copy).size(), 2u);
    EXPECT_EQ(Fields(14700690).size(), 2u);
    EXPECT_EQ(PageLayoutNamed("Any two"), 14700690);

    // A row that has a key already is not stored again.
    auto *again = new CmdDuplicateRasterPage(factory);
    again->SetDocTemplate(vgbKeyObj(kTemplate));
    rasData keyed;
    (void)(keyed = RasterMgr(factory).GetRasterPage(rasKeyObj(copy), 1)->GetData());
    // The duplicate command stores a row without a key. This one has a key, so the command ends
    // with success and adds nothing.
    again->SetRasterPage(keyed);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(doc, again, 1), 0);
    EXPECT_EQ(CountPageLayouts(), before + 1);
    // Without the template nothing is stored.
    auto *orphan = new CmdDuplicateRasterPage(factory);
    // The template is looked up first. If it is not loaded the command fails with the template's
    // code, and no layout is created without an owner.
    orphan->SetDocTemplate(vgbKeyObj(987654));
    EXPECT_EQ(IxCmdUtils::ProcessCommand(doc, orphan, 1), VESKNGERR_VGB_NOTFOUND);

    // Editing: OK renames it through the update command.
    editor.title = u"Edited";
    ASSERT_EQ(raster.EditRasterPage(doc, rasKeyObj(copy)), 0) << log.All();
    EXPECT_EQ(PageLayoutNamed("Edited"), copy);
    EXPECT_TRUE(editor.document) << "Apply updates the placed layout";
}

} // namespace raster_place_host_test

namespace raster_place_host_test {

// The lists with the common UI's front-document routines: the front template document gives the
// departments of its catalogue type, and a component drag marks it modified.
class RasterListsFrontHostTest : public RasterPlaceHostTest {
protected:
    // Only this fixture puts in the routines that find the front document, so the lists can ask
    // which template they belong to. It is declared in the derived class and removed before the
    // host goes.
    testsupport::ScopedSlot<FrontDocumentRoutines> frontRoutines{FrontDocumentRoutinesSlot, CommonUiDocumentRoutines()};
};

TEST_F(RasterListsFrontHostTest, TheFrontTemplateDocumentGivesTheDepartmentsAndADragMarksItModified) {
    // Two departments belong to the template's catalogue type 14700001 and one to another. The
    // third has to be missing from the choices below.
    Sql("INSERT INTO dep (depkeyi, depktykeyi, depdepkeyi, depbezc, depinac, depcoli) VALUES "
        "(14709501, 14700001, 0, 'Bakery', '', 0), (14709502, 14700001, 0, 'apples', '', 0), "
        "(14709503, 7700001, 0, 'Elsewhere', '', 0)");
    IxUIDRef front;
    ASSERT_EQ(IxDocUtils::GetFrontDocument(front), 1);
    ASSERT_EQ(front, doc);

    RfpNamesListData fields(factory);
    ASSERT_EQ(fields.CreateColumns(), 0) << log.All();
    rasData layout;
    layout.raskeyi = 14700690;
    rfpData field;
    field.rfpraskeyi = 14700690;
    field.rfprfns = 1;
    field.rfpdepkeyi = 14709501;
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(field), 0);
    ASSERT_EQ(fields.Load(layout, rows), 0);
    // Cells are addressed by a row's key and not by its place in the list, so the key of the first
    // row is asked once and used for both calls.
    const int32_t row = fields.GetRowKey(0);
    EXPECT_EQ(testsupport::Narrow(fields.GetCellText(RfpNamesListData::kDepartment, row)), "Bakery");
    LBArray2 choices;
    int32_t current = -1;
    ASSERT_EQ(fields.GetCellChoices(RfpNamesListData::kDepartment, row, choices, current), 0);
    std::vector<std::string> names;
    for (int32_t i = 0; i < choices.GetCount(); ++i)
        names.push_back(testsupport::Narrow(*choices.GetTextAt(i)));
    // A blank entry for no department comes first, then the names without regard to case: by
    // character code the capital B would stand before the small a. Bakery, the field's department,
    // is at index 2.
    EXPECT_EQ(names, (std::vector<std::string>{" ", "apples", "Bakery"})) << "the front template's catalogue type";
    EXPECT_EQ(current, 2);

    // Dragging a component row stores the order and marks the front document modified.
    IxDocUtils::SetFrontDocDirty(doc, 0);
    ASSERT_EQ(IxDocUtils::IsFrontDocModified(doc), 0);
    RkpListData components(factory);
    ASSERT_EQ(components.CreateColumns(), 0);
    listtest::RecordingListControl control;
    components.SetListControl(&control);
    ASSERT_EQ(components.SetElementLayout(rafKeyObj(kZebra), 1, 0), 0) << log.All();
    ASSERT_EQ(components.GetRowCount(), 3);
    // The third row is selected and moved to the top. The list needs its columns, its control and
    // the layout's rows before that.
    control.selection = {2};
    ASSERT_EQ(components.MoveRows(0, listtest::Arr({2})), 0) << log.All();
    EXPECT_EQ(IxDocUtils::IsFrontDocModified(doc), 1);
}

} // namespace raster_place_host_test

namespace raster_place_host_test {

// A document of two spreads: page 1 alone, pages 2 and 3 side by side.
TEST_F(RasterPageReadHostTest, OnALaterSpreadGridsAndFieldsCountTheSpreadsOwnPages) {
    ASSERT_EQ(host.driver.Spreads(db).size(), 1u);
    ASSERT_EQ(host.driver.Pages(db, host.driver.Spreads(db)[0]).size(), 1u);
    const UID second = host.driver.AddSpread(db, 2);
    ASSERT_NE(second, kInvalidUID);
    const std::vector<UID> pages = host.driver.Pages(db, second);
    ASSERT_EQ(pages.size(), 2u);

    // Every page gets the demo grid's six column guides once.
    guidecommandhost::RegisterGuideCommands(host.driver.Host());
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Grid"), kInvalidUID);
    // Both spreads are covered. Pages counted through the whole document instead of within their
    // spread would get their guides twice or not at all.
    ASSERT_EQ(raster.PutGridIntoDoc(doc, grdKeyObj(14700801), 3), 0) << log.All();
    for (const UID spreadId : host.driver.Spreads(db))
        for (const UID pageId : host.driver.Pages(db, spreadId))
            EXPECT_EQ(IxLayObjUtils::CountPageGuides(StorageHost::Handle(db, pageId), 0, 1), 6) << pageId;

    // zebra on page 3 is a field of the spread's second side.
    ZTRealPoint third;
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(StorageHost::Handle(db, pages[1]), third), 0);
    // Page 3 is the second page of the second spread. The field has to be stored for side 1 and
    // measured from that page's own corner, not from the spread or the first page.
    PlaceZebra(ZTRealPoint(third.x + 30, third.y + 40));
    ASSERT_TRUE(host.driver.ShowPage(db, pages[1]));
    raster.SetRasterPageDialog(editor.Dialog());
    editor.title = u"Second spread";
    editor.type = 2;
    rasKeyObj key;
    ASSERT_EQ(raster.ReadRasterPageFromDoc(doc, hirKeyObj(), key), 0) << log.All();
    // The types for right-hand and double pages are offered. The left page has no field, and
    // neither 0 nor 3 is in the list.
    EXPECT_EQ(editor.offered, (std::vector<int32_t>{1, 2, 4}));
    const std::vector<rfpData> fields = Fields(key.raskeyi);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].rfpsnrs, 1);
    EXPECT_EQ(fields[0].rfppoxi, 30 * 65536) << "from page 3's corner";
    EXPECT_EQ(fields[0].rfppoyi, 40 * 65536);
}

} // namespace raster_place_host_test

namespace raster_place_host_test {

// A database document of the demo (three page rows) on four host pages: the rows record the grid
// that stands on their page, nothing for a page it could not be put on, and none after removal.
// A database document names its template through its database document: the page-layout
// operations take it from there.
TEST_F(RasterListsFrontHostTest, ADatabaseDocumentsPageLayoutOperationsTakeTheTemplateOfItsDatabaseDocument) {
    constexpr int32_t kDocument = 9700100, kFile = 9700301, kVariant = 9700001;
    // The variant of the demo document is laid out on the test's template.
    Sql("UPDATE dva SET dvavgbkeyi = " + std::to_string(kTemplate) + " WHERE dvakeyi = 9700200");
    // The template key is changed in the table before this, because the model reads it when it is
    // loaded and would otherwise keep the demo's own.
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
    Document *model = DocumentMgr(factory).FindDocument(dvfKeyObj(kFile));
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->GetVgbKey().vgbkeyi, kTemplate);
    IDataBase *pagesDb = host.driver.NewDocument("database");
    ASSERT_NE(pagesDb, nullptr);
    const IxUIDRef database = StorageHost::Handle(pagesDb, pagesDb->GetRootUID());
    // This slug makes the new host document a database document: it names the document, its file
    // and its variant, through which the loaded model is found.
    DokSlug slug(kDocument, 9700200, kFile, kVariant, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(database, slug), 0);
    vgbKeyObj found;
    EXPECT_EQ(raster.DocumentTemplate(database, found), 1);
    EXPECT_EQ(found.vgbkeyi, model->GetVgbKey().vgbkeyi);
    // The key still holds the template from the call before. A document that names nothing has to
    // answer 0 and set it back to 0, so that a caller does not go on with the old one.
    EXPECT_EQ(raster.DocumentTemplate(IxUIDRef(), found), 0);
    EXPECT_EQ(found.vgbkeyi, 0);

    ZTObjArr keys;
    ASSERT_EQ(keys.Add(rasKeyObj(14700691)), 0);
    // The answer is No, so nothing is deleted. That the question was asked at all shows that the
    // template was found.
    alerts.Answer(IxAlertNo);
    EXPECT_EQ(raster.DeleteRasterPages(database, keys), 0) << log.All();
    EXPECT_EQ(alerts.asked.size(), 1u) << "the deletion is asked, not refused for want of a template";
}

// The page guides a grid makes, watched: the rows of the pages as they stand at the first guide,
// and the page whose guides the host refuses.
struct GridGuideWatch {
    // Everything is static because the routine table takes plain functions. The test has to reset
    // the members itself before each use.
    static inline std::function<std::vector<int32_t>()> rows;
    static inline std::vector<int32_t> atFirstGuide;
    static inline IxUIDRef refused;
    // Notes the rows at the first guide only; the empty list serves as the sign that none was seen
    // yet. A null page in refused matches no page, so nothing is refused by default.
    static int32_t Create(const IxUIDRef &page, int32_t orientation, const IxGuideInfo &guide) {
        if (atFirstGuide.empty() && rows)
            atFirstGuide = rows();
        if (page == refused)
            return InErr::UNKNOWN_ERROR;
        return InLayObjFacadeRoutines().IxLayObjUtils_CreatePageGuide(page, orientation, guide);
    }
    // The real routines with one entry exchanged, so that the rest of the placing works as usual.
    static IxLayObjFacadeHost Routines() {
        IxLayObjFacadeHost routines = InLayObjFacadeRoutines();
        routines.IxLayObjUtils_CreatePageGuide = &Create;
        return routines;
    }
};

TEST_F(RasterListsFrontHostTest, ADatabaseDocumentsPageRowsRecordTheGridOnlyOnceItStandsOnThePage) {
    constexpr int32_t kDocument = 9700100, kFile = 9700301, kVariant = 9700001;
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
    Document *model = DocumentMgr(factory).FindDocument(dvfKeyObj(kFile));
    ASSERT_NE(model, nullptr);
    IDataBase *pagesDb = host.driver.NewDocument("database");
    ASSERT_NE(pagesDb, nullptr);
    // Three pages join the first one. The document's model has rows for three pages, so the fourth
    // is one the database knows nothing of.
    ASSERT_TRUE(host.driver.AddPages(pagesDb, host.driver.Spreads(pagesDb)[0], 1, 3));
    const IxUIDRef database = StorageHost::Handle(pagesDb, pagesDb->GetRootUID());
    DokSlug slug(kDocument, 9700200, kFile, kVariant, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(database, slug), 0);
    guidecommandhost::RegisterGuideCommands(host.driver.Host());
    ASSERT_NE(hostsim::HostLayers::AddLayer(pagesDb, u"Grid"), kInvalidUID);
    // The grid key in each of the three page rows, read from the loaded model. A missing row gives
    // -1, which cannot be mistaken for the 0 of a page without a grid.
    const auto recorded = [&]() {
        std::vector<int32_t> out;
        for (int16_t k = 0; k < 3; ++k) {
            const DocumentPage *row = model->GetDocumentPage(model->GetDokKey(), k);
            out.push_back(row ? row->GetData().dpggrdkeyi : -1);
        }
        return out;
    };
    ASSERT_EQ(recorded(), (std::vector<int32_t>{0, 9700500, 0}));
    const std::vector<UID> hostPages = host.driver.Pages(pagesDb, host.driver.Spreads(pagesDb)[0]);
    ASSERT_EQ(hostPages.size(), 4u);
    const auto ownColumns = [&](size_t i) {
        return IxLayObjUtils::CountPageGuides(StorageHost::Handle(pagesDb, hostPages[i]), 0, 1);
    };

    {
        // The range's rows forget their grids before the new grid goes on.
        GridGuideWatch::rows = recorded;
        GridGuideWatch::atFirstGuide.clear();
        GridGuideWatch::refused = IxUIDRef();
        testsupport::ScopedSlot<IxLayObjFacadeHost> watched{IxLayObjFacadeSlot, GridGuideWatch::Routines()};
        // The rows are cleared, then the guides put, then the rows written page by page. If the
        // work breaks off in between, no row claims a grid that is not there.
        ASSERT_EQ(raster.PutGridIntoDoc(database, grdKeyObj(14700801), 3), 0) << log.All();
        EXPECT_EQ(GridGuideWatch::atFirstGuide, (std::vector<int32_t>{0, 0, 0})) << "cleared before the placing";
    }
    EXPECT_EQ(recorded(), (std::vector<int32_t>{14700801, 14700801, 14700801}));
    EXPECT_EQ(ownColumns(2), 6);
    EXPECT_EQ(ownColumns(3), 0) << "the page beyond the rows is not changed";

    // The host refuses new guides: the other demo grid fails on the first page.
    host.driver.SetCommandClassResult(hostid::kClass_AD043, kFailure);
    // The failure comes on the first page, so no page got the new grid. The rows were cleared on
    // the way and have to be given their old keys again.
    EXPECT_NE(raster.PutGridIntoDoc(database, grdKeyObj(14700802), 3), 0);
    host.driver.SetCommandClassResult(hostid::kClass_AD043, kSuccess);
    EXPECT_EQ(recorded(), (std::vector<int32_t>{14700801, 14700801, 14700801})) << "no row took the failed grid";

    // Refused on the second page, after the first stood: the first page's row records the grid
    // standing on it; the refused page and the one after it, whose guides the removal took, record
    // the grids they had before (none for the second), for the next opening to put back.
    model->GetDocumentPage(model->GetDokKey(), 1)->SetGridKey(0, 1);
    {
        GridGuideWatch::rows = recorded;
        GridGuideWatch::atFirstGuide.clear();
        GridGuideWatch::refused = StorageHost::Handle(pagesDb, hostPages[1]);
        testsupport::ScopedSlot<IxLayObjFacadeHost> refusing{IxLayObjFacadeSlot, GridGuideWatch::Routines()};
        // Page 1 takes the new grid and its row 14700802. Page 2 is refused and its row goes back
        // to 0; page 3 is not reached, and its row goes back to 14700801 although its guides are
        // already off.
        EXPECT_EQ(raster.PutGridIntoDoc(database, grdKeyObj(14700802), 3), InErr::UNKNOWN_ERROR);
        EXPECT_EQ(GridGuideWatch::atFirstGuide, (std::vector<int32_t>{0, 0, 0}));
    }
    // The function refers to locals of this test, so it is taken out of the static before they go
    // out of scope.
    GridGuideWatch::rows = nullptr;
    EXPECT_EQ(recorded(), (std::vector<int32_t>{14700802, 0, 14700801}));
    EXPECT_EQ(ownColumns(0), 6);
    EXPECT_EQ(ownColumns(2), 0) << "removed, not yet put back";

    // A removal the host refuses on the first page still clears that page's row, and ends there.
    host.driver.SetCommandClassResult(hostid::kClass_F02, kFailure);
    // The first row is cleared even though its guides could not be removed. The third keeps
    // 14700801, because the removal stops at the first error and does not reach it.
    EXPECT_NE(raster.RemoveGridFromDoc(database, grdKeyObj(), 3, 0, 1), 0);
    host.driver.SetCommandClassResult(hostid::kClass_F02, kSuccess);
    EXPECT_EQ(recorded(), (std::vector<int32_t>{0, 0, 14700801}));
    // The first row gets a grid again, so that the opening below has one to put on the first page
    // and none for the second.
    model->GetDocumentPage(model->GetDokKey(), 0)->SetGridKey(14700801, 1);

    // After the next opening the recorded grids come back, page by page; a page without a
    // recorded grid, and one beyond the rows, keeps none.
    IModRaster &contract = raster;
    ASSERT_EQ(contract.DeleteAllGridsFromDoc(database), 0) << log.All();
    ASSERT_EQ(ownColumns(0), 0);
    // Each page gets the grid of its own row, so the first and third have six column guides again
    // and the second none.
    ASSERT_EQ(contract.PutAllGridsIntoDoc(database, dvfKeyObj(kFile)), 0) << log.All();
    EXPECT_EQ(ownColumns(0), 6);
    EXPECT_EQ(ownColumns(1), 0);
    EXPECT_EQ(ownColumns(2), 6);
    EXPECT_EQ(ownColumns(3), 0);
    // A recorded grid that is gone stops the opening's grids with its code.
    model->GetDocumentPage(model->GetDokKey(), 0)->SetGridKey(987654, 1);
    EXPECT_EQ(contract.PutAllGridsIntoDoc(database, dvfKeyObj(kFile)), VESKNGERR_GRD_NOTFOUND);

    // The page beyond the rows takes a grid given for it alone, and keeps it when the grids of
    // all pages come off.
    ASSERT_TRUE(host.driver.ShowPage(pagesDb, hostPages[3]));
    // Range 0 means the page in front. The fourth page has no row, so the grid stands on it
    // without being recorded anywhere.
    ASSERT_EQ(raster.PutGridIntoDoc(database, grdKeyObj(14700801), 0), 0) << log.All();
    ASSERT_EQ(ownColumns(3), 6);
    // The unknown grid key from the step before is replaced, or the next opening would stop there
    // again.
    model->GetDocumentPage(model->GetDokKey(), 0)->SetGridKey(14700801, 1);
    ASSERT_EQ(contract.PutAllGridsIntoDoc(database, dvfKeyObj(kFile)), 0) << log.All();
    EXPECT_EQ(ownColumns(3), 6) << "the opening's removal reaches only the pages with rows";
    // Taking the grids off all pages clears the three rows and their guides. The fourth page keeps
    // its six, because for a database document the range ends with the pages that have rows.
    ASSERT_EQ(raster.PutGridIntoDoc(database, grdKeyObj(0), 3), 0) << log.All();
    EXPECT_EQ(recorded(), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(ownColumns(2), 0);
    EXPECT_EQ(ownColumns(3), 6) << "the page beyond the rows is not changed";
}

} // namespace raster_place_host_test

// Correction marks on the pages of a host document, the corrections of the weekly flyer's variant
// in the test's own rows: moved marks saved into their corrections, mark boxes drawn in their
// shapes, places and colours, and the module's show, hide and done switches over them.
#include "base/core/container/ZTObjArr.h"
#include "platform/hostsim/io/HostPrint.h"
#include "platform/hostsim/io/HostPrintCommands.h"
#include "tests/support/BatchModuleDouble.h"
#include "tests/support/PdfTools.h"
#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include "datamodel/dvaData.h"
#include "datamodel/kavData.h"
#include "datamodel/korData.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxStory.h"
#include "host/values/records/KorSlug.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutFacadeHost.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "managers/impl/ICorrectionRightsMgr.h"
#include "managers/objects/Correction.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/objects/Catalog.h"
#include "managers/proxies/CorrectionMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "app/contracts/IModBatch.h"
#include "app/core/FrontDocumentSeam.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/corrections/ModCorrDocEventReceiver.h"
#include "modules/corrections/ModCorrMsgEventReceiver.h"
#include "ix/core/IxAlert.h"
#include "ix/utils/IxDocUtils.h"
#include "base/core/container/LBArray2.h"
#include "host/core/InLayerUtils.h"
#include "host/values/records/CorrectionMark.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxTextUtilsHost.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "host/values/records/DokSlug.h"
#include "modules/corrections/CmdPutCorrIntoDoc.h"
#include "modules/corrections/ModCorr.h"
#include "modules/corrections/CorrectionCommands.h"
#include "modules/corrections/CorrectionScaner.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TextApp.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "modules/corrections/CorrListData.h"
#include "ix/window/IxPrimitive.h"

#include "base/core/object/ZTNotify.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "ix/objects/IxHostKind.h"
#include "modules/corrections/CorrectionGeometry.h"
#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

#include <tuple>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace correction_marks_host_test {

using markhost::MarkHost;
using storagetest::StorageHost;
using K = demosession::WeeklyFlyerKeys;

// Keys of the corrections that the saving test moves or leaves alone. SetUp inserts a row for each
// of them but kOtherVariant, which exists only in the mark that the test draws under that key.
// kUnplaced has a row but gets no mark there, so saving must leave it unchanged.
constexpr int32_t kCircle = 18950201, kRectangle = 18950202, kRefused = 18950203, kUnplaced = 18950204,
                  kOtherVariant = 18950205;
// Rows drawn: the editor's open circle, another user's done rectangle, a square far off its page,
// an oval on a page past the last, a document correction.
constexpr int32_t kOwnCircle = 18950211, kOthersRectangle = 18950212, kFarSquare = 18950213, kLateOval = 18950214,
                  kWholeDocument = 18950215, kNumbered = 18950216, kTextPears = 18950217, kArrow = 18950218;

// Modify rights refused for the keys the test names.
class Rights : public domaindoubles::Double<ICorrectionRightsMgr> {
public:
    using Double::Double;
    // Returns 0 for a key in refused and 1 otherwise; the first key is ignored, and out, when
    // given, receives 1 in both cases. refused is empty after SetUp, so a test that says nothing
    // about rights may modify all corrections.
    int32_t MayModifyCorrection(const dvfKeyObj &, const korKeyObj &key, int32_t *out) override {
        if (out)
            *out = 1;
        return refused.count(key.korkeyi) ? 0 : 1;
    }
    std::set<int32_t> refused;
};

// The document that the replaced routines below hand out for whatever host document they are asked
// about. It is a global because TheFlyer is a free function with no object to hold the pointer;
// MakeFlyer sets it and TearDown clears it.
Document *g_flyer = nullptr;
Document *TheFlyer(DataModelFactory *, const IxUIDRef &) {
    return g_flyer;
}
// Copies the routines that are in the slot at the time of the call and replaces two of them, so
// the others go on working as the session set them up.
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines = FrontDocumentRoutinesSlot.Get();
    routines.getDocDbContext = TheFlyer;
    routines.getDocDbContextByDokSlug = TheFlyer;
    return routines;
}

std::vector<std::u16string> g_alerts;
// Records the text and answers at once with IxAlertOk, so a warning does not wait for a user.
// g_alerts outlives a test, so one that counts alerts has to clear it first.
int32_t Alert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.emplace_back(text.GetText() ? text.GetText() : u"", size_t(text.GetLength()));
    return IxAlertOk;
}

IxModuleManager *g_modules = nullptr;
// The moduleManager routine reads g_modules when it is called, not when it is installed. A test
// may therefore set or clear g_modules separately, but the manager it points to has to live as
// long as code under test may ask for it.
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

// The batch printing module with jobs to print: unattended work runs.
class PrintingBatch : public IxModule, public testsupport::BatchModuleDouble {
public:
    PrintingBatch() : IxModule(1028) {}
};

// The host's selection with a tool box of this test's own: this host has no tool box.
int16_t g_tool = 0;
// The host's own routines with two replaced by ones that read and write g_tool. Code under test
// can switch tools, and a test sees which was chosen last: 1 after selecting boxes, 2 after
// selecting text.
IxLayoutFacadeHost ToolBoxLayout() {
    IxLayoutFacadeHost host = InLayoutFacadeRoutines();
    host.IxLayoutUtils_GetActiveToolKinds = [] { return g_tool; };
    host.IxLayoutUtils_SwitchTool = [](int16_t wanted) { return g_tool = wanted; };
    return host;
}

// The text selections asked for, by story: the host's text selection needs its tool box too.
std::vector<std::tuple<UID, int32_t, int32_t>> g_textSelections;
// Replaces the selecting of text by a recorder that reports success with 0. The story is kept as
// its UID, so a test can compare it with what the driver gave it. end is one past the last
// character: the five letters of pears at 11 arrive as 11 and 16.
IxTextUtilsHost TextSelectionKept() {
    IxTextUtilsHost host = InTextUtilsStyleRoutines();
    host.setTextSelection = [](const IxUIDRef &story, int32_t start, int32_t end) {
        g_textSelections.emplace_back(IxUIDRefToUIDRef(story).GetUID(), start, end);
        return 0;
    };
    return host;
}

// A progress display that keeps what it was told; each notification moves the pinned clock on,
// so that the next update is due at once.
class RecordingProgress : public ZTNotify {
public:
    // m_ms already holds 100000 here, since default member initialisers run before the
    // constructor's body. The pinned clock is global state, so the destructor has to give it back;
    // otherwise code running later would go on seeing a standing time.
    RecordingProgress() { psys::SetTickMillisecondsOverride(m_ms); }
    ~RecordingProgress() override { psys::ClearTickMillisecondsOverride(); }
    // A null text is kept as an empty string. The clock is moved by 1000 ms after the entry is
    // recorded, so the first notification leaves it at 101000 and the second at 102000.
    int32_t Notify(const char *text, int16_t value) override {
        shown.emplace_back(text ? text : "", value);
        psys::SetTickMillisecondsOverride(m_ms += 1000);
        return 0;
    }
    int16_t GetShowLevel() override { return 2; }
    void Show(int32_t) override { ++begun; }
    void Hide() override { ++ended; }
    void SetHostBarFlag(int32_t) override {}
    int32_t WasCancelled() override { return 0; }
    std::vector<std::pair<std::string, int16_t>> shown;
    int begun = 0, ended = 0;

private:
    uint32_t m_ms = 100000;
};

// Gives each test the weekly flyer with its corrections as rows and an empty two-page host
// document. The two are not tied together until a test calls MakeFlyer, and marks appear when a
// test draws them by MarkOn, by CmdPutCorrIntoDoc or through ModCorr. DrawnOf reads back what lies
// in the host document and Place what the correction's row says, so a test can compare both sides.
class CorrectionMarksHostTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        // A fatal failure inside the base's SetUp ends that function alone, so it has to be asked
        // for here before the rows are inserted.
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // The rows have to be in the database before the flyer is opened and LoadByDva reads them;
        // one inserted later would not be among the corrections cached below. The arguments run
        // key, object, symbol, x, y, width, height, then page, creator, done flag and number,
        // which default to page 0, EDITOR, open and 1.
        Row(kCircle, K::kDva, 0, 1, 1, 14, 14);
        Row(kRectangle, K::kDva, 6, 5, 5, 10, 10);
        Row(kRefused, K::kDva, 1, 3, 3, 14, 14);
        Row(kUnplaced, K::kDva, 0, 8, 9, 14, 14);
        Row(kOwnCircle, K::kDva, 0, 100, 50, 14, 14);
        Row(kOthersRectangle, K::kDva, 6, 30, 40, 80, 30, 0, "OTHER", 1);
        Row(kFarSquare, K::kDva, 1, 10000, 60, 14, 14);
        Row(kLateOval, K::kDva, 7, 20, 20, 40, 20, 9);
        Row(kWholeDocument, K::kDva, 10, 20, 20, 40, 20);
        Row(kNumbered, K::kDva, 2, 200, 100, 14, 17, 0, "EDITOR", 0, 7);
        Row(kTextPears, K::kDva, 4, 0, 0, 10, 10);
        Row(kArrow, K::kDva, 8, 100, 50, -20, 10);
        ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));
        // The flyer's corrections cached as the document's open caches them.
        ZTObjArr rows;
        ASSERT_EQ(ClientKorMgr(factory).LoadByDva(dvaKeyObj(K::kDva), kavKeyObj(K::kVariant), rows), 0) << log.All();
        // Each loaded row becomes a Correction under the key by which the tests ask for it. A key
        // that the store already holds is skipped, so a correction cached by the opening is not
        // added a second time.
        ObjectMgr store(ObjectModel(), Correction::kStoreId);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto &row = *static_cast<const korData *>(rows.GetAt(i));
            const korKeyObj key(row.korkeyi, row.korsdskeyi);
            if (!store.Find(key))
                ASSERT_EQ(store.Add(key, new Correction(ObjectModel(), row)), 0);
        }
        ZTUnknown *model = factory->GetManager(4763);
        ASSERT_NE(model, nullptr);
        // The reference is given back at once, and model is used without one from here on. The
        // double is built over the model before it takes the place of the registered rights
        // manager. rights is borrowed from the registry, and tests use it to fill refused.
        model->Release();
        rights = new Rights(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICorrectionRightsMgr::kInterfaceId, rights), 0);

        // A document of two pages on one spread.
        doc = marks.host.driver.NewDocument("marks");
        ASSERT_NE(doc, nullptr);
        // One page is added to the spread that the new document has, so pages holds two UIDs.
        // Their indexes 0 and 1 are the page numbers that the rows and MarkOn use; the oval's page
        // 9 therefore lies past the end.
        const UID spread = marks.host.driver.Spreads(doc).at(0);
        ASSERT_TRUE(marks.host.driver.AddPages(doc, spread, 1, 1));
        pages = marks.host.driver.Pages(doc, spread);
        ASSERT_EQ(pages.size(), 2u);
        layer = marks.host.driver.LayerOf(doc);
    }
    void TearDown() override {
        // The replaced routines go first, then the pointer they return, then the session that the
        // flyer came from. Left to its destructor, front would stay installed beyond the session's
        // TearDown.
        front.reset();
        g_flyer = nullptr;
        EditorSession::TearDown();
    }
    // The host document as the flyer's: its document slug, and the flyer as its database object.
    void MakeFlyer() {
        // The slug carries the flyer's keys into the host document, and the routines lead from the
        // host document to the Document object. Without this call SelectCorrection returns 0 and
        // selects nothing.
        DokSlug slug(K::kDok, K::kDva, K::kDvf, K::kVariant, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
        g_flyer = flyer;
        front.emplace(FrontDocumentRoutinesSlot, Routines());
    }
    // Writes one correction straight into the database, past the managers. Its title is built from
    // the key, which the progress test reads back; variant 0 makes it global; and korsdskeyi 0
    // matches the korKeyObj(key, 0) used throughout. The creator is put between quotes as it
    // stands, so it may contain no apostrophe.
    void Row(int32_t key, int32_t object, int symbol, int x, int y, int w, int h, int page = 0,
             const char *creator = "EDITOR", int done = 0, int number = 1) {
        Sql("INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, "
            "korpoyi, korwidi, korheii, korshas, korsyms, korflfs, korbnac) VALUES (" +
            std::to_string(key) + ", 0, " + std::to_string(object) + ", 160, 0, 'Mark " + std::to_string(key) + "', " +
            std::to_string(page) + ", " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) +
            ", " + std::to_string(h) + ", " + std::to_string(number) + ", " + std::to_string(symbol) + ", " +
            std::to_string(done) + ", '" + creator + "');");
    }
    // What was drawn of one correction: page, place relative to the page, size, fill and stroke.
    struct Drawn {
        // Page and place stay 0 for a box that lies within neither page. The tints read back are
        // fractions, 1 and 0.3, where MarkColours gives 100 and 30.
        size_t page;
        double x, y, w, h;
        std::u16string fill, stroke;
        double fillTint, strokeTint;
    };
    // The mark boxes of the correction; its number boxes are counted in numberBoxes.
    std::vector<Drawn> DrawnOf(int32_t key) {
        // Reset on each call, so numberBoxes belongs to the correction asked for last and has to
        // be read before the next call.
        numberBoxes = 0;
        ZTObjHashTable map;
        // The scan collects the document's items of this one correction in the map. If it leaves
        // no entry for the key, the cast below gives null, the loop does not run and the result is
        // empty, which is what tests for hidden marks look for.
        CorrectionScaner scan(&map, key, 0, 0);
        EXPECT_EQ(scan.ScanDocument(Doc()), 0);
        std::vector<Drawn> out;
        const auto *found = dynamic_cast<const DocCorrection *>(map.Find(korKeyObj(key, 0)));
        for (int32_t i = 0; found && i < found->items.GetCount(); ++i) {
            const UID uid = IxUIDRefToUIDRef(*found->items.GetAt(i)).GetUID();
            // The number box beside a mark box is a text frame; only mark boxes count here.
            if (marks.host.driver.StoryOf(doc, uid) != kInvalidUID) {
                ++numberBoxes;
                continue;
            }
            const PMRect at = hostsim::HostLayout::GetPasteboardBounds(doc, uid);
            Drawn d{};
            for (size_t p = 0; p < pages.size(); ++p) {
                const PMRect on = hostsim::HostLayout::GetPasteboardBounds(doc, pages[p]);
                // Left and right are enough to tell the pages apart, as they lie side by side on
                // the spread. The 0.01 absorbs rounding for boxes pushed exactly against an edge.
                if (at.Left() >= on.Left() - 0.01 && at.Right() <= on.Right() + 0.01) {
                    d.page = p;
                    d.x = at.Left() - on.Left();
                    d.y = at.Top() - on.Top();
                }
            }
            d.w = at.Width();
            d.h = at.Bottom() - at.Top();
            ZTWString name;
            int16_t none = 0;
            // The last argument selects the colour: 2 reads the fill, 1 the stroke. name is used
            // for both, so it has to be copied into d before the second call.
            EXPECT_EQ(IxLayObjUtils::GetColor(*found->items.GetAt(i), name, none, d.fillTint, 2), 0);
            d.fill = std::u16string(name.GetText() ? name.GetText() : u"", size_t(name.GetLength()));
            EXPECT_EQ(IxLayObjUtils::GetColor(*found->items.GetAt(i), name, none, d.strokeTint, 1), 0);
            d.stroke = std::u16string(name.GetText() ? name.GetText() : u"", size_t(name.GetLength()));
            out.push_back(d);
        }
        return out;
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // A mark box at (x, y) relative to the page's corner, w x h.
    UID MarkOn(size_t page, double x, double y, double w, double h, int32_t key, int32_t object, int16_t symbol) {
        // x and y are relative to the page, but the driver wants pasteboard coordinates, so the
        // page's corner is added. The slug is what turns an ordinary frame into a mark: the
        // scanner finds it by key, and object ties it to a document variant, which lets the saving
        // test plant a mark that is not the flyer's.
        const PMRect on = hostsim::HostLayout::GetPasteboardBounds(doc, pages.at(page));
        const UID item = marks.host.driver.Frame(
            doc, layer, PMRect(on.Left() + x, on.Top() + y, on.Left() + x + w, on.Top() + y + h));
        KorSlug slug(symbol, key, object, 160);
        EXPECT_EQ(InSlugUtils::WriteSlug(H(item), slug), 0);
        return item;
    }
    // Reads the correction's row, not the drawn box, in the order page, x, y, width, height. A
    // correction that is not there gives an empty list, which fails a comparison instead of
    // following a null pointer.
    std::vector<int32_t> Place(int32_t key) {
        const Correction *c = CorrectionMgr(factory).GetCorrection(korKeyObj(key, 0));
        if (!c)
            return {};
        const korData &r = c->GetData();
        return {r.korsnrs, r.korpoxi, r.korpoyi, r.korwidi, r.korheii};
    }

    // Declared before the slots: members are destroyed in reverse order, so the routines leave
    // their slots while the simulated host they work on still exists.
    MarkHost marks;
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layoutFacades{IxLayoutFacadeSlot, ToolBoxLayout};
    testsupport::ScopedSlot<IxTextUtilsHost> textSelection{IxTextUtilsHostSlot, TextSelectionKept};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pageFacades{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    std::optional<testsupport::ScopedSlot<FrontDocumentRoutines>> front;
    Document *flyer = nullptr;
    Rights *rights = nullptr; // the registry's
    IDataBase *doc = nullptr;
    std::vector<UID> pages;
    UID layer = kInvalidUID;
    int32_t numberBoxes = 0;
};

// The circle's corner plus 7 is 100.4 and 50.6, stored as 100 and 51. The rectangle keeps its
// corner, with 20.5 going up to 21 and 30.49 down to 30, and its size of 60.2 x 40.6 becomes 60 x
// 41. Its row also changes from page 0 to page 1, because the page is taken from where the mark
// lies.
TEST_F(CorrectionMarksHostTest, MovedMarksStoreTheirPageAndRoundedPlaceWhereTheUserMayModifyThem) {
    MarkOn(0, 93.4, 43.6, 14, 14, kCircle, K::kDva, 0);
    MarkOn(1, 20.5, 30.49, 60.2, 40.6, kRectangle, K::kDva, 6);
    MarkOn(0, 200, 200, 14, 14, kRefused, K::kDva, 1);
    // A mark of another document variant's correction is not this document's to save.
    MarkOn(0, 300, 300, 14, 14, kOtherVariant, 61, 0);
    rights->refused = {kRefused};
    const std::vector<int32_t> refusedBefore = Place(kRefused), unplacedBefore = Place(kUnplaced);

    // The command is given the flyer directly, so this test does without MakeFlyer. SaveAll works
    // on the cached corrections and leaves state 2 on those it changed; one without a mark in the
    // document must not get that state.
    CmdSaveAllCorr command(factory, flyer);
    command.SetTarget(Doc());
    ASSERT_EQ(command.SaveAll(), 0) << log.All();
    EXPECT_EQ(Place(kCircle), (std::vector<int32_t>{0, 100, 51, 14, 14})) << "the circle's centre, halves up";
    EXPECT_EQ(Place(kRectangle), (std::vector<int32_t>{1, 21, 30, 60, 41})) << "on the second page";
    EXPECT_EQ(Place(kRefused), refusedBefore) << "not the user's to change";
    EXPECT_EQ(Place(kUnplaced), unplacedBefore) << "without marks in the document";
    const Correction *circle = CorrectionMgr(factory).GetCorrection(korKeyObj(kCircle, 0));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetState(), 2) << "changed, to be written with the others";
    const Correction *unplaced = CorrectionMgr(factory).GetCorrection(korKeyObj(kUnplaced, 0));
    ASSERT_NE(unplaced, nullptr);
    EXPECT_NE(unplaced->GetState(), 2);
}

// An arrow drawn from right to left and moved keeps its direction: its row starts where the line
// now starts and points back.
TEST_F(CorrectionMarksHostTest, AMovedArrowStoresItsLinesStartAndDirection) {
    // The row's start of 100, 50 with size -20, 10 draws a box whose corner is at 80, 50. Moving
    // that corner to 30, 20 puts the box's right edge at 50, where the line starts, so the row
    // becomes 50, 20 with the width still -20. Storing the box's corner instead would give 30 and
    // turn the arrow round.
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(korKeyObj(kArrow, 0)), 0);
    CmdPutCorrIntoDoc put(factory);
    put.SetTarget(Doc());
    put.SetShowNumbers(0);
    ASSERT_EQ(put.SetKeys(keys), 0);
    ASSERT_EQ(put.Do(), 0) << log.All();
    ZTObjHashTable map;
    CorrectionScaner scan(&map, kArrow, 0, 0);
    ASSERT_EQ(scan.ScanDocument(Doc()), 0);
    const auto *found = dynamic_cast<const DocCorrection *>(map.Find(korKeyObj(kArrow, 0)));
    ASSERT_TRUE(found && found->items.GetCount() == 1);
    const PMRect page = hostsim::HostLayout::GetPasteboardBounds(doc, pages[0]);
    ASSERT_EQ(IxLayObjUtils::MoveTo(*found->items.GetAt(0), page.Left() + 30, page.Top() + 20), 0);

    CmdSaveAllCorr save(factory, flyer);
    save.SetTarget(Doc());
    ASSERT_EQ(save.SaveAll(), 0) << log.All();
    EXPECT_EQ(Place(kArrow), (std::vector<int32_t>{0, 50, 20, -20, 10}));
}

// Drives CmdPutCorrIntoDoc directly with seven keys. The done rectangle is drawn here, since
// leaving done corrections out is up to the module and not to this command. kUnplaced + 1000 has
// no row and the document correction has no mark on a page; both are passed over, and Do still
// returns 0.
TEST_F(CorrectionMarksHostTest, ShownMarksTakeTheirSymbolsShapePlaceAndColourAndReplaceTheirOldOnes) {
    // An old mark of the circle somewhere else goes when it is drawn again.
    const UID stale = MarkOn(1, 300, 300, 14, 14, kOwnCircle, K::kDva, 0);
    ZTObjArr keys;
    for (int32_t key : {kOwnCircle, kOthersRectangle, kFarSquare, kLateOval, kWholeDocument, kUnplaced + 1000, kArrow})
        ASSERT_EQ(keys.Add(korKeyObj(key, 0)), 0);
    testsupport::GlobalTextApp texts(factory);
    RecordingProgress progress;
    CmdPutCorrIntoDoc command(factory);
    command.SetTarget(Doc());
    command.SetShowNumbers(0);
    command.SetProgress(&progress);
    ASSERT_EQ(command.SetKeys(keys), 0);
    ASSERT_EQ(command.Do(), 0) << log.All();
    // One step per drawn correction, counted over all keys; the skipped ones show nothing.
    const auto step = [](int32_t key, int i, int16_t percent) {
        // The index counts keys and not drawn marks, so it jumps from 3 to 6 over the two that are
        // skipped. The percentage is index * 100 / 7 cut to a whole number: 3 gives 42 and 6 gives
        // 85.
        return std::pair{"Place correction marks Mark " + std::to_string(key) + ": (" + std::to_string(i) + " of 7)",
                         percent};
    };
    EXPECT_EQ(progress.shown, (std::vector<std::pair<std::string, int16_t>>{
                                  step(kOwnCircle, 0, 0), step(kOthersRectangle, 1, 14), step(kFarSquare, 2, 28),
                                  step(kLateOval, 3, 42), step(kArrow, 6, 85)}));
    EXPECT_EQ(std::pair(progress.begun, progress.ended), std::pair(1, 1));

    const std::u16string magenta = u"C=0 M=100 Y=0 K=0", cyan = u"C=100 M=0 Y=0 K=0", yellow = u"C=0 M=0 Y=100 K=0";
    const auto own = DrawnOf(kOwnCircle);
    ASSERT_EQ(own.size(), 1u) << "drawn once, the old mark gone";
    (void)stale;
    EXPECT_EQ(std::vector<double>({double(own[0].page), own[0].x, own[0].y, own[0].w, own[0].h}),
              std::vector<double>({0, 93, 43, 14, 14}));
    EXPECT_EQ(own[0].fill, magenta);
    EXPECT_EQ(own[0].stroke, u"Black");
    EXPECT_DOUBLE_EQ(own[0].fillTint, 1);

    const auto other = DrawnOf(kOthersRectangle);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(std::vector<double>({other[0].x, other[0].y, other[0].w, other[0].h}),
              std::vector<double>({30, 40, 80, 30}));
    EXPECT_EQ(other[0].stroke, cyan) << "another user's, as an outline";
    EXPECT_DOUBLE_EQ(other[0].strokeTint, 0.3) << "done";
    EXPECT_EQ(other[0].fill, u"None") << "no fill";

    const auto far = DrawnOf(kFarSquare);
    ASSERT_EQ(far.size(), 1u);
    const PMRect page = hostsim::HostLayout::GetPasteboardBounds(doc, pages[0]);
    // The row's x of 10000 lies far beyond the right edge, so the box is pushed back until its 14
    // pt end there. Because it no longer stands at its stored place it is yellow, although its
    // creator is the user and it would otherwise be magenta.
    EXPECT_DOUBLE_EQ(far[0].x, page.Width() - 14) << "pulled onto the page";
    EXPECT_EQ(far[0].fill, yellow);

    const auto late = DrawnOf(kLateOval);
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].page, 1u) << "a page past the last draws on the last";
    EXPECT_TRUE(DrawnOf(kWholeDocument).empty());

    // The arrow from its place 20 pt to the left and 10 down: its box at (80, 50), the line from
    // the box's top-right to its bottom-left, the arrowhead there.
    const auto arrow = DrawnOf(kArrow);
    ASSERT_EQ(arrow.size(), 1u);
    EXPECT_EQ(std::vector<double>({double(arrow[0].page), arrow[0].x, arrow[0].y, arrow[0].w, arrow[0].h}),
              std::vector<double>({0, 80, 50, 20, 10}));
    EXPECT_EQ(arrow[0].stroke, magenta);
    {
        ZTObjHashTable map;
        CorrectionScaner scan(&map, kArrow, 0, 0);
        ASSERT_EQ(scan.ScanDocument(Doc()), 0);
        const auto *found = dynamic_cast<const DocCorrection *>(map.Find(korKeyObj(kArrow, 0)));
        ASSERT_NE(found, nullptr);
        // The ends come back in pasteboard coordinates, so the page's corner is taken off below.
        // The start of 100, 50 is the row's place, and the end of 80, 60 is that place plus the
        // size of -20, 10.
        ZTRealPoint start, end;
        ASSERT_EQ(InLayObjUtils::GetLineEnds(*found->items.GetAt(0), start, end), 0);
        EXPECT_EQ(
            std::vector<double>({start.x - page.Left(), start.y - page.Top(), end.x - page.Left(), end.y - page.Top()}),
            std::vector<double>({100, 50, 80, 60}));
        IxBox box(IxHostKind::Host);
        int16_t head = 0;
        ASSERT_EQ(IxLayObjUtils::GetBox(*found->items.GetAt(0), box, 1), 0);
        ASSERT_EQ(box.GetFlag(corrgeo::kArrowAtEnd, head), 0);
        EXPECT_EQ(head, 1) << "the arrowhead at the end";
    }

    CorrectionMgr corrections(factory);
    for (const auto &[key, placed] : {std::pair{kOwnCircle, 1}, {kFarSquare, 1}, {kWholeDocument, 0}, {kArrow, 1}})
        EXPECT_EQ(corrections.GetCorrection(korKeyObj(key, 0))->IsPlaced(), placed) << key;
}

// A mark goes onto the last layer that is shown and not locked; with no layer shown it is not
// drawn at all.
TEST_F(CorrectionMarksHostTest, MarksGoOntoTheLastShownFreeLayerAndNowhereWithoutAShownOne) {
    // The document has one layer to begin with; the two created here make the indexes 0, 1 and 2
    // that the cases use. names sets the state of a layer and spreadLayers checks where the mark
    // went, so both have to list the layers in the same order.
    ASSERT_EQ(IxDocUtils::CreateLayer(Doc(), ZTWString(u"Notes")), 0);
    ASSERT_EQ(IxDocUtils::CreateLayer(Doc(), ZTWString(u"Top")), 0);
    LBArray2 listed;
    ASSERT_EQ(IxDocUtils::GetLayerNames(Doc(), listed), 0);
    ASSERT_EQ(listed.GetCount(), 3);
    std::vector<ZTWString> names;
    for (int32_t i = 0; i < listed.GetCount(); ++i)
        names.push_back(*listed.GetTextAt(i));
    ASSERT_EQ(names[1].Compare(u"Notes"), 0);
    const std::vector<UID> spreadLayers =
        hostsim::HostLayout::GetSpreadLayers(doc, marks.host.driver.Spreads(doc).at(0));
    ASSERT_EQ(spreadLayers.size(), 3u);
    struct Case {
        const char *name;
        std::vector<int16_t> shown, locked; // per layer, in the document's order
        int expected;                       // the layer's index; -1: not drawn
    };
    for (const Case &c :
         {Case{"all free", {1, 1, 1}, {0, 0, 0}, 2}, Case{"last locked", {1, 1, 1}, {0, 0, 1}, 1},
          Case{"last hidden", {1, 1, 0}, {0, 0, 0}, 1}, Case{"the last two unusable", {1, 0, 1}, {0, 0, 1}, 0},
          // Chosen as the last resort, but a locked layer takes no items.
          Case{"only a locked one shown", {0, 0, 1}, {0, 0, 1}, -1}, Case{"none shown", {0, 0, 0}, {0, 0, 0}, -1}}) {
        SCOPED_TRACE(c.name);
        // Visibility and lock are set on all three layers for each case, so nothing carries over
        // from the one before. This is also why a case that draws nothing may leave the round
        // early with a layer still locked.
        for (size_t i = 0; i < names.size(); ++i) {
            ASSERT_EQ(IxDocUtils::SetLayerVisible(Doc(), names[i], c.shown[i]), 0);
            ASSERT_EQ(InLayerUtils::SetLayerLocked(Doc(), names[i], c.locked[i]), 0);
        }
        ZTObjArr keys;
        ASSERT_EQ(keys.Add(korKeyObj(kOwnCircle, 0)), 0);
        CmdPutCorrIntoDoc command(factory);
        command.SetTarget(Doc());
        command.SetShowNumbers(0);
        ASSERT_EQ(command.SetKeys(keys), 0);
        ASSERT_EQ(command.Do(), 0) << log.All();
        ZTObjHashTable map;
        CorrectionScaner scan(&map, kOwnCircle, 0, 0);
        ASSERT_EQ(scan.ScanDocument(Doc()), 0);
        const auto *found = dynamic_cast<const DocCorrection *>(map.Find(korKeyObj(kOwnCircle, 0)));
        // An entry without items and no entry at all both mean not drawn. IsPlaced has to read 0
        // here although earlier cases placed this same correction.
        if (c.expected < 0) {
            EXPECT_TRUE(!found || found->items.GetCount() == 0);
            EXPECT_EQ(CorrectionMgr(factory).GetCorrection(korKeyObj(kOwnCircle, 0))->IsPlaced(), 0);
            continue;
        }
        ASSERT_NE(found, nullptr);
        ASSERT_EQ(found->items.GetCount(), 1);
        const UID item = IxUIDRefToUIDRef(*found->items.GetAt(0)).GetUID();
        EXPECT_EQ(hostsim::HostLayout::GetParent(doc, item), spreadLayers[size_t(c.expected)]);
        // Unlocked again, so that the mark can be taken away for the next case.
        for (const ZTWString &name : names)
            ASSERT_EQ(InLayerUtils::SetLayerLocked(Doc(), name, 0), 0);
        IxUIDRefList gone;
        ASSERT_EQ(gone.Add(*found->items.GetAt(0)), 0);
        ASSERT_EQ(IxLayObjUtils::RemoveItems(gone), 0);
    }
}

// Follows the switch through a whole round: show, show again, move by hand, hide, show. Hiding has
// to save before it removes, because the moved place exists only in the drawn box until then.
TEST_F(CorrectionMarksHostTest, HidingSavesMovedMarksAndRemovesThemAllShowingDrawsThemOnceAtTheSavedPlace) {
    ASSERT_NO_FATAL_FAILURE(MakeFlyer());
    ModCorr module(factory);
    // Starts with the switch off, so that ShowCorrections has something to turn on. Number boxes
    // and the hiding of done corrections come from the module's defaults, which the test leaves
    // alone.
    module.showCorrections = 0;
    ASSERT_EQ(module.ShowCorrections(Doc()), 0) << log.All();
    ASSERT_EQ(DrawnOf(kOwnCircle).size(), 1u);
    EXPECT_EQ(numberBoxes, 1) << "numbers shown by default";
    EXPECT_TRUE(DrawnOf(kOthersRectangle).empty()) << "done ones stay hidden";
    EXPECT_EQ(module.ShowCorrections(Doc()), 0);
    EXPECT_EQ(DrawnOf(kOwnCircle).size(), 1u) << "shown again: drawn once";
    EXPECT_EQ(numberBoxes, 1);

    // The circle is moved by hand, 20 pt to the right and 10 down.
    {
        ZTObjHashTable map;
        CorrectionScaner scan(&map, kOwnCircle, 0, 0);
        ASSERT_EQ(scan.ScanDocument(Doc()), 0);
        const auto *found = dynamic_cast<const DocCorrection *>(map.Find(korKeyObj(kOwnCircle, 0)));
        ASSERT_NE(found, nullptr);
        ASSERT_EQ(IxLayObjUtils::MoveTo(*found->items.GetAt(0), 113, 53), 0);
    }
    ASSERT_EQ(module.HideCorrections(Doc()), 0) << log.All();
    // DrawnOf comes first in each round because it sets numberBoxes for that key. The circle's
    // corner went from 93, 43 to 113, 53, so the stored place is 120, 60; showing it again takes
    // the 7 pt off and arrives at 113, 53.
    for (int32_t key : {kOwnCircle, kFarSquare, kLateOval}) {
        EXPECT_TRUE(DrawnOf(key).empty()) << key;
        EXPECT_EQ(numberBoxes, 0) << "the number boxes go too";
    }
    EXPECT_EQ(Place(kOwnCircle), (std::vector<int32_t>{0, 120, 60, 14, 14})) << "saved before it went";
    EXPECT_EQ(module.AreCorrectionsShown(), 0);

    ASSERT_EQ(module.ShowCorrections(Doc()), 0);
    const auto again = DrawnOf(kOwnCircle);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(std::vector<double>({again[0].x, again[0].y}), std::vector<double>({113, 53}));
}

// ToggleDone flips the state on each call: open to done, back to open, then done again. What
// becomes of the mark depends on showCompletedCorrections at that moment: while done ones are
// shown it is redrawn with tint 0.3, while they are hidden it is removed. Reopening has to draw it
// again with full tint.
TEST_F(CorrectionMarksHostTest, MarkingDoneRecoloursOrRemovesTheMarkAsDoneOnesAreShown) {
    ASSERT_NO_FATAL_FAILURE(MakeFlyer());
    ModCorr module(factory);
    module.showCompletedCorrections = 1;
    ASSERT_EQ(module.PutMarks(Doc(), 0), 0) << log.All();
    ASSERT_EQ(DrawnOf(kOthersRectangle).size(), 1u) << "done ones shown";
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(korKeyObj(kOwnCircle, 0)), 0);
    ASSERT_EQ(module.ToggleDone(Doc(), keys), 0) << log.All();
    auto drawn = DrawnOf(kOwnCircle);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_DOUBLE_EQ(drawn[0].fillTint, 0.3) << "done: faint";
    EXPECT_EQ(CorrectionMgr(factory).GetCorrection(korKeyObj(kOwnCircle, 0))->IsDone(), 1);

    module.showCompletedCorrections = 0;
    ASSERT_EQ(module.ToggleDone(Doc(), keys), 0);
    drawn = DrawnOf(kOwnCircle);
    ASSERT_EQ(drawn.size(), 1u) << "open again: drawn";
    EXPECT_DOUBLE_EQ(drawn[0].fillTint, 1);
    ASSERT_EQ(module.ToggleDone(Doc(), keys), 0);
    EXPECT_TRUE(DrawnOf(kOwnCircle).empty()) << "done while done ones are hidden: removed";
}

// One correction now has two items, the triangle and a text frame. They are grouped if both have
// the same parent and that parent is not the layer itself. The triangle's height comes from its
// shape, 17.32, and not from the 17 in the row.
TEST_F(CorrectionMarksHostTest, WithNumbersAMarkIsGroupedWithItsNumberBoxAtItsCorner) {
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(korKeyObj(kNumbered, 0)), 0);
    CmdPutCorrIntoDoc command(factory);
    command.SetTarget(Doc());
    command.SetShowNumbers(1);
    ASSERT_EQ(command.SetKeys(keys), 0);
    ASSERT_EQ(command.Do(), 0) << log.All();
    ZTObjHashTable map;
    CorrectionScaner scan(&map, kNumbered, 0, 0);
    ASSERT_EQ(scan.ScanDocument(Doc()), 0);
    const auto *found = dynamic_cast<const DocCorrection *>(map.Find(korKeyObj(kNumbered, 0)));
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->items.GetCount(), 2) << "the mark box and its number box";
    std::vector<std::u16string> texts;
    std::vector<PMRect> frames;
    UID parent = kInvalidUID;
    for (int32_t i = 0; i < found->items.GetCount(); ++i) {
        const UID uid = IxUIDRefToUIDRef(*found->items.GetAt(i)).GetUID();
        frames.push_back(hostsim::HostLayout::GetPasteboardBounds(doc, uid));
        const UID story = marks.host.driver.StoryOf(doc, uid);
        texts.push_back(story == kInvalidUID ? u"" : marks.host.driver.StoryText(doc, story));
        // The number's paragraph takes the host's alignment 1.
        int16_t alignment = -1;
        if (story != kInvalidUID) {
            EXPECT_EQ(InTextDocUtils::GetParagraphAlignment(H(story), 0, alignment), 0);
            EXPECT_EQ(alignment, 1);
        }
        const UID up = hostsim::HostLayout::GetParent(doc, uid);
        EXPECT_TRUE(parent == kInvalidUID || parent == up);
        parent = up;
    }
    EXPECT_NE(parent, layer) << "grouped";
    ASSERT_EQ(texts.size(), 2u);
    // The order of the two items is left open: the one whose text starts with 07 is taken as the
    // number box. If neither does, the check on the next line fails.
    const bool numberFirst = texts[0].rfind(u"07", 0) == 0;
    EXPECT_EQ(texts[numberFirst ? 0 : 1].substr(0, 2), u"07");
    const PMRect number = frames[numberFirst ? 0 : 1], mark = frames[numberFirst ? 1 : 0];
    EXPECT_EQ(std::vector<double>({number.Left(), number.Top(), number.Width()}),
              std::vector<double>({mark.Left(), mark.Top(), 12}));
    // The triangle's box: its top-left 7 pt left of and above the place, 17.32 pt high.
    EXPECT_EQ(std::vector<double>({mark.Left(), mark.Top()}), std::vector<double>({193, 93}));
    EXPECT_NEAR(mark.Bottom() - mark.Top(), 17.32, 1e-9);
    EXPECT_EQ(CorrectionMgr(factory).GetCorrection(korKeyObj(kNumbered, 0))->IsPlaced(), 1);
}

// The story holds pears at 0 to 4 and again at 23 to 28, the second time broken by a tab, so that
// mark is 6 characters long for a stored text of 5. Moving the row's area from one occurrence to
// the other has to move the mark along.
TEST_F(CorrectionMarksHostTest, ATextCorrectionMarksTheOccurrenceOfItsTextNearestItsPlace) {
    const UID frame = marks.host.driver.TextFrame(doc, layer, PMRect(20, 400, 580, 460));
    const UID story = marks.host.driver.StoryOf(doc, frame);
    ASSERT_TRUE(marks.host.driver.SetStoryText(doc, story, u"pears and apples, ripe pe\tars\r"));
    const IxUIDRef storyRef = H(story);
    CorrectionMgr corrections(factory);
    // The stored text has no blanks; the area lies over the first, then over the second pears.
    for (const auto &[start, length] : {std::pair{0, 5}, std::pair{23, 6}}) {
        SCOPED_TRACE(start);
        ZTRealRect area;
        ASSERT_EQ(IxTextUtils::GetTextBounds(storyRef, start, length, area), 0);
        korData row = corrections.GetCorrection(korKeyObj(kTextPears, 0))->GetData();
        row.kortxtc = ZTWString(u"pears");
        row.korpoxi = static_cast<int32_t>(area.left);
        row.korpoyi = static_cast<int32_t>(area.top);
        row.korwidi = static_cast<int32_t>(area.right - area.left);
        row.korheii = static_cast<int32_t>(area.bottom - area.top);
        // The row has to be updated before the command runs, because the command is given keys
        // alone and takes text and place from the correction.
        ASSERT_EQ(corrections.UpdateCorrection(korKeyObj(kTextPears, 0), row), 0);
        ZTObjArr keys;
        ASSERT_EQ(keys.Add(korKeyObj(kTextPears, 0)), 0);
        CmdPutCorrIntoDoc command(factory);
        command.SetTarget(Doc());
        command.SetShowNumbers(0);
        ASSERT_EQ(command.SetKeys(keys), 0);
        ASSERT_EQ(command.Do(), 0) << log.All();
        // One mark, over the occurrence nearest the area; the earlier one is gone.
        std::vector<std::pair<int32_t, int32_t>> found;
        // Walks the story's marks, each step starting where the last mark ended. A result other
        // than 1 or an empty range ends the loop, which could otherwise stand still at one
        // position. Marks of other corrections are passed over.
        for (int32_t position = 0;;) {
            CorrectionMark mark;
            int32_t from = 0, to = 0;
            if (IxMarkTextUtils::GetNextMark(storyRef, position, from, to, mark) != 1 || to <= from)
                break;
            if (mark.korkey == kTextPears)
                found.emplace_back(from, to - from);
            position = to;
        }
        EXPECT_EQ(found, (std::vector<std::pair<int32_t, int32_t>>{{start, length}}));
        EXPECT_EQ(corrections.GetCorrection(korKeyObj(kTextPears, 0))->IsPlaced(), 1);
    }

    // With numbers, drawn twice: one number box, centred on the area's top-left corner.
    const korData row = corrections.GetCorrection(korKeyObj(kTextPears, 0))->GetData();
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(korKeyObj(kTextPears, 0)), 0);
    // The second run meets the number box that the first one drew and has to replace it. A box of
    // 12 x 10 pt around the area's corner has its own corner 6 pt further left and 5 pt higher.
    for (int run = 0; run < 2; ++run) {
        CmdPutCorrIntoDoc command(factory);
        command.SetTarget(Doc());
        command.SetShowNumbers(1);
        ASSERT_EQ(command.SetKeys(keys), 0);
        ASSERT_EQ(command.Do(), 0) << log.All();
    }
    ZTObjHashTable map;
    CorrectionScaner scan(&map, kTextPears, 0, 0);
    ASSERT_EQ(scan.ScanDocument(Doc()), 0);
    const auto *marked = dynamic_cast<const DocCorrection *>(map.Find(korKeyObj(kTextPears, 0)));
    ASSERT_NE(marked, nullptr);
    // The text frame that holds the marked text can be among the correction's items, so it is left
    // out by its UID and the number boxes remain.
    std::vector<UID> boxes;
    for (int32_t i = 0; i < marked->items.GetCount(); ++i)
        if (const UID uid = IxUIDRefToUIDRef(*marked->items.GetAt(i)).GetUID(); uid != frame)
            boxes.push_back(uid);
    ASSERT_EQ(boxes.size(), 1u) << "the old number box went";
    const PMRect at = hostsim::HostLayout::GetPasteboardBounds(doc, boxes[0]);
    const PMRect page = hostsim::HostLayout::GetPasteboardBounds(doc, pages[0]);
    EXPECT_EQ(std::vector<double>({at.Left() - page.Left(), at.Top() - page.Top(), at.Width(), at.Height()}),
              std::vector<double>({row.korpoxi - 6.0, row.korpoyi - 5.0, 12, 10}));
    EXPECT_EQ(marks.host.driver.StoryText(doc, marks.host.driver.StoryOf(doc, boxes[0])).substr(0, 2), u"01");

    // A text that no frame at the place shows, with a second frame over the first: not located,
    // and still one number box for the correction, not one per frame tried.
    marks.host.driver.TextFrame(doc, layer, PMRect(20, 400, 580, 460));
    korData plums = row;
    plums.kortxtc = ZTWString(u"plums");
    ASSERT_EQ(corrections.UpdateCorrection(korKeyObj(kTextPears, 0), plums), 0);
    CmdPutCorrIntoDoc again(factory);
    again.SetTarget(Doc());
    again.SetShowNumbers(1);
    ASSERT_EQ(again.SetKeys(keys), 0);
    ASSERT_EQ(again.Do(), 0) << log.All();
    EXPECT_EQ(corrections.GetCorrection(korKeyObj(kTextPears, 0))->IsPlaced(), 0);
    ZTObjHashTable after;
    CorrectionScaner rescan(&after, kTextPears, 0, 0);
    ASSERT_EQ(rescan.ScanDocument(Doc()), 0);
    const auto *numbered = dynamic_cast<const DocCorrection *>(after.Find(korKeyObj(kTextPears, 0)));
    ASSERT_NE(numbered, nullptr) << "the number box is placed all the same";
    int32_t numberBoxes = 0;
    for (int32_t i = 0; i < numbered->items.GetCount(); ++i)
        if (IxUIDRefToUIDRef(*numbered->items.GetAt(i)).GetUID() != frame)
            ++numberBoxes;
    EXPECT_EQ(numberBoxes, 1);
}

// The module starts with done corrections left out. While marks are shown, ShowCompleted and
// HideCompleted draw or remove the done ones and leave the open ones in place. After
// HideCorrections the switch still takes its new value, but the document stays as it is.
TEST_F(CorrectionMarksHostTest, DoneCorrectionsAppearAndGoWithTheirSwitchWhileMarksAreShown) {
    ASSERT_NO_FATAL_FAILURE(MakeFlyer());
    ModCorr module(factory);
    ASSERT_EQ(module.PutMarks(Doc(), 0), 0) << log.All();
    ASSERT_TRUE(DrawnOf(kOthersRectangle).empty());
    ASSERT_EQ(module.ShowCompleted(Doc()), 0) << log.All();
    EXPECT_EQ(DrawnOf(kOthersRectangle).size(), 1u) << "the done one drawn";
    EXPECT_EQ(DrawnOf(kOwnCircle).size(), 1u) << "the open one kept";
    ASSERT_EQ(module.HideCompleted(Doc()), 0) << log.All();
    EXPECT_TRUE(DrawnOf(kOthersRectangle).empty());
    EXPECT_EQ(DrawnOf(kOwnCircle).size(), 1u);

    // With marks hidden the switch changes and nothing is drawn.
    ASSERT_EQ(module.HideCorrections(Doc()), 0);
    ASSERT_EQ(module.ShowCompleted(Doc()), 0);
    EXPECT_EQ(module.showCompletedCorrections, 1);
    EXPECT_TRUE(DrawnOf(kOthersRectangle).empty());
}

// The receiver is called before and after an output. While batch jobs are pending, the first call
// takes the marks out and turns the switch off, and the second restores both. What the second call
// does depends on what the first one found, so the calls belong in pairs.
TEST_F(CorrectionMarksHostTest, UnattendedPdfExportsGetNoMarksAndTheMarksComeBackAfterEach) {
    ASSERT_NO_FATAL_FAILURE(MakeFlyer());
    // Declared before session and therefore destroyed after it, while the inner block ends batch
    // and module before either. g_modules is cleared once those two are gone, while the manager
    // itself still exists.
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    // The modules leave the manager before it goes.
    {
        PrintingBatch batch;
        ModCorr module(factory);
        ASSERT_EQ(module.PutMarks(Doc(), 0), 0) << log.All();
        ASSERT_EQ(DrawnOf(kOwnCircle).size(), 1u);
        ModCorrDocEventReceiver receiver(&module);
        ZTWString text;

        receiver.OnBeforeOutputDoc(Doc(), text);
        EXPECT_EQ(DrawnOf(kOwnCircle).size(), 1u) << "with a user the marks stay";
        receiver.OnAfterOutputDoc(Doc());
        EXPECT_EQ(DrawnOf(kOwnCircle).size(), 1u);

        batch.jobs = 2;
        // Done twice because the receiver has to remember the removal from one call to the next
        // and start afresh with the next export.
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            receiver.OnBeforeOutputDoc(Doc(), text);
            EXPECT_TRUE(DrawnOf(kOwnCircle).empty()) << "none in the export";
            EXPECT_TRUE(DrawnOf(kFarSquare).empty());
            EXPECT_EQ(module.AreCorrectionsShown(), 0);
            receiver.OnAfterOutputDoc(Doc());
            EXPECT_EQ(DrawnOf(kOwnCircle).size(), 1u) << "drawn again afterwards";
            EXPECT_EQ(DrawnOf(kFarSquare).size(), 1u);
            EXPECT_EQ(module.AreCorrectionsShown(), 1);
        }

        // A document without marks (as unattended work opens it) gets none drawn after the export.
        ASSERT_EQ(module.RemoveMarks(Doc()), 0);
        // RemoveMarks takes the boxes out and leaves the switch at 1. The receiver therefore
        // cannot go by the switch alone: it would then draw marks after the export that the
        // document did not have before it.
        ASSERT_TRUE(DrawnOf(kOwnCircle).empty());
        receiver.OnBeforeOutputDoc(Doc(), text);
        receiver.OnAfterOutputDoc(Doc());
        EXPECT_TRUE(DrawnOf(kOwnCircle).empty()) << "no marks that were never there";
        EXPECT_TRUE(DrawnOf(kFarSquare).empty());
        EXPECT_EQ(module.AreCorrectionsShown(), 1) << "the switch is the user's";
        ASSERT_EQ(module.PutMarks(Doc(), 0), 0) << log.All();

        // Marks switched off before the export: nothing is put back.
        ASSERT_EQ(module.HideCorrections(Doc()), 0);
        receiver.OnBeforeOutputDoc(Doc(), text);
        receiver.OnAfterOutputDoc(Doc());
        EXPECT_TRUE(DrawnOf(kOwnCircle).empty());
        EXPECT_EQ(module.AreCorrectionsShown(), 0);
    }
    g_modules = nullptr;
}

// Goes through a host document not yet tied to the flyer, box marks on one spread and then on two,
// a correction without marks, and a text mark. Where there is nothing to select the call still
// returns 0 and the present selection stays.
TEST_F(CorrectionMarksHostTest, SelectingACorrectionSelectsItsMarksOnTheirFirstSpreadOrItsStorysFramesAndMarkedText) {
    const UID later = MarkOn(1, 20, 30, 14, 14, kCircle, K::kDva, 0);
    const UID first = MarkOn(0, 40, 50, 14, 14, kCircle, K::kDva, 0);
    // g_tool and g_textSelections outlive a test, so both are set back first; the last check
    // compares the whole list of recorded text selections.
    g_tool = 0;
    g_textSelections.clear();
    ModCorr module(factory);
    // Also checks that the return value agrees with the list: non-zero exactly when something is
    // selected. Box marks are compared as sets, so their order does not matter, whereas the frames
    // of a threaded story are compared in order.
    auto selected = [] {
        IxUIDRefList list;
        EXPECT_EQ(IxLayoutUtils::GetSelection(&list, 0) != 0, list.GetCount() > 0);
        std::vector<UID> uids;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            uids.push_back(IxUIDRefToUIDRef(*list.GetAt(i)).GetUID());
        return uids;
    };
    EXPECT_EQ(module.SelectCorrection(Doc(), korKeyObj(kCircle, 0)), 0);
    EXPECT_TRUE(selected().empty()) << "not a database document";

    ASSERT_NO_FATAL_FAILURE(MakeFlyer());
    ASSERT_EQ(module.SelectCorrection(Doc(), korKeyObj(kCircle, 0)), 0) << log.All();
    const std::vector<UID> both = selected();
    EXPECT_EQ((std::set<UID>{both.begin(), both.end()}), (std::set<UID>{later, first}))
        << "both pages lie on the first spread";
    EXPECT_EQ(g_tool, 1) << "the selection tool";
    EXPECT_NE(later, first);
    // A mark on a spread of its own, after the first: the first spread's marks only.
    const UID spread2 = marks.host.driver.AddSpread(doc, 1);
    ASSERT_NE(spread2, kInvalidUID);
    const std::vector<UID> secondPages = marks.host.driver.Pages(doc, spread2);
    ASSERT_EQ(secondPages.size(), 1u);
    {
        const PMRect on = hostsim::HostLayout::GetPasteboardBounds(doc, secondPages[0]);
        // Built by hand because MarkOn works with the pages and the layer of the first spread; the
        // second spread is given its own layer.
        const UID away = marks.host.driver.Frame(doc, marks.host.driver.LayerOf(doc, 1),
                                                 PMRect(on.Left() + 10, on.Top() + 10, on.Left() + 24, on.Top() + 24));
        KorSlug slug(0, kCircle, K::kDva, 160);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(away), slug), 0);
        ASSERT_EQ(module.SelectCorrection(Doc(), korKeyObj(kCircle, 0)), 0) << log.All();
        const std::vector<UID> now = selected();
        EXPECT_EQ((std::set<UID>{now.begin(), now.end()}), (std::set<UID>{later, first})) << "not the second spread's";
    }
    const std::vector<UID> before = selected();
    EXPECT_EQ(module.SelectCorrection(Doc(), korKeyObj(kUnplaced, 0)), 0);
    EXPECT_EQ(selected(), before) << "no marks: nothing changes";

    const UID frame = marks.host.driver.TextFrame(doc, layer, PMRect(20, 400, 580, 460));
    const UID story = marks.host.driver.StoryOf(doc, frame);
    ASSERT_TRUE(marks.host.driver.SetStoryText(doc, story, u"apples and pears\r"));
    CorrectionMgr corrections(factory);
    ZTRealRect area;
    // Start 11 and length 5 cover pears in this story, and the bounds are cut to whole points for
    // the row. The text mark has to exist before it can be selected, so the command below draws it
    // first.
    ASSERT_EQ(IxTextUtils::GetTextBounds(H(story), 11, 5, area), 0);
    korData row = corrections.GetCorrection(korKeyObj(kTextPears, 0))->GetData();
    row.kortxtc = ZTWString(u"pears");
    row.korpoxi = static_cast<int32_t>(area.left);
    row.korpoyi = static_cast<int32_t>(area.top);
    row.korwidi = static_cast<int32_t>(area.right - area.left);
    row.korheii = static_cast<int32_t>(area.bottom - area.top);
    ASSERT_EQ(corrections.UpdateCorrection(korKeyObj(kTextPears, 0), row), 0);
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(korKeyObj(kTextPears, 0)), 0);
    CmdPutCorrIntoDoc put(factory);
    put.SetTarget(Doc());
    put.SetShowNumbers(0);
    ASSERT_EQ(put.SetKeys(keys), 0);
    ASSERT_EQ(put.Do(), 0) << log.All();

    // The story runs on into a second frame: both are selected.
    const UID next = marks.host.driver.TextFrame(doc, layer, PMRect(20, 480, 580, 540));
    ASSERT_TRUE(marks.host.driver.ThreadFrames(doc, frame, next));
    // The selection goes in two steps: first the frames through which the story runs, then the
    // marked characters with the text tool, which leaves g_tool at 2. Boxes alone left it at 1
    // above.
    ASSERT_EQ(module.SelectCorrection(Doc(), korKeyObj(kTextPears, 0)), 0) << log.All();
    EXPECT_EQ(selected(), (std::vector<UID>{frame, next})) << "the marked text's story's frames";
    EXPECT_EQ(g_tool, 2) << "then the text tool for the marked text";
    EXPECT_EQ(g_textSelections, (std::vector<std::tuple<UID, int32_t, int32_t>>{{story, 11, 16}}));
}

// The palette's list of the flyer's corrections: done ones only while shown, none limited to
// another variant, numbers sorted as numbers, titles without case, the selection kept.
TEST_F(CorrectionMarksHostTest, TheListShowsTheDocumentsCorrectionsOfItsVariantSortedAndKeepsTheSelection) {
    ASSERT_NO_FATAL_FAILURE(MakeFlyer());
    testsupport::GlobalTextApp app(factory);
    CorrectionMgr corrections(factory);
    // Edits a copy of the row and hands it back through UpdateCorrection. A failed assertion
    // inside a lambda leaves the lambda and not the test, so the test would report it and go on.
    const auto change = [&](int32_t key, auto edit) {
        korData row = corrections.GetCorrection(korKeyObj(key, 0))->GetData();
        edit(row);
        ASSERT_EQ(corrections.UpdateCorrection(korKeyObj(key, 0), row), 0);
    };
    // The numbers and titles make wrong comparisons show: as text, 10 sorts before 9, and with
    // case observed, Bananas sorts before apples, since capital letters have the lower codes.
    change(kCircle, [](korData &r) {
        r.korshas = 10;
        r.korbezc = ZTWString(u"apples");
    });
    change(kRectangle, [](korData &r) {
        r.korshas = 9;
        r.korbezc = ZTWString(u"Bananas");
    });
    change(kRefused, [](korData &r) { r.korvarkeyi = K::kVariant + 1; });
    change(kUnplaced, [](korData &r) {
        r.korvarkeyi = K::kVariant;
        r.korbezc = ZTWString(u"cherries");
    });

    CorrListData list(app);
    ASSERT_EQ(list.CreateColumns(), 0);
    ASSERT_EQ(list.GetColumnCount(), 12);
    EXPECT_EQ(list.GetColumnIdAt(11), CorrListData::kLocated);
    listtest::RecordingListControl control;
    list.SetListControl(&control);
    const auto listed = [&] {
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < list.GetRowCount(); ++i)
            keys.push_back(list.GetRowKey(i));
        return keys;
    };
    const auto has = [&](int32_t key) { return list.GetRowIndex(key) >= 0; };
    const auto cell = [&](int32_t column, int32_t key) {
        const ZTWString text = list.GetCellText(column, key);
        return std::u16string(text.GetText() ? text.GetText() : u"", size_t(text.GetLength()));
    };

    ASSERT_EQ(list.FillForDocument(dvfKeyObj(K::kDvf), 0, 0), 0) << log.All();
    EXPECT_TRUE(has(kCircle) && has(kUnplaced)) << "global ones and those of the document's variant";
    EXPECT_FALSE(has(kRefused)) << "limited to another variant";
    EXPECT_FALSE(has(kOthersRectangle)) << "done ones hidden";
    ASSERT_EQ(list.FillForDocument(dvfKeyObj(K::kDvf), 1, 0), 0);
    EXPECT_TRUE(has(kOthersRectangle)) << "done ones shown";

    // Column 1 as numbers: 9 before 10.
    std::vector<int32_t> numbers;
    for (int32_t key : listed()) {
        const std::u16string number = cell(CorrListData::kNumber, key);
        numbers.push_back(std::stoi(std::string(number.begin(), number.end())));
    }
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_LT(list.GetRowIndex(kRectangle), list.GetRowIndex(kCircle));

    // By title, case ignored; the selected row stays selected through sorting and refilling.
    control.SelectRow(list.GetRowIndex(kCircle));
    // SetSortColumn takes a position, so the column's id is translated first. Sorting changes the
    // row's index, as kCircle goes from behind kRectangle to before it, so the selection has to
    // follow the key and not the index.
    list.SetSortColumn(list.GetColumnPosition(CorrListData::kTitle));
    list.Sort();
    EXPECT_LT(list.GetRowIndex(kCircle), list.GetRowIndex(kRectangle));
    EXPECT_LT(list.GetRowIndex(kRectangle), list.GetRowIndex(kUnplaced));
    EXPECT_EQ(list.GetSelectedKey().korkeyi, kCircle);
    ASSERT_EQ(list.FillForDocument(dvfKeyObj(K::kDvf), 1, 1), 0);
    EXPECT_EQ(list.GetSelectedKey().korkeyi, kCircle);

    // The cells of a done correction of another user, and the symbols.
    EXPECT_EQ(cell(CorrListData::kDone, kOthersRectangle), u"Yes");
    EXPECT_EQ(cell(CorrListData::kGlobal, kUnplaced), u"No");
    EXPECT_EQ(cell(CorrListData::kCreatedBy, kOthersRectangle), u"OTHER");
    EXPECT_EQ(cell(CorrListData::kType, kOthersRectangle), u"Rectangular correction mark");
    EXPECT_EQ(cell(CorrListData::kType, kCircle), u"Normal correction mark");
    EXPECT_EQ(cell(CorrListData::kLocated, kCircle), u"No");
    EXPECT_EQ(cell(CorrListData::kCreatedOn, kCircle), u"") << "no date";
    EXPECT_EQ(cell(CorrListData::kTitle, kUnplaced + 99999), u"") << "not a listed row";
    // The Global column shows a dot for a global correction and a dash for one limited to a
    // variant; an open correction's Done cell and the title have no graphic. GetLastSymbol tells
    // what was handed out last, so it has to be read straight after the call it checks.
    EXPECT_NE(list.GetCellGraphic(CorrListData::kGlobal, kCircle), nullptr);
    EXPECT_EQ(list.GetLastSymbol(), list.GetDot());
    EXPECT_NE(list.GetCellGraphic(CorrListData::kGlobal, kUnplaced), nullptr);
    EXPECT_EQ(list.GetLastSymbol(), list.GetDash());
    EXPECT_EQ(list.GetCellGraphic(CorrListData::kDone, kCircle), nullptr) << "open: nothing";
    EXPECT_EQ(list.GetCellGraphic(CorrListData::kTitle, kCircle), nullptr);

    // An empty file empties the list.
    ASSERT_EQ(list.FillForDocument(dvfKeyObj(0), 1, 0), 0);
    EXPECT_EQ(list.GetRowCount(), 0);
    // control is declared after list and so is destroyed before it; the list has to let go of it
    // here.
    list.SetListControl(nullptr);
}

// After a save the marks come back without leaving the document modified; opening a document
// with an unfinished correction warns once, unless unattended work runs.
TEST_F(CorrectionMarksHostTest, SavedDocumentsGetTheirMarksBackUnmodifiedAndOpenedOnesWarnOfUnfinishedCorrections) {
    // Drawing the marks changes the document, so OnDocumentSaved has to put the modified state
    // back to what it found, which is tried for both values. RemoveMarks comes before SetModified
    // because taking marks out could change that state as well.
    ASSERT_NO_FATAL_FAILURE(MakeFlyer());
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Alert};
    g_alerts.clear();
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    {
        PrintingBatch batch;
        ModCorr module(factory);
        ModCorrMsgEventReceiver receiver(&module);
        for (const int32_t modified : {0, 1}) {
            SCOPED_TRACE(modified);
            ASSERT_EQ(module.RemoveMarks(Doc()), 0);
            IxDocUtils::SetModified(Doc(), modified);
            ASSERT_EQ(receiver.OnDocumentSaved(Doc()), 0) << log.All();
            EXPECT_EQ(DrawnOf(kOwnCircle).size(), 1u) << "drawn again";
            EXPECT_EQ(IxDocUtils::IsModified(Doc()) ? 1 : 0, modified) << "the state the save left";
        }
        ASSERT_EQ(module.HideCorrections(Doc()), 0);
        ASSERT_EQ(receiver.OnDocumentSaved(Doc()), 0);
        EXPECT_TRUE(DrawnOf(kOwnCircle).empty()) << "hidden marks stay hidden";

        // The whole list of alerts is compared, so a second warning from the same call would fail
        // too. With a job pending the call still returns 0 but adds nothing.
        ASSERT_EQ(receiver.WarnOfUnfinished(), 0);
        EXPECT_EQ(g_alerts, std::vector<std::u16string>{ModCorrMsgEventReceiver::kUnfinished});
        batch.jobs = 1;
        ASSERT_EQ(receiver.WarnOfUnfinished(), 0);
        EXPECT_EQ(g_alerts.size(), 1u) << "no warning while printing runs";
    }
    g_modules = nullptr;
}

// The printed list: heading and three paragraphs per correction, threaded over further pages,
// spooled as PDF by the headless printer once the print dialog is answered.
TEST_F(CorrectionMarksHostTest, ThePrintedListHoldsEachCorrectionOverAsManyPagesAsItNeedsAndCancelPrintsNothing) {
    // PrintCorrectionList makes a document of its own, fills it, threads it over further pages,
    // prints it and closes it. The steps below take its ways out in turn: frame refused, dialog
    // cancelled, printed without and with done corrections, further page refused, and text that a
    // new page does not take up. The count of open documents is checked each time.
    ASSERT_NO_FATAL_FAILURE(MakeFlyer());
    testsupport::GlobalTextApp app(factory);
    // The flyer's catalogue, as an opened document has it loaded.
    Catalog *catalog = nullptr;
    ASSERT_EQ(ClientCatalogMgr(factory).LoadCatalog(katKeyObj(K::kCatalog), &catalog), 0) << log.All();
    ASSERT_NE(catalog, nullptr);
    CorrectionMgr corrections(factory);
    korData row = corrections.GetCorrection(korKeyObj(kCircle, 0))->GetData();
    // A long description, so that the list runs over the first page.
    std::u16string description = u"Price of the pears";
    // From 18 characters in steps of 15 the loop ends at 1908, below the 2000 characters that a
    // description keeps.
    while (description.size() < 1900)
        description += u" and the apples";
    row.korinfc = ZTWString(description.c_str(), static_cast<int32_t>(description.size()));
    row.korbezc = ZTWString(u"Pears");
    ASSERT_EQ(corrections.UpdateCorrection(korKeyObj(kCircle, 0), row), 0);
    // These two descriptions skip the first 9 characters and so begin with the word the; the one
    // beginning with Price is therefore expected once in the printed list. Three of the twelve
    // corrections have a description, which leaves 9 without one, or 8 when the done correction is
    // left out.
    for (const int32_t key : {kRectangle, kNumbered}) {
        korData other = corrections.GetCorrection(korKeyObj(key, 0))->GetData();
        other.korinfc = ZTWString(description.c_str() + 9, static_cast<int32_t>(description.size() - 9));
        ASSERT_EQ(corrections.UpdateCorrection(korKeyObj(key, 0), other), 0);
    }
    korData done = corrections.GetCorrection(korKeyObj(kOthersRectangle, 0))->GetData();
    done.korbnec = ZTWString(u"OTHER");
    ASSERT_EQ(corrections.UpdateCorrection(korKeyObj(kOthersRectangle, 0), done), 0);
    char folder[] = "/tmp/corr-spool-XXXXXX";
    // mkdtemp writes the unique name over the X's, so folder has to be a modifiable array. The
    // folder is new and empty, so spooled counts the files of this test alone.
    ASSERT_NE(mkdtemp(folder), nullptr);
    hostsim::HostPrint::SetSpoolFolder(folder);
    ModCorr module(factory);
    const int32_t documents = IxDocUtils::GetDocCount();
    // Sorted by name, since a directory iterator promises no order. back() is used below as the
    // file printed last, which holds as long as the spool's file names ascend.
    const auto spooled = [&] {
        std::vector<std::string> files;
        for (const auto &entry : std::filesystem::directory_iterator(folder))
            files.push_back(entry.path().string());
        std::sort(files.begin(), files.end());
        return files;
    };
    const auto count = [](const std::string &text, const std::string &part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    };

    // Placing the list's frame fails after the list document was made: the error comes back, no
    // print dialog is shown, and the list document stays open with what it holds.
    {
        // A copy of the current routines with one replaced, installed for this block; the prints
        // after it work with the former ones again. The list document stays open on this way out,
        // so the test closes it itself to bring the count back for the later checks.
        IxLayObjUtilsHost failing = IxLayObjUtilsHostSlot.Get();
        failing.putLayObj = [](const IxUIDRef &, const IxLayObj &, int32_t, int32_t, const ZTRealPoint &,
                               const IxUIDRefList *, IxUIDRefList &) -> int32_t { return IxErr::LOCKED_LAYER; };
        testsupport::ScopedSlot<IxLayObjUtilsHost> refusing{IxLayObjUtilsHostSlot, failing};
        IxUIDRef before;
        ASSERT_NE(IxDocUtils::GetFrontDocument(before), 0);
        EXPECT_EQ(module.PrintCorrectionList(Doc(), 0), IxErr::LOCKED_LAYER);
        EXPECT_EQ(hostsim::HostPrint::PrintDialogsShown(), 0u);
        ASSERT_EQ(IxDocUtils::GetDocCount(), documents + 1) << "the list document is left open";
        IxUIDRef left;
        ASSERT_NE(IxDocUtils::GetFrontDocument(left), 0);
        ASSERT_FALSE(left == before) << "the list document in front";
        ASSERT_EQ(IxDocUtils::CloseDocument(left), 0);
        ASSERT_EQ(IxDocUtils::GetDocCount(), documents);
    }

    // Cancelled: nothing printed, the list document closed all the same.
    hostsim::HostPrint::QueuePrintDialogAnswer(false);
    EXPECT_EQ(module.PrintCorrectionList(Doc(), 0), 0) << log.All();
    EXPECT_EQ(hostsim::HostPrint::PrintDialogsShown(), 1u);
    EXPECT_TRUE(spooled().empty());
    EXPECT_EQ(IxDocUtils::GetDocCount(), documents);

    for (const int32_t withDone : {0, 1}) {
        SCOPED_TRACE(withDone);
        hostsim::HostPrint::QueuePrintDialogAnswer(true);
        ASSERT_EQ(module.PrintCorrectionList(Doc(), withDone), 0) << log.All();
        EXPECT_EQ(IxDocUtils::GetDocCount(), documents) << "the list document is closed";
        ASSERT_EQ(spooled().size(), size_t(withDone + 1));
        const std::string pdf = spooled().back();
        // pdftotext ends each page with a form feed, by which the pages are counted further down.
        // The expected numbers follow from SetUp's twelve rows, or eleven without
        // kOthersRectangle.
        const std::string text = testsupport::CommandOutput("pdftotext -enc UTF-8 '" + pdf + "' - 2>/dev/null");
        EXPECT_EQ(count(text, "Correction mark list of a document"), 1u) << text;
        // Twelve corrections, one of them done by another user.
        EXPECT_EQ(count(text, "Creator: "), withDone ? 12u : 11u) << text;
        EXPECT_EQ(count(text, "Description: "), withDone ? 12u : 11u);
        EXPECT_EQ(count(text, "Processed by: "), withDone ? 1u : 0u);
        EXPECT_EQ(count(text, "Description: Price of the pears and the apples"), 1u) << text;
        EXPECT_NE(text.find("Processed: None."), std::string::npos);
        EXPECT_EQ(count(text, "Description: <none>."), withDone ? 9u : 8u);
        EXPECT_NE(text.find("01, Normal correction mark, Global: Pears."), std::string::npos) << text;
        EXPECT_EQ(text.find("Processed by: OTHER, at: ") != std::string::npos, withDone == 1);
        // The story is threaded: more than the first page, every page of the document printed.
        const size_t pages = count(text, "\f");
        EXPECT_GT(pages, 1u) << text;
        EXPECT_EQ(hostsim::HostPrintCommands::Runs().back().job.pages, pages);
    }
    EXPECT_EQ(hostsim::HostPrint::PrintDialogsShown(), 3u);

    // A further page cannot be inserted: no page is added, and the list is printed all the same
    // on the page it has and closed.
    {
        // Unlike the refused frame above, a refused page is not passed on as an error: the call
        // returns 0, and the document is printed with its 1 page and closed.
        IxPagesFacadeHost refusing = IxPagesFacadeSlot.Get();
        refusing.IxPageUtils_InsertPages = [](const IxUIDRef &, const IxUIDRef &, int32_t,
                                              const IxUIDRef &) -> int32_t { return IxErr::LOCKED_LAYER; };
        testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, refusing};
        hostsim::HostPrint::QueuePrintDialogAnswer(true);
        EXPECT_EQ(module.PrintCorrectionList(Doc(), 0), 0) << log.All();
        EXPECT_EQ(hostsim::HostPrint::PrintDialogsShown(), 4u);
        EXPECT_EQ(IxDocUtils::GetDocCount(), documents) << "the list document is closed";
        ASSERT_EQ(spooled().size(), 3u);
        EXPECT_EQ(hostsim::HostPrintCommands::Runs().back().job.pages, 1u);
    }

    // Text that a new page takes none of (the host reports the same first overset character on
    // every frame): one page is added, then the list is printed rather than growing for ever.
    {
        // The replaced check reports overset text from character 5 whatever has been added.
        // Growing for as long as text is overset would not end, so the position has to be compared
        // with the one before the page was added. One page added to the first makes the 2 expected
        // below.
        IxTextFacadeHost stuck = IxTextFacadeSlot.Get();
        stuck.IxTextUtils_GetOverflowState = [](const IxUIDRef &, int32_t *firstOverset) -> int32_t {
            if (firstOverset)
                *firstOverset = 5;
            return 1;
        };
        testsupport::ScopedSlot<IxTextFacadeHost> overset{IxTextFacadeSlot, stuck};
        hostsim::HostPrint::QueuePrintDialogAnswer(true);
        EXPECT_EQ(module.PrintCorrectionList(Doc(), 0), 0) << log.All();
        EXPECT_EQ(hostsim::HostPrint::PrintDialogsShown(), 5u);
        EXPECT_EQ(hostsim::HostPrintCommands::Runs().back().job.pages, 2u);
        EXPECT_EQ(IxDocUtils::GetDocCount(), documents);
    }
    // The spool folder is unset before it is deleted, so that a later print does not go to a
    // folder that is gone.
    hostsim::HostPrint::SetSpoolFolder({});
    std::filesystem::remove_all(folder);
}

} // namespace correction_marks_host_test

// Overlay frames in a host document of the weekly flyer: found by their records, placed, measured
// back, selected and removed by the frame commands through the command path, switched by the
// mobile publishing module, and made from a frame drawn with the overlay tool through the overlay
// dialog.
#include "app/core/MessageIds.h"
#include "managers/sql/VeskNGErrors.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModBatch.h"
#include "app/contracts/IModDoku.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/lovData.h"
#include "datamodel/proData.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/OverlaySlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutFacadeHost.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "managers/objects/Document.h"
#include "managers/objects/OverlayLink.h"
#include "managers/objects/Catalog.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "datamodel/katData.h"
#include "managers/objects/MultyMediaLink.h"
#include "managers/objects/MultyMediaLinkSelector.h"
#include "datamodel/mlkData.h"
#include <tuple>
#include "managers/objects/OverlayLinkSelector.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/impl/IElementMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/MultyMediaLinkMgr.h"
#include "modules/mobileui/DlgEditOverlayLink.h"
#include "modules/mobile/export/DocOverlayLink.h"
#include "modules/mobileui/MobileTreeCtrlData.h"
#include "modules/mobileui/MobileTreeCtrlLoader.h"
#include "tests/base/io/file/MemoryTree.h"
#include "modules/mobileui/MobileUIViews.h"
#include "modules/mobileui/PalMobile.h"
#include "app/core/KeyArrMessage.h"
#include "app/core/DataSetArrMessage.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "base/core/misc/ZTRealPoint.h"
#include "modules/mobileui/MultyMediaLinksImageListData.h"
#include "modules/compui/CompImageListData.h"
#include "modules/compui/ModCompUI.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxTreeCtrl.h"
#include "app/core/KeyMessage.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "tests/support/BatchModuleDouble.h"
#include "tests/support/TempFolder.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxPalleteUtils.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include <memory>
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/value/LBObjArr.h"
#include "db/LongKeyObj.h"
#include "modules/mobileui/ModMobileMsgEventReceiverUI.h"
#include "modules/mobileui/ModMobileToolEventReceiver.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxToolEventManager.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/mobileui/ModMobileUI.h"
#include "modules/mobile/export/OverlayCommands.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/domain/CentralValues.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/CompModuleDouble.h"
#include "app/contracts/IModPictUI.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "tests/support/DemoSession.h"
#include "tests/support/DokuModuleDouble.h"
#include "tests/support/PictUIModuleDouble.h"
#include "tests/support/PictModuleDouble.h"
#include "modules/pictures/ZTPict2.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "host/document/documents/output/InExportUtils.h"
#include "host/ui/snapshots/InSnapShotRoutines.h"
#include "ix/core/IxExportUtils.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/objects/DocVarFile.h"
#include "modules/mobile/ReadMobileFiles.h"
#include "modules/mobile/export/MobileExporter.h"
#include "tests/support/TestText.h"
#include "tests/support/TestPdf.h"
#include "datamodel/komData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/impl/IComponentMgr.h"
#include "tests/support/WindowsPath.h"
#include <Magick++.h>
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace overlay_frames_host_test {

using uitesthooks::kCancel;
using uitesthooks::kOk;
using K = demosession::WeeklyFlyerKeys;

// Two elements of the weekly flyer. SetUp registers both with the element manager, so a test can
// give one of them links and use the other as the element that must stay untouched or that has
// none yet.
constexpr int32_t kElement = 18901000;
constexpr int32_t kOtherElement = 18901011;

// The flyer that TheFront reports. It is read at the time of the call, so the routines can be put
// in place once; SetUp sets it right before that, and TearDown clears it after the routines have
// been taken out again.
Document *g_front = nullptr;
// Ignores both arguments and answers with the same flyer whichever host document is asked about.
// That is why a test can make a second host document, as the content export does, and still reach
// the flyer's data through it.
Document *TheFront(DataModelFactory *, const IxUIDRef &) {
    return g_front;
}
// Copies the routines that are in the slot at the moment and exchanges the two look-ups of a
// document's database object, so the remaining routines keep working as before. It has to run
// before the slot is overwritten, which holds in SetUp because the argument is evaluated first.
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines = FrontDocumentRoutinesSlot.Get();
    routines.getDocDbContext = TheFront;
    routines.getDocDbContextByDokSlug = TheFront;
    return routines;
}

// The host's selection with a tool box of this test's own: this host has no tool box.
int16_t g_tool = 0;
// Both functions work on g_tool: a switch stores the wanted kind and returns it, the query reads
// it back. Tests use this to see whether a command changed the tool at all, since SetUp sets 0 and
// a selection of frames leaves 1.
IxLayoutFacadeHost ToolBoxLayout() {
    IxLayoutFacadeHost host = InLayoutFacadeRoutines();
    host.IxLayoutUtils_GetActiveToolKinds = [] { return g_tool; };
    host.IxLayoutUtils_SwitchTool = [](int16_t wanted) { return g_tool = wanted; };
    return host;
}

// An empty ZTWString may hand out a null pointer, and a u16string must not be built from one, so
// the empty literal takes its place. The length comes from the string itself and not from a search
// for a terminator.
std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText() ? text.GetText() : u"", static_cast<size_t>(text.GetLength()));
}

// One frame as the document holds it: the page (0 the first), its place on it and its size.
struct Placed {
    size_t page;
    double x, y, w, h;
};

// Common ground of the overlay tests: an editor session with the weekly flyer opened, a host
// document of three pages that carries the flyer's slug, and scoped slots that lead the ix layer
// to the simulated host. The helpers translate between page coordinates and the pasteboard, store
// links, run commands and read the frames back.
class OverlayFramesHostTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // The flyer has to be open before g_front and the routines are set, because the managers
        // reached from there work on its data. The no-fatal-failure wrapper stops SetUp if a fatal
        // assertion fails inside the helper.
        ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));
        g_front = flyer;
        front.emplace(FrontDocumentRoutinesSlot, Routines());
        g_tool = 0;
        // The texts are loaded before the handler is published, so nobody who asks for a text in
        // between meets an empty one. Several tests compare such texts, for example the names of
        // the tree's categories.
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTSetApplicationTextHandler(&texts);
        // A flyer of three pages.
        doc = ui.host.NewDocument("flyer");
        ASSERT_NE(doc, nullptr);
        UID spread = ui.host.Spreads(doc).at(0);
        ASSERT_TRUE(ui.host.AddPages(doc, spread, 1, 2));
        // Collected spread by spread, so an index into pages counts pages in document order. The
        // page offsets of links are compared with these indexes, for example pages.size() - 1 for
        // a link whose offset runs past the end.
        for (UID s : ui.host.Spreads(doc))
            for (UID p : ui.host.Pages(doc, s))
                pages.push_back(p);
        ASSERT_GE(pages.size(), 2u);
        layer = ui.host.LayerOf(doc);
        // Writes the flyer's document, file and variant keys into the host document's root. From
        // then on the host document is recognised as a database document by this record.
        DokSlug slug(K::kDok, K::kDva, K::kDvf, K::kVariant, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
        // The flyer's elements as its open loads them.
        ZTUnknown *registered = factory->GetManager(IElementMgr::kInterfaceId);
        ASSERT_NE(registered, nullptr);
        // The reference obtained from GetManager is given back at once while the pointer is used
        // further on. This relies on the factory keeping its managers registered as long as it
        // lives.
        registered->Release();
        auto *elements = dynamic_cast<ElementMgrImpl *>(registered);
        ASSERT_NE(elements, nullptr);
        // The rows are read from the database and registered by hand in the flyer's variant.
        // Commands that place or measure frames need the element to find out on which page its
        // links start.
        for (int32_t element : {kElement, kOtherElement}) {
            proData row;
            ASSERT_EQ(ClientProMgr(ObjectModel()).LoadByKey(proKeyObj(element, K::kVariant), row), 0) << log.All();
            ASSERT_EQ(elements->RegisterElement(row), 0);
        }
    }
    // Works backwards through SetUp: first the text handler lets go of the fixture's member, then
    // the front routines are restored, then the pointer they read is cleared, and the session goes
    // last because the flyer belongs to it.
    void TearDown() override {
        ZTSetApplicationTextHandler(nullptr);
        front.reset();
        g_front = nullptr;
        EditorSession::TearDown();
    }

    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // Bounds on the pasteboard, where pages lie beside one another, and not within the page.
    // Subtracting the corner of these bounds gives a place on the page; an index beyond the last
    // page throws from at().
    PMRect PageBounds(size_t page) const { return hostsim::HostLayout::GetPasteboardBounds(doc, pages.at(page)); }
    // A frame at (x, y) of the page, w x h.
    UID FrameOn(size_t page, double x, double y, double w, double h) {
        // Shifts the place by the page's corner on the pasteboard. Frames() subtracts the same
        // corner, so a frame made at (10, 10) of page 1 reads back as x 10 and y 10 there.
        const PMRect on = PageBounds(page);
        return ui.host.Frame(doc, layer, PMRect(on.Left() + x, on.Top() + y, on.Left() + x + w, on.Top() + y + h));
    }
    // A stored link of the element: place and size in points, the page offset.
    int32_t Link(int32_t element, double x, double y, double w, double h, int16_t page = 0, int16_t type = 170,
                 const char16_t *name = u"Overlay") {
        // The variant key stays 0, which makes the link one for all variants, and lovobjkeyi
        // repeats the element as the link's target. The place is counted from the page and the
        // page from the element's first one, so page 1 means one page after the element's.
        lovData row;
        row.lovprokeyi = element;
        row.lovkavkeyi = 0;
        row.lovtyps = type;
        row.lovobjkeyi = element;
        row.lovbezc = ZTWString(name);
        row.lovsnrs = page;
        row.lovpoxi = DoubleToFixed(x);
        row.lovpoyi = DoubleToFixed(y);
        row.lovwidi = DoubleToFixed(w);
        row.lovheii = DoubleToFixed(h);
        lovKeyObj key;
        // EXPECT and not ASSERT, because a fatal assertion cannot stand in a function that returns
        // a value. A failed insertion is reported and the function goes on to return what the key
        // then holds.
        EXPECT_EQ(MultyMediaLinkMgr(factory).CreateOverlayLink(row, &key), 0) << log.All();
        return key.lovkeyi;
    }
    static ZTObjArr Keys(std::initializer_list<int32_t> keys) {
        ZTObjArr out;
        for (int32_t key : keys)
            EXPECT_EQ(out.Add(lovKeyObj(key)), 0);
        return out;
    }
    template <class Command> int32_t Run(Command *command, std::initializer_list<int32_t> keys = {}) {
        // Decided when the template is compiled: a command type with SetKeys gets the list, even
        // an empty one, and for a type without it the keys are dropped. One helper thus serves
        // commands for chosen links and those for the whole document.
        if constexpr (requires { command->SetKeys(ZTObjArr()); })
            EXPECT_EQ(command->SetKeys(Keys(keys)), 0);
        // The target has to be set before the command is processed. The pointer is neither used
        // nor deleted here after that, so a caller that wants to run the same command twice makes
        // a second one, as the test of automatic overlays does.
        command->SetTarget(Doc());
        return IxCmdUtils::ProcessCommand(Doc(), command, 1);
    }
    // The overlay frames of the document by link key.
    std::map<int32_t, std::vector<Placed>> Frames() {
        // Reads the state from the document and not from the links: the scan collects the frames
        // by their records, and the loop turns each into a place on a page. Tests can therefore
        // compare what was stored with what actually lies on the page.
        ZTObjHashTable table;
        EXPECT_EQ(ScanDocOverlayLinks(Doc(), table), 0);
        std::map<int32_t, std::vector<Placed>> out;
        for (ZTObject *o = table.FirstEntry(); o; o = table.NextEntry())
            if (auto *link = dynamic_cast<DocOverlayLink *>(o))
                for (int32_t i = 0; i < link->items.GetCount(); ++i) {
                    // The items are references of the ix layer, so each is converted to the host's
                    // UID before its bounds can be asked for.
                    const PMRect at =
                        hostsim::HostLayout::GetPasteboardBounds(doc, IxUIDRefToUIDRef(*link->items.GetAt(i)).GetUID());
                    // Starts at zero, and page, x and y are filled when a page encloses the frame.
                    // A frame that sticks out of its page or lies beside it therefore reads as
                    // page 0 at 0, 0, with its true width and height.
                    Placed p{};
                    for (size_t n = 0; n < pages.size(); ++n) {
                        const PMRect on = PageBounds(n);
                        // The frame has to lie within the page on all four sides. The tolerance of
                        // 0.01 pt lets a frame that sits exactly on the page's edge pass in spite
                        // of rounding from fixed point.
                        if (at.Left() >= on.Left() - 0.01 && at.Right() <= on.Right() + 0.01 &&
                            at.Top() >= on.Top() - 0.01 && at.Bottom() <= on.Bottom() + 0.01) {
                            p.page = n;
                            p.x = at.Left() - on.Left();
                            p.y = at.Top() - on.Top();
                        }
                    }
                    p.w = at.Width();
                    p.h = at.Height();
                    // A list per key, so that a link whose frame was placed twice shows up with
                    // two entries and does not hide the doubled frame.
                    out[link->overlayKey].push_back(p);
                }
        return out;
    }
    UID OnlyFrameOf(int32_t key) {
        DocOverlayLink found;
        // Gives kInvalidUID both when the key has no frame and when it has more than one. A test
        // that goes on with the result thus also asserts that the frame is unique.
        if (!FindDocOverlayLink(Doc(), lovKeyObj(key), found) || found.items.GetCount() != 1)
            return kInvalidUID;
        return IxUIDRefToUIDRef(*found.items.GetAt(0)).GetUID();
    }
    const lovData *Row(int32_t key) {
        // Null when the manager has no link of that key. Otherwise the pointer leads to the data
        // inside the link and is no copy, so the tests read the row after the command whose effect
        // they check.
        const OverlayLink *link = MultyMediaLinkMgr(factory).GetOverlayLink(lovKeyObj(key));
        return link ? &link->GetData() : nullptr;
    }
    // The keys of the element's links that are not marked deleted.
    std::vector<int32_t> LinksOf(int32_t element) {
        ZTObjArr elements, keys;
        EXPECT_EQ(elements.Add(proKeyObj(element, K::kVariant)), 0);
        // The selector is left at its default, which passes over links marked deleted. The tests
        // take back() of the result as the link made last, so they also depend on new keys being
        // listed at the end.
        EXPECT_EQ(MultyMediaLinkMgr(factory).SelectOverlayLinks(OverlayLinkSelector(elements), keys, 0), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(static_cast<const lovKeyObj *>(keys.GetAt(i))->lovkeyi);
        return out;
    }
    bool Exists(UID uid) {
        // Looks at the direct children of the fixture's layer, so a frame that sits inside another
        // item would be reported as gone.
        for (UID child : hostsim::HostLayout::GetChildren(doc, layer))
            if (child == uid)
                return true;
        return false;
    }

    // Declared ahead of the slots, and members are destroyed in reverse order: the slots are
    // restored while the host still exists.
    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{MobileUIViewResources()}};
    // An optional, unlike the slots below, because its content is built in SetUp and has to be
    // taken out again in TearDown before the session that owns the flyer ends.
    std::optional<testsupport::ScopedSlot<FrontDocumentRoutines>> front;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxProcessCommandFn> process{IxProcessCommandSlot, IxCmdUtilsHostProcess};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pageFacades{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, ToolBoxLayout};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    AppTxtHand texts;
    Document *flyer = nullptr;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
    // Filled in SetUp. The export test replaces doc, layer and pages together by those of a second
    // document, since the helpers read all three.
    std::vector<UID> pages;
};

TEST_F(OverlayFramesHostTest, AScanCollectsTheFramesOfEachLinkAndFindsOneLinkByItsKey) {
    // Frames a and b lie on different pages and get the same link key with different elements and
    // types, so that the scan has something to merge; c has a key of its own, and zero a record
    // whose key is 0.
    const UID a = FrameOn(0, 10, 10, 20, 20), b = FrameOn(1, 10, 10, 20, 20), c = FrameOn(0, 50, 50, 20, 20),
              zero = FrameOn(0, 90, 90, 20, 20);
    FrameOn(0, 130, 130, 20, 20); // no record: not an overlay frame
    // The arguments are link key, element, a 0 and type. The second record deliberately
    // contradicts the first in element and type.
    OverlaySlug first(501, kElement, 0, 170), second(501, kOtherElement, 0, 150), other(502, kElement, 0, 170),
        none(0, kElement, 0, 170);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(a), first), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(b), second), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(c), other), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(zero), none), 0);

    ZTObjHashTable table;
    ASSERT_EQ(ScanDocOverlayLinks(Doc(), table), 0);
    // The entry of 501 holds a and b but takes element and type from a, the frame met first. Code
    // that reads elementKey of an entry therefore sees one element even if its frames name
    // several.
    const auto *twice = dynamic_cast<const DocOverlayLink *>(table.Find(lovKeyObj(501)));
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->items.GetCount(), 2) << "both frames of the key in one entry";
    EXPECT_EQ(twice->elementKey, kElement) << "the first frame decides";
    EXPECT_EQ(twice->type, 170);
    EXPECT_NE(table.Find(lovKeyObj(502)), nullptr);
    EXPECT_NE(table.Find(lovKeyObj(0)), nullptr) << "a record with key 0 is collected under 0";

    // Runs the scanner directly on the table that is already filled, now with type 150. Entry 501
    // then holds frame b alone and 502 is gone, so a scan starts the table afresh and does not add
    // to it.
    OverlayLinkScaner byType(&table, 0, 0, 150);
    ASSERT_EQ(IxBoxScaner::Scan(byType, Doc(), 0, 0x7FFFFFFF, 0, 0, 1, 1, 0), 0);
    ASSERT_NE(table.Find(lovKeyObj(501)), nullptr);
    EXPECT_EQ(dynamic_cast<const DocOverlayLink *>(table.Find(lovKeyObj(501)))->items.GetCount(), 1);
    EXPECT_EQ(table.Find(lovKeyObj(502)), nullptr) << "filtered by type";

    // Both out objects start as 7, 8, 9. On a hit the values are overwritten, here with 502; on a
    // miss they stay, so a caller has to go by the return value and not by the object.
    DocOverlayLink found(7, 8, 9);
    EXPECT_TRUE(FindDocOverlayLink(Doc(), lovKeyObj(502), found));
    EXPECT_EQ(found.overlayKey, 502);
    ASSERT_EQ(found.items.GetCount(), 1);
    EXPECT_EQ(IxUIDRefToUIDRef(*found.items.GetAt(0)).GetUID(), c);
    DocOverlayLink kept(7, 8, 9);
    EXPECT_FALSE(FindDocOverlayLink(Doc(), lovKeyObj(503), kept));
    EXPECT_EQ(kept.elementKey, 7) << "a key without frames leaves the out object alone";
    EXPECT_EQ(kept.overlayKey, 8);
}

TEST_F(OverlayFramesHostTest, PlacedFramesSitOnTheElementsPageAndAreMeasuredBackIntoTheirLinks) {
    // Three offsets: 0 puts the frame on the element's page, while 7 and -4 point outside the
    // three pages and are drawn back to the last and the first page.
    const int32_t onPage = Link(kElement, 10, 20, 100, 50);
    const int32_t pastLast = Link(kElement, 5, 5, 30, 30, 7);
    const int32_t beforeFirst = Link(kElement, 5, 5, 30, 30, -4);
    ASSERT_NE(onPage, 0);
    // 999999 belongs to no link. The command still returns 0 and places the other three, so one
    // stale key in the list does not stop the rest.
    ASSERT_EQ(Run(new CmdPutOverlayIntoDoc(factory), {onPage, pastLast, beforeFirst, 999999}), 0) << log.All();
    auto frames = Frames();
    ASSERT_EQ(frames.size(), 3u) << "a key without a link is skipped";
    ASSERT_EQ(frames[onPage].size(), 1u);
    const Placed p = frames[onPage][0];
    EXPECT_EQ(p.page, 0u) << "the element's page";
    EXPECT_NEAR(p.x, 10, 0.01);
    EXPECT_NEAR(p.y, 20, 0.01);
    EXPECT_NEAR(p.w, 100, 0.01);
    EXPECT_NEAR(p.h, 50, 0.01);
    {
        ZTWString name;
        int16_t none = 0;
        double tint = 0;
        // The last argument chooses what is asked: 1 gives the stroke's colour and 2 the fill's.
        // GetColor is called on the frame just placed, so this checks what the command wrote and
        // not a setting.
        ASSERT_EQ(IxLayObjUtils::GetColor(H(OnlyFrameOf(onPage)), name, none, tint, 1), 0);
        EXPECT_EQ(U(name), u"C=100 M=0 Y=0 K=0") << "the cyan stroke";
        ASSERT_EQ(IxLayObjUtils::GetColor(H(OnlyFrameOf(onPage)), name, none, tint, 2), 0);
        EXPECT_EQ(U(name), u"None") << "no fill";
    }
    EXPECT_EQ(frames[pastLast].at(0).page, pages.size() - 1) << "an offset past the last page: the last page";
    EXPECT_EQ(frames[beforeFirst].at(0).page, 0u) << "before the first page: the first";

    // The host's undo takes the placement back; placing again leaves one frame.
    ASSERT_TRUE(ui.host.Undo(doc));
    EXPECT_TRUE(Frames().empty()) << "one undo step for the command";
    ASSERT_EQ(Run(new CmdPutOverlayIntoDoc(factory), {onPage, pastLast, beforeFirst}), 0);
    // Places one link again while its frame is there. The count of one below shows that placing
    // starts by removing the link's earlier frame.
    ASSERT_EQ(Run(new CmdPutOverlayIntoDoc(factory), {onPage}), 0);
    EXPECT_EQ(Frames()[onPage].size(), 1u) << "the old frame goes before the new one is placed";

    // An unchanged frame leaves its link unmodified; a moved one is written back, to its new page.
    MultyMediaLinkMgr links(factory);
    // The state is remembered and compared instead of being checked against a number, because a
    // link just created already has a state of its own. What counts is that saving an unmoved
    // frame leaves it as it is and saving a moved one changes it.
    const int32_t before = links.GetOverlayLink(lovKeyObj(onPage))->GetState();
    ASSERT_EQ(Run(new CmdSaveAllOverlay(factory)), 0) << log.All();
    EXPECT_EQ(links.GetOverlayLink(lovKeyObj(onPage))->GetState(), before) << "an unchanged frame changes nothing";
    const UID frame = OnlyFrameOf(onPage);
    ASSERT_NE(frame, kInvalidUID);
    const PMRect second = PageBounds(1);
    // The place given to MoveTo counts from the first page's corner here, so the distance between
    // the two pages is added to 30. Measured back on page 1 this gives x 30 and y 40.
    ASSERT_EQ(IxLayObjUtils::MoveTo(H(frame), second.Left() - PageBounds(0).Left() + 30, 40), 0);
    ASSERT_EQ(Run(new CmdSaveAllOverlay(factory)), 0) << log.All();
    const lovData *row = Row(onPage);
    ASSERT_NE(row, nullptr);
    // Both place and page have to change: the frame went from (10, 20) on page 0 to (30, 40) on
    // page 1, while 100 x 50 stays. With the offset left at 0 the frame would come back on the
    // wrong page the next time.
    EXPECT_NEAR(FixedToDouble(row->lovpoxi), 30, 0.01);
    EXPECT_NEAR(FixedToDouble(row->lovpoyi), 40, 0.01);
    EXPECT_NEAR(FixedToDouble(row->lovwidi), 100, 0.01);
    EXPECT_NEAR(FixedToDouble(row->lovheii), 50, 0.01);
    EXPECT_EQ(row->lovsnrs, 1) << "one page after the element's";
    EXPECT_NE(links.GetOverlayLink(lovKeyObj(onPage))->GetState(), before);

    // Select takes the frames of the links asked for, with the selection tool.
    ASSERT_EQ(Run(new CmdSelectOverlay(factory), {onPage}), 0);
    EXPECT_EQ(g_tool, 1);
    EXPECT_EQ(testsupport::HostDriver::SelectedItems(doc), std::vector<UID>{frame});

    // Delete takes the frames of the keys; delete all the rest.
    ASSERT_EQ(Run(new CmdDeleteOverlayFromDoc(factory), {onPage}), 0);
    frames = Frames();
    EXPECT_EQ(frames.count(onPage), 0u);
    // The frames of pastLast and beforeFirst are left, so the command kept to the key it was
    // given. The next command takes no keys and clears those two as well.
    EXPECT_EQ(frames.size(), 2u);
    ASSERT_EQ(Run(new CmdDeleteAllOverlayFromDoc), 0);
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(Run(new CmdDeleteAllOverlayFromDoc), 0) << "a document without frames";
}

TEST_F(OverlayFramesHostTest, TheModuleShowsHidesAndDeletesTheFramesOfTheDocumentsLinks) {
    const int32_t first = Link(kElement, 10, 20, 100, 50);
    const int32_t second = Link(kOtherElement, 200, 20, 40, 40);
    // The switch is off at first. Showing still places the frames, and the second call must not
    // add another set.
    ModMobileUI module(factory);
    module.showOverlayLinks = 0;
    ASSERT_EQ(module.ShowOverlayBoxes(Doc()), 0) << log.All();
    auto frames = Frames();
    EXPECT_EQ(frames.count(first), 1u);
    EXPECT_EQ(frames.count(second), 1u);
    ASSERT_EQ(module.ShowOverlayBoxes(Doc()), 0);
    EXPECT_EQ(Frames()[first].size(), 1u) << "shown twice: placed once";

    // Hiding measures the moved frame into its link before every frame goes.
    ASSERT_EQ(IxLayObjUtils::MoveTo(H(OnlyFrameOf(first)), 60, 70), 0);
    ASSERT_EQ(module.HideOverlayBoxes(Doc()), 0) << log.All();
    EXPECT_TRUE(Frames().empty());
    EXPECT_NEAR(FixedToDouble(Row(first)->lovpoxi), 60, 0.01);
    EXPECT_NEAR(FixedToDouble(Row(first)->lovpoyi), 70, 0.01);
    // The call succeeds without doing anything: g_tool keeps the 0 from SetUp, so not even the
    // tool was switched.
    EXPECT_EQ(module.SelectOverlayBoxes(Doc(), Keys({first})), 0) << "hidden: nothing to select";
    EXPECT_EQ(g_tool, 0);

    // Deleting while shown takes the frame and marks the link deleted; the document is changed.
    ASSERT_EQ(module.ShowOverlayBoxes(Doc()), 0);
    // Cleared first because placing the frames may have marked the document already. The mark
    // found below can then be put down to the deletion.
    IxDocUtils::SetModified(Doc(), 0);
    ASSERT_EQ(module.DeleteOverlayLinks(Doc(), Keys({second})), 0) << log.All();
    EXPECT_EQ(Frames().count(second), 0u);
    EXPECT_EQ(Frames().count(first), 1u);
    EXPECT_TRUE(IxDocUtils::IsModified(Doc()));
    ZTObjArr shown, all;
    ZTObjArr elements;
    ASSERT_EQ(elements.Add(proKeyObj(kOtherElement, K::kVariant)), 0);
    // Two selectors for the same element, differing in includeDeleted. One finds nothing and the
    // other one link: the row is marked and kept, and goes from the database when the document is
    // saved or not at all.
    OverlayLinkSelector live(elements), any(elements);
    any.includeDeleted = 1;
    ASSERT_EQ(MultyMediaLinkMgr(factory).SelectOverlayLinks(live, shown, 0), 0);
    ASSERT_EQ(MultyMediaLinkMgr(factory).SelectOverlayLinks(any, all, 0), 0);
    EXPECT_EQ(shown.GetCount(), 0) << "marked deleted";
    EXPECT_EQ(all.GetCount(), 1);

    // The save measures the moved frame into its link and takes every frame out.
    ASSERT_EQ(IxLayObjUtils::MoveTo(H(OnlyFrameOf(first)), 15, 25), 0);
    ASSERT_EQ(module.StoreOverlaysForSave(Doc()), 0) << log.All();
    EXPECT_TRUE(Frames().empty()) << "stored documents carry no overlay frames";
    EXPECT_NEAR(FixedToDouble(Row(first)->lovpoxi), 15, 0.01);
    EXPECT_NEAR(FixedToDouble(Row(first)->lovpoyi), 25, 0.01);
}

// The answer that the alert hook gives next. It is a global because the hook is a plain function;
// SetUp sets it back to Yes, so a No of one test does not reach the following one.
int16_t g_answer = IxAlertYes;
std::vector<std::u16string> g_questions;
// Takes the place of the alert box: notes the question and returns the prepared answer at once, so
// a module that asks does not wait for a user. Title and buttons are ignored.
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_questions.push_back(U(text));
    return g_answer;
}

// The element's multimedia links of one type, each as (image, number, deleted), in their order.
class MultimediaLinksHostTest : public OverlayFramesHostTest {
protected:
    void SetUp() override {
        OverlayFramesHostTest::SetUp();
        // Questions and answer outlive the fixture, being globals, and would otherwise carry over
        // from the test before.
        g_questions.clear();
        g_answer = IxAlertYes;
    }
    // Stores a link for all variants (key 0) with a number chosen by the test, so a test can leave
    // gaps that the module then has to close.
    void Add(int16_t type, int32_t image, int16_t number) {
        mlkData row;
        row.mlkprokeyi = kElement;
        row.mlkkavkeyi = 0;
        row.mlkbldkeyi = image;
        row.mlktyps = type;
        row.mlknums = number;
        mlkKeyObj key;
        ASSERT_EQ(MultyMediaLinkMgr(factory).CreateLink(row, &key), 0) << log.All();
    }
    // Each tuple holds image, number, deleted as 1 or 0, and the variant key. Links marked deleted
    // are included on purpose: a test can then tell a replaced asset from one that was never
    // stored.
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> Of(int16_t type) {
        ZTObjArr elements, keys;
        EXPECT_EQ(elements.Add(proKeyObj(kElement, K::kVariant)), 0);
        MultyMediaLinkSelector selector(elements, type);
        selector.includeDeleted = 1;
        MultyMediaLinkMgr links(factory);
        EXPECT_EQ(links.SelectLinks(selector, keys, 1), 0);
        std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> out;
        // A key without a link is passed over, so a missing link shows as a shorter list.
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const MultyMediaLink *link = links.GetLink(*static_cast<const mlkKeyObj *>(keys.GetAt(i))))
                out.emplace_back(link->GetData().mlkbldkeyi, link->GetData().mlknums, link->GetState() == 4 ? 1 : 0,
                                 link->GetData().mlkkavkeyi);
        return out;
    }
    static ZTKeyArr Images(std::initializer_list<int32_t> keys) {
        ZTKeyArr out;
        for (int32_t key : keys)
            EXPECT_EQ(out.Add(key), 0);
        return out;
    }
    // Sits in the slot for the life of the fixture. Tests that use the base fixture put a hook of
    // their own in place just for the step that asks.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Answer};
};

TEST_F(MultimediaLinksHostTest, GalleryImagesAreAppendedAfterTheRenumberedOnesAndAMainAssetReplacesTheOld) {
    // The numbers are 5, 7 and 9. Adding two images first closes the gaps to 1, 2, 3 and then
    // gives the new ones 4 and 5, which keeps the order of the old ones.
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(Add(0, 9100 + i, static_cast<int16_t>(5 + 2 * i)));
    ModMobileUI module(factory);
    ASSERT_EQ(module.AddMultimediaLinks(Doc(), proKeyObj(kElement, K::kVariant), 0, Images({9200, 9201})), 0)
        << log.All();
    EXPECT_EQ(Of(0), (std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>>{
                         {9100, 1, 0, 0}, {9101, 2, 0, 0}, {9102, 3, 0, 0}, {9200, 4, 0, 0}, {9201, 5, 0, 0}}));
    // One question for two images: the choice between all variants and the element's own is made
    // once per call. Yes gives the variant key 0 in the list above.
    ASSERT_EQ(g_questions.size(), 1u);
    EXPECT_EQ(g_questions[0], u"Do you want to create the assignment for all variants?");
    EXPECT_TRUE(IxDocUtils::IsModified(Doc()));

    // A new main asset: the old one is marked deleted; adding it back restores it, no new row.
    ASSERT_NO_FATAL_FAILURE(Add(1, 9300, 1));
    g_answer = IxAlertNo;
    // A main asset exists once, so the new one pushes out the old. 9300 stays in the list with its
    // deleted mark, and 9301 takes the number 1 and, after the No, the element's variant.
    ASSERT_EQ(module.AddMultimediaLinks(Doc(), proKeyObj(kElement, K::kVariant), 1, Images({9301})), 0);
    EXPECT_EQ(Of(1), (std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>>{
                         {9300, 1, 1, 0}, {9301, 1, 0, K::kVariant}}))
        << "answered No: the element's variant";
    // 9300 is already there as a deleted row, so it is brought back and keeps its variant 0
    // although the answer is still No. The list stays at two rows, with the marks exchanged.
    ASSERT_EQ(module.AddMultimediaLinks(Doc(), proKeyObj(kElement, K::kVariant), 1, Images({9300})), 0);
    EXPECT_EQ(Of(1), (std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>>{
                         {9300, 1, 0, 0}, {9301, 1, 1, K::kVariant}}));
}

// The moduleManager function below captures nothing, so the manager it returns is passed through
// this global.
IxModuleManager *g_pictureModules = nullptr;

// The pictures module as the thumbnails ask it: every image opens under the name "Image <key>".
class NamedPictures : public IxModule, public testsupport::PictModuleDouble {
public:
    // Constructing the object is the whole registration as far as the test is concerned. It
    // therefore has to be made after the session slot leads to the test's module manager.
    NamedPictures() : IxModule(1009) {}
    class Named : public ZTPict2 {
    public:
        explicit Named(int32_t key) : m_key(key) {}
        int32_t Hash() const override { return m_key; }
        bool IsEps() override { return false; }
        ZTWString &GetName(ZTWString &out) override {
            out.Format(u"Image %d", static_cast<int>(m_key));
            return out;
        }

    private:
        int32_t m_key;
    };
    // A new object for each call, handed out through the parameter and not kept here; the caller
    // is the one who holds it from then on.
    int32_t OpenImage(int32_t key, ZTPict2 *&image) override {
        image = new Named(key);
        return 0;
    }
};

// The palette's thumbnails of one media type: numbered except the main asset's.
TEST_F(MultimediaLinksHostTest, TheThumbnailsOfAMediaTypeCarryTheLinksNumberExceptTheMainAssets) {
    ASSERT_NO_FATAL_FAILURE(Add(0, 9100, 5));
    ASSERT_NO_FATAL_FAILURE(Add(0, 9101, 7));
    ASSERT_NO_FATAL_FAILURE(Add(1, 9300, 1));
    MultyMediaLinksImageListData thumbnails;
    thumbnails.SetFactory(factory);
    const proKeyObj element(kElement, K::kVariant);
    // Reads the texts anew each time, so the same lambda shows the effect of each Load.
    const auto texts = [&] {
        std::vector<std::u16string> out;
        for (int32_t i = 0; i < thumbnails.GetCount(); ++i)
            out.push_back(U(thumbnails.GetText(i)));
        return out;
    };
    ASSERT_EQ(thumbnails.Load(element, 0, 0), 0) << log.All();
    // Without the pictures module no image opens: the items are listed without a text.
    EXPECT_EQ(texts(), (std::vector<std::u16string>{u"", u""}));
    ASSERT_EQ(thumbnails.Load(element, 1, 0), 0);
    EXPECT_EQ(texts(), std::vector<std::u16string>{u""}) << "the main asset carries no number";
    EXPECT_EQ(thumbnails.GetMediaType(), 1);
    // Type -1 stands for a category without assets. The list is emptied, but the element is
    // remembered, and asking for an item of the empty list gives null.
    ASSERT_EQ(thumbnails.Load(element, -1, 0), 0);
    EXPECT_EQ(thumbnails.GetCount(), 0);
    EXPECT_EQ(thumbnails.GetMediaType(), -1);
    EXPECT_EQ(thumbnails.GetElementKey().prokeyi, kElement) << "type -1 keeps the element";
    EXPECT_EQ(thumbnails.GetItem(0), nullptr);

    // With the pictures module each text is the image's name, numbered except the main asset's.
    IxModuleManager modules;
    g_pictureModules = &modules;
    {
        // The session data is fetched before the slot is replaced and captured by value. Fetching
        // it inside the lambda would call the replaced function again, without an end.
        const IxSessionData host = IxSessionDataSlot.Get();
        testsupport::ScopedSlot<IxSessionData> session(IxSessionDataSlot, [host] {
            IxSessionData data = host;
            data.moduleManager = [] { return g_pictureModules; };
            return data;
        });
        // Made after the slot was replaced and destroyed before it is restored, since locals go in
        // reverse order. The list is then loaded again: the texts were made without images before
        // and do not change by themselves.
        NamedPictures pictures;
        ASSERT_EQ(thumbnails.Load(element, 0, 0), 0) << log.All();
        EXPECT_EQ(texts(), (std::vector<std::u16string>{u"Image 9100, 5", u"Image 9101, 7"}));
        ASSERT_EQ(thumbnails.Load(element, 1, 0), 0);
        EXPECT_EQ(texts(), std::vector<std::u16string>{u"Image 9300"});
    }
    // Cleared after the inner block, when the slot no longer leads here and before the local
    // manager is destroyed.
    g_pictureModules = nullptr;
}

TEST_F(MultimediaLinksHostTest, AMainTextNeedsItsConfiguredCategoryAndATextComponent) {
    ModMobileUI module(factory);
    EXPECT_EQ(module.AssignMainTextComponent(Doc(), proKeyObj(kElement, K::kVariant), komKeyObj(1, 0)), 0)
        << "without its catalogue loaded nothing is done";
    Catalog *catalog = nullptr;
    // From here on the catalogue is loaded, and the same call that did nothing above now fails,
    // since no category is configured. The check for the setting thus comes after the look-up of
    // the catalogue.
    ASSERT_EQ(ClientCatalogMgr(factory).LoadCatalog(katKeyObj(K::kCatalog), &catalog), 0) << log.All();
    EXPECT_EQ(module.AssignMainTextComponent(Doc(), proKeyObj(kElement, K::kVariant), komKeyObj(1, 0)),
              VESKNGERR_MAINTEXT_CATEGORY_MISSING);
    // The setting can be given under this name or as MainTextCategory, which another test uses.
    // Here it names a category that the catalogue's type does not have, so the call ends with 0
    // and assigns nothing.
    ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "VeskMobile", "MultimediaMainTextCategory", "Story"), 0);
    EXPECT_EQ(module.AssignMainTextComponent(Doc(), proKeyObj(kElement, K::kVariant), komKeyObj(1, 0)), 0)
        << "the second key names a category the catalogue type lacks: nothing to assign";
    EXPECT_EQ(module.AssignMainTextComponent(Doc(), proKeyObj(424242, K::kVariant), komKeyObj(1, 0)), 0)
        << "an unknown element changes nothing";
    // Balances the LoadCatalog above, so that the catalogue does not stay loaded for the tests
    // that follow.
    EXPECT_EQ(ClientCatalogMgr(factory).ReleaseCatalog(katKeyObj(K::kCatalog)), 0);
}

// The content tree of one element: its categories, and its overlay links below "Overlays".
TEST_F(OverlayFramesHostTest, TheContentTreeShowsFourCategoriesNineForAPinboardElementAndTheOverlayLinks) {
    const int32_t basket = Link(kElement, 0, 0, 10, 10, 0, 170, u"Basket");
    ZTObjHashTable nodes;
    MobileTreeCtrlLoader loader(&nodes);
    loader.SetFactory(factory);
    // Loads the children on each call, so the names follow the element set last. The group is the
    // same object throughout, which shows that loading replaces its children and does not add to
    // them.
    const auto titles = [&](ZTObjGroup &group) {
        EXPECT_EQ(loader.LoadChildren(group), 0) << log.All();
        std::vector<std::u16string> out;
        for (int32_t i = 0; i < group.GetChildren().GetCount(); ++i)
            out.push_back(U(group.GetChildren().GetName(i)));
        return out;
    };
    ZTObjGroup root{RootKeyObj(RootKeyObj::kTreeRoot)};
    EXPECT_TRUE(titles(root).empty()) << "no element, no categories";

    loader.SetElement(proKeyObj(kElement, K::kVariant), 0);
    EXPECT_EQ(titles(root), (std::vector<std::u16string>{u"Main text", u"Main asset", u"Gallery assets", u"Overlays"}));
    // The second argument marks a pinboard element. It adds the five categories for pad and phone
    // behind the four common ones, whose order stays the same.
    loader.SetElement(proKeyObj(kElement, K::kVariant), 1);
    EXPECT_EQ(titles(root),
              (std::vector<std::u16string>{u"Main text", u"Main asset", u"Gallery assets", u"Overlays",
                                           u"Asset for pad (portrait)", u"Asset for pad (landscape)",
                                           u"Asset for pad (all)", u"Asset for phone (portrait)",
                                           u"Asset for phone (landscape)"}));
    // A category's class id is mapped to the media type of its links. Overlays have no media type,
    // and the -1 they get is also what the thumbnails take as "no assets".
    EXPECT_EQ(mobile_tree::MediaTypeOf(0x1090011), 6);
    EXPECT_EQ(mobile_tree::MediaTypeOf(mobile_tree::kOverlays), -1);

    // A category's node is found by its class id given twice, as class and as key. Reaching it
    // through the table, and not through the root, checks that loading registered it there.
    auto *overlays = dynamic_cast<ZTObjGroup *>(nodes.Find(LongKeyObj(mobile_tree::kOverlays, mobile_tree::kOverlays)));
    ASSERT_NE(overlays, nullptr) << "each child is registered in the node table";
    // Asked before the node's own children are loaded, so the answer comes from the links and not
    // from what is in the group. The gallery below has no links and answers 0.
    EXPECT_EQ(loader.HasChildren(*overlays), 1);
    EXPECT_EQ(titles(*overlays), std::vector<std::u16string>{u"Basket"});
    ASSERT_EQ(overlays->GetChildren().GetCount(), 1);
    const auto *key = dynamic_cast<const lovKeyObj *>(overlays->GetChildren().GetDataSet(0));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->lovkeyi, basket);
    auto *gallery = dynamic_cast<ZTObjGroup *>(nodes.Find(LongKeyObj(mobile_tree::kGallery, mobile_tree::kGallery)));
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(loader.HasChildren(*gallery), 0) << "no gallery links";
    // Releasing the root takes its children out of the node table too. A node left there would be
    // found under its key although its group is gone.
    ASSERT_EQ(loader.ReleaseGroup(root), 0);
    EXPECT_EQ(nodes.Find(LongKeyObj(mobile_tree::kOverlays, mobile_tree::kOverlays)), nullptr);
}

// The tree's controller: rebuilt for an element, asked what is selected, and selecting links.
TEST_F(OverlayFramesHostTest, TheContentTreeAnswersTheSelectedMediaTypeAndSelectsOverlayLinks) {
    const int32_t basket = Link(kElement, 0, 0, 10, 10, 0, 170, u"Basket");
    const int32_t net = Link(kElement, 20, 20, 10, 10, 0, 170, u"Net");
    ZTObjHashTable nodes;
    MobileTreeCtrlLoader loader(&nodes);
    loader.SetFactory(factory);
    MobileTreeCtrlData control(&nodes, &loader);
    control.SetFactory(factory);
    // A tree control held in memory, so the controller can be tested without a window. Multiple
    // selection is switched on because the later steps select links and a category together.
    memorytree::MemoryTree tree;
    tree.SetMultiSelect(1);
    tree.SetController(&control);
    EXPECT_EQ(tree.GetChildCount(0), 0) << "no element, no categories";
    ASSERT_EQ(control.SetElement(proKeyObj(kElement, K::kVariant), 0), 0) << log.All();
    ASSERT_EQ(tree.GetChildCount(0), 4);
    const int32_t mainAsset = tree.ChildNamed(0, u"Main asset"), gallery = tree.ChildNamed(0, u"Gallery assets"),
                  overlays = tree.ChildNamed(0, u"Overlays");
    EXPECT_EQ(control.GetMediaTypeOfRow(gallery), 0);
    EXPECT_EQ(control.GetMediaTypeOfRow(overlays), -1);
    // Two questions for one row: the category is the class id and exists for overlays too, while
    // the media type is -1 for them.
    EXPECT_EQ(control.GetCategoryOfRow(overlays), 0x1090009);
    EXPECT_EQ(control.GetSelectedMediaType(), -1) << "nothing selected";
    tree.SetNodeSelected(gallery, 1);
    EXPECT_EQ(control.GetSelectedMediaType(), 0);
    // Added to the gallery, which stays selected. The media type goes by rank and not by the order
    // of the clicks, so the main asset wins with 1.
    tree.SetNodeSelected(mainAsset, 1);
    EXPECT_EQ(control.GetSelectedMediaType(), 1) << "the main asset before every other category";
    EXPECT_EQ(control.GetSelectedCategory(), 0x1090008) << "only categories: the first selected";

    // The result 1 tells that something was found and selected. The call replaces the selection,
    // which the media type of -1 below confirms: neither the gallery nor the main asset is
    // selected any longer.
    ASSERT_EQ(control.SelectOverlayLinks(Keys({basket})), 1);
    ZTObjArr selected;
    ASSERT_EQ(control.GetSelectedOverlayLinks(selected), 1);
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_EQ(static_cast<const lovKeyObj *>(selected.GetAt(0))->lovkeyi, basket);
    EXPECT_EQ(control.GetSelectedMediaType(), -1) << "the earlier selection is gone";
    EXPECT_EQ(control.GetSelectedCategory(), 0x1090009) << "the category of the selected link";
    // The list passed in still holds the overlay link from before. The return value 0 is what
    // tells that no component is selected.
    EXPECT_EQ(control.GetSelectedComponents(selected), 0);

    // With their parents: both links under the one "Overlays" node; a category's parent is the
    // root, which has no node.
    ZTObjArr parents;
    ASSERT_EQ(control.SelectOverlayLinks(Keys({basket, net})), 1);
    // Selected nodes are filtered by class id. Two links below the same node give two entries in
    // selected and one in parents, so the parents are gathered without doubles.
    ASSERT_EQ(control.GetSelectedOfClassWithParents(parents, selected, 3207), 1);
    EXPECT_EQ(selected.GetCount(), 2);
    ASSERT_EQ(parents.GetCount(), 1) << "one parent for both links";
    EXPECT_EQ(parents.GetAt(0)->GetClassId(), 0x1090009);
    // With a class that matches nothing the parents are cleared too, so no caller sees the
    // "Overlays" node left over from the call before.
    EXPECT_EQ(control.GetSelectedOfClassWithParents(parents, selected, 3213), 0);
    EXPECT_EQ(parents.GetCount(), 0) << "no match, no parent";
    tree.SetNodeSelected(tree.ChildNamed(0, u"Gallery assets"), 1);
    ASSERT_EQ(control.GetSelectedWithParents(parents, selected), 1);
    // Three nodes are selected now, two links and a category, but still one parent: the category
    // hangs directly below the root and adds none.
    EXPECT_EQ(selected.GetCount(), 3);
    ASSERT_EQ(parents.GetCount(), 1);
    EXPECT_EQ(parents.GetAt(0)->GetClassId(), 0x1090009);
    EXPECT_EQ(control.GetSelectedCategory(), 0x1090009) << "the first parent before a selected category";
    ASSERT_EQ(control.SelectOverlayLinks(Keys({basket})), 1);

    // Rebuilding would lose the selection. Since the link is still selected afterwards, the call
    // must have recognised that element and pinboard mark did not change.
    ASSERT_EQ(control.SetElement(proKeyObj(kElement, K::kVariant), 0), 0);
    EXPECT_EQ(control.GetSelectedOverlayLinks(selected), 1) << "the same element: nothing rebuilt";
    // An empty key is a change and clears the tree, including the categories.
    ASSERT_EQ(control.SetElement(proKeyObj(), 0), 0);
    EXPECT_EQ(tree.GetChildCount(0), 0);
    // Takes the controller out while both objects still exist, so the tree does not call into it
    // as the locals are destroyed.
    tree.SetController(nullptr);
}

// Serves the tests below in the same way as the manager for the thumbnails above, and has to be
// set back to null before the local manager it points to is destroyed.
IxModuleManager *g_modules = nullptr;

// The pictures module as far as the palette's preview asks it: the images it was to show.
class PreviewingPictures : public IxModule, public testsupport::PictUIModuleDouble {
public:
    PreviewingPictures() : IxModule(1010) {}
    // Writes the kind first and then the images into one list, so a single comparison covers both.
    // Called twice it would append, so a doubled call would show as well.
    int32_t ShowPreviews(const ZTKeyArr &keys, int32_t kind) override {
        previewed.push_back(kind);
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            previewed.push_back(keys.GetAt(i));
        return 0;
    }
    std::vector<int32_t> previewed;
};

// The palette on the host: the element's content tree, and the hide switch that takes the
// frames out and puts them back.
// The palette's buttons follow the palette set by their actions: a set without the preview action
// takes that button out of the row, and one without the delete action keeps the delete button
// hidden while an overlay link is selected, which would show it otherwise.
TEST_F(OverlayFramesHostTest, ThePalettesButtonsFollowThePaletteSetsActions) {
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    // An overlay link of the element on the front document.
    Link(kElement, 10, 20, 100, 50);
    ui.host.FrontDocument(doc);
    // The palette is made before the login gives the application its factory.
    ui.app.factory = nullptr;
    ModMobileUI module;
    module.SetApp(&ui.app);
    ASSERT_EQ(module.CreatePalettes(), 0);
    // The palette comes out of the module as a plain pointer and is owned here from now on.
    // Declared after the module, it is destroyed before it.
    std::unique_ptr<PalMobile> palette(module.GetPalette());
    ASSERT_NE(palette, nullptr);
    ASSERT_NE(palette->GetImpl(), nullptr);
    // The controls are created and set up while the application has no factory yet. The palette
    // must therefore fetch the factory when it needs it and not keep what it finds here.
    palette->GetImpl()->CreateControls();
    palette->GetImpl()->InitControls();
    ui.app.factory = &factory;
    // This empty set only serves the creation of the panels. The set whose entries are changed
    // below is the application's own.
    IxPaletteSetConfig empty;
    ASSERT_EQ(IxPalleteUtils::CreatePalettes(empty), 0);
    ui.host.ShowPanel(PalMobile::kWindowId);
    // A widget that does not exist counts as not shown, so the lambda can be used without a check
    // for null.
    const auto shown = [&](int32_t id) {
        IControlView *view = ui.host.PanelWidget(PalMobile::kWindowId, id);
        return view && view->IsVisible(0);
    };
    // A reference, since the palette looks into the application's set: changes to its entries are
    // what the buttons have to follow. The set outlives this step, which is why it is cleared at
    // the end.
    IxPaletteSetConfig &set = ui.app.GetPaletteSetConfig();
    ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(set), 0);
    IxPaletteConfig *entry = palette->GetPaletteConfig();
    ASSERT_NE(entry, nullptr);
    // Checked first because the entries found here are used below without a test for null.
    for (const int32_t action : {PalMobile::kCreateAction, PalMobile::kSelectAction, PalMobile::kPreviewAction,
                                 PalMobile::kDeleteAction})
        ASSERT_NE(entry->FindControl(action), nullptr) << "the set lists action " << action;
    // The link selected in the tree: the delete button is offered.
    palette->SetElement(proKeyObj(kElement, K::kVariant));
    IControlView *panel = ui.host.Panel(PalMobile::kWindowId);
    // The last argument is the number of clicks: a double click opens the node, and after that the
    // link's row is drawn and can be clicked.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, PalMobile::kTree, u"Overlays", 2));
    ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, PalMobile::kTree, u"Overlay"))
        << ::testing::PrintToString(hostsim::user::DrawnTexts(panel, PalMobile::kTree));
    palette->UpdateButtons();
    // The starting point of the comparison: with the link selected the button shows, so its
    // absence further down is due to the set alone.
    ASSERT_TRUE(shown(view_pal_mobile::kDelete));

    entry->FindControl(PalMobile::kPreviewAction)->SetVisible(0);
    entry->FindControl(PalMobile::kDeleteAction)->SetVisible(0);
    // The host reports the panel's size.
    palette->OnResize(330, 360);
    // Resizing lays out the row of buttons anew and UpdateButtons then decides about the
    // selection. Delete has to stay hidden through both, although the link is still selected.
    palette->UpdateButtons();
    EXPECT_FALSE(shown(view_pal_mobile::kPreview));
    EXPECT_FALSE(shown(view_pal_mobile::kDelete)) << "withheld by the set";

    // Switched on again, both buttons must come back. The width differs from the one above, so the
    // layout is worked out afresh.
    entry->FindControl(PalMobile::kPreviewAction)->SetVisible(1);
    entry->FindControl(PalMobile::kDeleteAction)->SetVisible(1);
    palette->OnResize(320, 360);
    palette->UpdateButtons();
    EXPECT_TRUE(shown(view_pal_mobile::kPreview));
    EXPECT_TRUE(shown(view_pal_mobile::kDelete));
    ZTDiscard(set.Clear(), "the next test starts from a fresh set");
}

TEST_F(OverlayFramesHostTest, ThePaletteShowsTheElementsTreeAndItsSwitchHidesAndShowsTheFrames) {
    const int32_t key = Link(kElement, 10, 20, 100, 50);
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    ui.host.FrontDocument(doc);
    // The palette is made before the login gives the application its factory.
    ui.app.factory = nullptr;
    ModMobileUI module;
    module.SetApp(&ui.app);
    ASSERT_EQ(module.CreatePalettes(), 0);
    std::unique_ptr<PalMobile> palette(module.GetPalette());
    ASSERT_NE(palette, nullptr);
    ASSERT_NE(palette->GetImpl(), nullptr);
    palette->GetImpl()->CreateControls();
    palette->GetImpl()->InitControls();
    ui.app.factory = &factory;
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
    ASSERT_NE(ui.host.Panel(PalMobile::kWindowId), nullptr)
        << ui.host.DumpPanels() << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    ui.host.ShowPanel(PalMobile::kWindowId);
    // The current elements reach the palette through the module's receiver: one shows its tree.
    {
        // Sends the element the way the application does: the message is written into a buffer and
        // the receiver reads it back. This covers the reading of the message as well as the step
        // from the receiver to the palette.
        DataSetArrMessage current(MessageIds::kCurrentElements);
        ASSERT_EQ(current.m_keys.Add(proKeyObj(kElement, K::kVariant)), 0);
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        ASSERT_EQ(writer.Write(current), 0);
        IxStorageReader reader(&buffer);
        ModMobileMsgEventReceiverUI messages(&module);
        EXPECT_EQ(messages.OnMessage(MessageIds::kCurrentElements, reader), 0);
    }
    EXPECT_EQ(palette->GetTreeData()->GetElementKey().prokeyi, kElement);
    const std::vector<std::u16string> drawn =
        hostsim::user::DrawnTexts(ui.host.Panel(PalMobile::kWindowId), PalMobile::kTree);
    EXPECT_EQ(drawn, (std::vector<std::u16string>{u"Main text", u"Main asset", u"Gallery assets", u"Overlays"}));
    // Opens the "Overlays" node with a double click. Its child is loaded at that moment, through
    // the factory that was set after the palette was made.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(ui.host.Panel(PalMobile::kWindowId), PalMobile::kTree, u"Overlays", 2));
    EXPECT_EQ(hostsim::user::DrawnTexts(ui.host.Panel(PalMobile::kWindowId), PalMobile::kTree),
              (std::vector<std::u16string>{u"Main text", u"Main asset", u"Gallery assets", u"Overlays", u"Overlay"}))
        << "the links are read through the factory of the login";
    // The same double click closes the node again, so the rows are back to the four categories
    // that later steps count on.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(ui.host.Panel(PalMobile::kWindowId), PalMobile::kTree, u"Overlays", 2));
    EXPECT_FALSE(ui.host.PanelWidget(PalMobile::kWindowId, view_pal_mobile::kDelete)->IsVisible(0))
        << "nothing selected";
    {
        // The categories and the keys below them carry the palette's node icons.
        MobileTreeCtrlData &tree = *palette->GetTreeData();
        // A category's key is its id given twice, as in the node table, so the lambda asks for the
        // icon of a node without the node itself.
        const auto category = [&tree](int32_t id) { return tree.GetNodeIcon(LongKeyObj(id, id)); };
        const ZTBitMapRef *text = category(mobile_tree::kMainText), *overlays = category(mobile_tree::kOverlays);
        ASSERT_TRUE(text && overlays && category(mobile_tree::kGallery));
        int32_t width = 0, height = 0;
        text->GetSize(width, height);
        EXPECT_EQ(std::make_pair(width, height), std::make_pair(16, 16));
        // Icons are compared by pointer: a component shares the bitmap of "Main text", an overlay
        // link that of "Overlays" and an asset that of the gallery. Comparing the addresses also
        // shows that no second copy is loaded per node.
        EXPECT_EQ(tree.GetNodeIcon(komKeyObj(1, 0)), text);
        EXPECT_EQ(tree.GetNodeIcon(lovKeyObj(key)), overlays);
        EXPECT_EQ(tree.GetNodeIcon(mlkKeyObj()), category(mobile_tree::kGallery));
        EXPECT_EQ(category(0x1090010), category(mobile_tree::kMainAsset)) << "phone landscape, as the main asset";
        EXPECT_NE(text, overlays);
    }
    // The list beside the thumbnails stays empty and disabled.
    {
        IControlView *list = ui.host.PanelWidget(PalMobile::kWindowId, view_pal_mobile::kList);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->IsEnabled());
        EXPECT_TRUE(hostsim::user::DrawnTexts(ui.host.Panel(PalMobile::kWindowId), view_pal_mobile::kList).empty());
    }
    {
        // Drawn through the recording port: the tree's categories and the switch, into a PNG.
        IControlView *panel = ui.host.Panel(PalMobile::kWindowId);
        // The order is needed: the window has to be known to the recorder before it is
        // invalidated, and the update pass then draws it. TakeDrawing hands out the recorded
        // operations.
        ui.host.Drawing().AddWindow(panel);
        panel->Invalidate();
        ui.host.RunUpdatePass();
        const std::vector<hostsim::ui::DrawOp> ops = ui.host.TakeDrawing(panel);
        std::string text;
        for (const hostsim::ui::DrawOp &op : ops)
            text += op.ToString() + "\n";
        // Two captions and one widget with its place. On a failure the whole recording is printed,
        // since a missing text says little by itself.
        for (const char *shown : {"\"Gallery assets\"", "\"Overlays\"", "widget 709904 110 3 210 19"})
            EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
        testsupport::TempFolder folder("vesk-mobile-palette-png");
        const std::string png = folder.Path() + "/mobile.png";
        EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(ops, 320, 360, png));
        EXPECT_GT(std::filesystem::file_size(png), 100u);
    }

    // Choosing "Gallery assets" shows the gallery's thumbnails.
    for (const int32_t image : {9100, 9101}) {
        mlkData row;
        row.mlkprokeyi = kElement;
        row.mlkbldkeyi = image;
        row.mlktyps = 0;
        // Gives the images 9100 and 9101 the numbers 1 and 2.
        row.mlknums = static_cast<int16_t>(image - 9099);
        mlkKeyObj made;
        ASSERT_EQ(MultyMediaLinkMgr(factory).CreateLink(row, &made), 0) << log.All();
    }
    ASSERT_TRUE(hostsim::user::ClickDrawnText(ui.host.Panel(PalMobile::kWindowId), PalMobile::kTree, u"Gallery assets"));
    // The assets' model has been filled by the click. The click on "Main asset" below changes its
    // type to 1 and leaves it empty, as the element has links of type 0 alone.
    ASSERT_NE(palette->GetMediaData(), nullptr);
    EXPECT_EQ(palette->GetMediaData()->GetMediaType(), 0);
    EXPECT_EQ(palette->GetMediaData()->GetCount(), 2);
    ASSERT_TRUE(hostsim::user::ClickDrawnText(ui.host.Panel(PalMobile::kWindowId), PalMobile::kTree, u"Main asset"));
    EXPECT_EQ(palette->GetMediaData()->GetMediaType(), 1);
    EXPECT_EQ(palette->GetMediaData()->GetCount(), 0);

    // Images dropped on the gallery's row become its links; several never become the main asset.
    {
        const std::vector<std::u16string> rows =
            hostsim::user::DrawnTexts(ui.host.Panel(PalMobile::kWindowId), PalMobile::kTree);
        // The points below are worked out from row positions, so first make sure that the rows are
        // there.
        ASSERT_GE(rows.size(), 4u);
        ZTKeyArr images;
        ASSERT_EQ(images.Add(9400), 0);
        ASSERT_EQ(images.Add(9401), 0);
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        KeyArrMessage many(PalMobile::kImagesDrag, images, 0);
        ASSERT_EQ(writer.Write(many), 0);
        // The rows are 20 points high below the tree's top at 26: the third is the gallery's.
        const ZTRealPoint gallery(60, 26 + 2 * 20 + 10), mainAsset(60, 26 + 20 + 10);
        // The gallery's point is at y = 26 + 40 + 10 = 76, the middle of the third row, and the
        // main asset's at 56, the middle of the second. The cursor is set by DragOver when it
        // accepts.
        int32_t cursor = 0;
        // Each call gets a reader of its own over the same buffer, because a reader moves forward
        // as the message is read and a second call would find nothing left.
        IxStorageReader over(&buffer);
        EXPECT_EQ(palette->CanAcceptDrag(gallery, over), 1);
        IxStorageReader overGallery(&buffer);
        EXPECT_EQ(palette->DragOver(gallery, overGallery, cursor), 1);
        EXPECT_EQ(cursor, PalMobile::kDropFeedback);
        IxStorageReader overMain(&buffer);
        EXPECT_EQ(palette->DragOver(mainAsset, overMain, cursor), 0) << "several images are no main asset";
        // In place for the drop alone: the question about the variants comes when links are made,
        // not while the mouse moves over the palette.
        testsupport::ScopedSlot<IxAlertHook> yes{IxAlertHookSlot, [](const ZTWString &, const ZTWString &, int16_t,
                                                                     int16_t, int16_t) -> int32_t { return IxAlertYes; }};
        IxStorageReader drop(&buffer);
        palette->Drop(gallery, drop);
        ZTObjArr elements, links;
        ASSERT_EQ(elements.Add(proKeyObj(kElement, K::kVariant)), 0);
        // Two links were made above and two images are dropped, so four are expected. They are
        // read from the manager and not from the palette.
        ASSERT_EQ(MultyMediaLinkMgr(factory).SelectLinks(MultyMediaLinkSelector(elements, 0), links, 1), 0);
        EXPECT_EQ(links.GetCount(), 4) << "two more gallery links" << log.All();

        // The preview button shows the selected assets' images in the pictures module's previews.
        ASSERT_NE(palette->GetTreeData()->SelectMultimediaLinks(0, links), 0) << "the links are in the tree";
        std::vector<int32_t> previewed;
        IxModuleManager modules;
        g_modules = &modules;
        {
            // As for the thumbnails' names, the session data is fetched once before the slot is
            // replaced and captured, so that the other services remain.
            const IxSessionData host = IxSessionDataSlot.Get();
            testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, [host] {
                                                               IxSessionData data = host;
                                                               data.moduleManager = [] { return g_modules; };
                                                               return data;
                                                           }};
            PreviewingPictures pictures;
            EXPECT_TRUE(ui.host.ClickInPanel(PalMobile::kWindowId, view_pal_mobile::kPreview));
            // Copied out before the block ends, because the double and its list go with it.
            previewed = pictures.previewed;
        }
        g_modules = nullptr;
        EXPECT_EQ(previewed, (std::vector<int32_t>{2, 9100, 9101, 9400, 9401})) << "kind 2, then the images";
    }

    // Places the frames without the button, so that the first click on the switch has something to
    // take out. The switch is on at this point, and the click turns it off.
    ASSERT_EQ(module.PutAllOverlayBoxes(Doc(), 0), 0);
    ASSERT_EQ(Frames().count(key), 1u);
    ASSERT_TRUE(ui.host.ClickInPanel(PalMobile::kWindowId, view_pal_mobile::kHideOverlays));
    EXPECT_EQ(module.AreOverlaysShown(), 0);
    EXPECT_TRUE(Frames().empty()) << "hidden: the frames go";
    ASSERT_TRUE(ui.host.ClickInPanel(PalMobile::kWindowId, view_pal_mobile::kHideOverlays));
    EXPECT_EQ(module.AreOverlaysShown(), 1);
    EXPECT_EQ(Frames().count(key), 1u) << "shown again: placed";

    // The current overlay link is shown selected; delete then shows, and after a Yes the link
    // and its frame go.
    palette->SetElement(proKeyObj());
    // The palette's element was emptied just before, so it has to be found through the link. The
    // key checked below shows that the tree was built for the link's element before the selection
    // was made.
    palette->ShowOverlayLinks(Keys({key}));
    ZTObjArr selected;
    ASSERT_EQ(palette->GetTreeData()->GetSelectedOverlayLinks(selected), 1);
    EXPECT_EQ(palette->GetTreeData()->GetElementKey().prokeyi, kElement);
    EXPECT_TRUE(ui.host.PanelWidget(PalMobile::kWindowId, view_pal_mobile::kDelete)->IsVisible(0));
    EXPECT_TRUE(ui.host.PanelWidget(PalMobile::kWindowId, view_pal_mobile::kSelect)->IsVisible(0)) << "frames shown";
    ASSERT_TRUE(ui.host.ClickInPanel(PalMobile::kWindowId, view_pal_mobile::kSelect));
    // Goes the whole way from the tree's selection to the host: the frame selected there is the
    // one that carries the link's key.
    EXPECT_EQ(testsupport::HostDriver::SelectedItems(doc), std::vector<UID>{OnlyFrameOf(key)})
        << "the link's frame selected in the layout";
    {
        testsupport::ScopedSlot<IxAlertHook> yes{IxAlertHookSlot, [](const ZTWString &, const ZTWString &, int16_t,
                                                                     int16_t, int16_t) -> int32_t { return IxAlertYes; }};
        ASSERT_TRUE(ui.host.ClickInPanel(PalMobile::kWindowId, view_pal_mobile::kDelete));
    }
    // Both sides are checked, the frame in the document and the link in the manager. A deletion
    // that did one half would leave a frame without a link or bring the frame back at the next
    // show.
    EXPECT_TRUE(Frames().empty());
    EXPECT_TRUE(LinksOf(kElement).empty()) << "marked deleted";

    // While hidden, the palette leaves its element for the next show.
    ui.host.HidePanel(PalMobile::kWindowId);
    // The element given to a hidden palette is not loaded, and it is not remembered here either:
    // after showing the palette the test sets it again before the tree changes.
    palette->SetElement(proKeyObj(kOtherElement, K::kVariant));
    EXPECT_EQ(palette->GetTreeData()->GetElementKey().prokeyi, kElement);
    ui.host.ShowPanel(PalMobile::kWindowId);
    palette->SetElement(proKeyObj(kOtherElement, K::kVariant));
    EXPECT_EQ(palette->GetTreeData()->GetElementKey().prokeyi, kOtherElement);

    // The split bar's place is kept as "VertSplitterX", never left of 103; the bar itself keeps
    // 103 on either side.
    {
        // Asks the widget for its splitter interface. The two values of the point are the least
        // widths on the left and on the right.
        InterfacePtr<ISplitterData> range(ui.host.PanelWidget(PalMobile::kWindowId, view_pal_mobile::kSplit),
                                          ISplitterData::kDefaultIID);
        ASSERT_NE(range.get(), nullptr);
        EXPECT_EQ(range->GetPoint(), PMPoint(103, 103));
    }
    picturestest::MemoryConfig config;
    // The settings go into a store in memory. GetLong answers 1 when the key was found, so the
    // assertions tell a missing key apart from a wrong number.
    palette->SaveSettings(config);
    int32_t x = 0;
    ASSERT_EQ(config.GetLong("VertSplitterX", x, 0), 1);
    EXPECT_EQ(x, 200) << "as the view places it";
    // 50 lies below the minimum. Loading raises it to 103, and saving writes the raised value
    // back, so the store is corrected as well.
    config.Put("", "VertSplitterX", "50");
    palette->LoadSettings(config);
    palette->SaveSettings(config);
    ASSERT_EQ(config.GetLong("VertSplitterX", x, 0), 1);
    EXPECT_EQ(x, 103);
    const auto frame = [&](int32_t widget) { return ui.host.PanelWidget(PalMobile::kWindowId, widget)->GetFrame(); };
    // The tree ends where the bar begins. The bar is 5 wide, so thumbnails and list start at 103 +
    // 5 = 108.
    EXPECT_DOUBLE_EQ(frame(PalMobile::kTree).Right(), 103);
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kThumbnails).Left(), 108) << "after the bar";
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kList).Left(), 108);
    // Right of where the view puts the bar, the tree ends at the bar and the thumbnails follow it.
    config.Put("", "VertSplitterX", "210");
    palette->LoadSettings(config);
    // At 210 the tree becomes wider and the thumbnails begin at 215. Their right edge stays at
    // 320, the palette's width, so they get narrower and do not move out of it.
    EXPECT_DOUBLE_EQ(frame(PalMobile::kTree).Right(), 210);
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kThumbnails).Left(), 215) << "not under the tree";
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kThumbnails).Right(), 320);
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kList).Right(), 320);
    // Nor so far right that the thumbnails get less than 103 of the 320 wide palette.
    config.Put("", "VertSplitterX", "500");
    palette->LoadSettings(config);
    palette->SaveSettings(config);
    ASSERT_EQ(config.GetLong("VertSplitterX", x, 0), 1);
    // 212 is the furthest place on the right: 320 less the bar's 5 and the 103 that the thumbnails
    // keep.
    EXPECT_EQ(x, 320 - 5 - 103);
    // Back to the left end, so that dragging the bar to 150 is a real move.
    config.Put("", "VertSplitterX", "103");
    palette->LoadSettings(config);
    // Dragged by the user, the bar takes the tree's end and the thumbnails' start with it.
    ASSERT_TRUE(hostsim::user::MoveSplitBar(ui.host.Panel(PalMobile::kWindowId), view_pal_mobile::kSplit, 150, 26));
    // The drag goes through the host and not through LoadSettings, so this checks the palette's
    // answer to the bar's own event: 150 for the tree and 155 for the thumbnails.
    EXPECT_DOUBLE_EQ(frame(PalMobile::kTree).Right(), 150);
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kThumbnails).Left(), 155);
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kThumbnails).Right(), 320) << "its right edge kept";
    // Destroyed by hand while the host and the slots are still in place.
    palette.reset();
}

// The thumbnails beside the tree follow its category: the main text's components under "Main
// text", the assets under an asset category; what is chosen in either is chosen in the other,
// components dropped on the component thumbnails become the main text, and a deletion leaves its
// category selected.
TEST_F(OverlayFramesHostTest, TheThumbnailsFollowTheTreesCategoryBothWays) {
    // Keys outside the flyer's own rows. kStory is the category of the main text; the components
    // are two texts and a photo, of which the spring story starts as the main text.
    constexpr int32_t kStory = 18909901, kSpring = 18909911, kAutumn = 18909912, kPhoto = 18909913;
    const int32_t key = Link(kElement, 10, 20, 100, 50);
    // Takes katktykeyi from the catalogue itself, so the new category belongs to that catalogue's
    // type whatever its key is. Otherwise the configured name "Story" would not be found for it.
    Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) SELECT " +
        std::to_string(kStory) + ", katktykeyi, 'Story', 1, 1, 100, 100, 0 FROM kat WHERE katkeyi = " +
        std::to_string(K::kCatalog));
    // The category key makes the difference: the spring story has kStory, the others 0. The type
    // is 1 for both texts and 3 for the photo, which is what later refuses the photo as a main
    // text.
    for (const auto &[component, name, category, type] :
         {std::tuple{kSpring, "Spring story", kStory, 1}, std::tuple{kAutumn, "Autumn story", 0, 1},
          std::tuple{kPhoto, "Photo", 0, 3}})
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komsnrs, komrakkeyi) VALUES (" +
            std::to_string(component) + ", " + std::to_string(K::kVariant) + ", " + std::to_string(kElement) +
            ", 0, '" + name + "', 1, " + std::to_string(type) + ", 0, 0, " + std::to_string(category) + ")");
    ZTObjArr components, loaded;
    // Two lists: components holds the spring story alone and is used to select its thumbnail,
    // loaded holds the three that are registered with the manager.
    ASSERT_EQ(components.Add(komKeyObj(kSpring, K::kVariant)), 0);
    ASSERT_EQ(loaded.Add(komKeyObj(kSpring, K::kVariant)), 0);
    ASSERT_EQ(loaded.Add(komKeyObj(kAutumn, K::kVariant)), 0);
    ASSERT_EQ(loaded.Add(komKeyObj(kPhoto, K::kVariant)), 0);
    ASSERT_EQ(ClientComponentMgr(factory).RegisterComponentObjects(loaded), 0) << log.All();
    ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "VeskMobile", "MainTextCategory", "Story"), 0);
    Catalog *catalog = nullptr;
    ASSERT_EQ(ClientCatalogMgr(factory).LoadCatalog(katKeyObj(K::kCatalog), &catalog), 0) << log.All();
    std::vector<mlkKeyObj> gallery;
    for (const int32_t image : {9100, 9101}) {
        mlkData row;
        row.mlkprokeyi = kElement;
        row.mlkbldkeyi = image;
        row.mlktyps = 0;
        row.mlknums = static_cast<int16_t>(image - 9099);
        // The entry is added first and then filled through its address. The address is used within
        // this call only, since the next emplace_back may move the entries.
        gallery.emplace_back();
        ASSERT_EQ(MultyMediaLinkMgr(factory).CreateLink(row, &gallery.back()), 0) << log.All();
    }

    // The components' UI module gives the component thumbnails their session.
    IxModuleManager modules;
    g_modules = &modules;
    // Clears the global when the test ends, also after a failed assertion. It is declared after
    // the manager and before the slot, the module and the palette, so those go first and still
    // find the manager while they do.
    struct Forget {
        ~Forget() { g_modules = nullptr; }
    } forget;
    const IxSessionData host = IxSessionDataSlot.Get();
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, [host] {
                                                       IxSessionData data = host;
                                                       data.moduleManager = [] { return g_modules; };
                                                       return data;
                                                   }};
    // Made after the slot leads to this test's manager, and the pointer is not kept here. The
    // component thumbnails reach it through the manager.
    static_cast<void>(new ModCompUI(factory));
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    ui.host.FrontDocument(doc);
    ModMobileUI module(factory);
    module.SetApp(&ui.app);
    ASSERT_EQ(module.CreatePalettes(), 0);
    std::unique_ptr<PalMobile> palette(module.GetPalette());
    ASSERT_NE(palette, nullptr);
    palette->GetImpl()->CreateControls();
    palette->GetImpl()->InitControls();
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
    ui.host.ShowPanel(PalMobile::kWindowId);
    IControlView *panel = ui.host.Panel(PalMobile::kWindowId);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(palette->GetComponentData(), nullptr);
    // The controls are taken as their ix types, because the drop highlight is asked from the
    // control and not from the host's widget.
    auto *tree = dynamic_cast<IxTreeCtrl *>(palette->GetControlManager().FindControl(PalMobile::kTree));
    auto *thumbnails =
        dynamic_cast<IxImageList *>(palette->GetControlManager().FindControl(view_pal_mobile::kThumbnails));
    ASSERT_TRUE(tree && thumbnails);
    MobileTreeCtrlData &content = *palette->GetTreeData();
    // Reads the names from the component model, whether or not the thumbnails show that model at
    // the moment. This is how the next check sees that the list is filled before it is displayed.
    const auto componentNames = [&] {
        std::vector<std::u16string> out;
        for (int32_t i = 0; i < palette->GetComponentData()->GetCount(); ++i)
            out.push_back(U(palette->GetComponentData()->GetName(i)));
        return out;
    };

    palette->SetElement(proKeyObj(kElement, K::kVariant));
    EXPECT_FALSE(palette->ShowsComponents()) << "the assets' thumbnails until the main text is chosen";
    EXPECT_EQ(componentNames(), std::vector<std::u16string>{u"Spring story"}) << "loaded with the element";

    // "Main text" shows the main text's thumbnails; the one chosen there is chosen in the tree.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, PalMobile::kTree, u"Main text", 2));
    EXPECT_TRUE(palette->ShowsComponents());
    EXPECT_EQ(thumbnails->GetData(), palette->GetComponentData());
    EXPECT_EQ(componentNames(), std::vector<std::u16string>{u"Spring story"});
    // The selection is made in the model and the event is sent by hand, as the control would send
    // it after a click. Without the event the palette would not carry the choice over to the tree.
    palette->GetComponentData()->SelectComponents(components);
    palette->OnControlEvent(view_pal_mobile::kThumbnails, PalMobile::kThumbnailSelectionChanged);
    ZTObjArr selected;
    ASSERT_EQ(content.GetSelectedComponents(selected), 1);
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_EQ(static_cast<const komKeyObj *>(selected.GetAt(0))->komkeyi, kSpring);
    EXPECT_TRUE(ui.host.PanelWidget(PalMobile::kWindowId, view_pal_mobile::kDelete)->IsVisible(0));

    // A component dragged onto the component thumbnails is a target there and becomes the main text.
    const PMRect area = ui.host.PanelWidget(PalMobile::kWindowId, view_pal_mobile::kThumbnails)->GetFrame();
    // A point 5 to the right of and below the thumbnails' corner, in the palette's coordinates.
    // The control itself counts from its own corner, hence GetItemAtPoint(5, 5) below.
    const ZTRealPoint onThumbnails(area.Left() + 5, area.Top() + 5);
    {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        KeyMessage dragged(PalMobile::kComponentDrag, kAutumn, K::kVariant);
        ASSERT_EQ(writer.Write(dragged), 0);
        int32_t cursor = 0;
        IxStorageReader over(&buffer);
        EXPECT_EQ(palette->DragOver(onThumbnails, over, cursor), 1);
        EXPECT_EQ(thumbnails->GetDropItem(), thumbnails->GetItemAtPoint(5, 5)) << "the item under the point";
        IxStorageReader drop(&buffer);
        palette->Drop(onThumbnails, drop);
        EXPECT_EQ(thumbnails->GetDropItem(), -1) << "the highlight goes with the drop";
        // The pointers lead to the managers' own components, so their category can be read again
        // after each further drop without another look-up.
        const LComponent *autumn = ClientComponentMgr(factory).FindComponent(komKeyObj(kAutumn, K::kVariant), 0);
        const LComponent *spring = ClientComponentMgr(factory).FindComponent(komKeyObj(kSpring, K::kVariant), 0);
        ASSERT_TRUE(autumn && spring);
        // A drop does two things: the autumn story takes the category and the spring story gives
        // it up. If just the first happened, the element would have two main texts.
        EXPECT_EQ(autumn->GetData().komrakkeyi, kStory) << log.All();
        EXPECT_EQ(spring->GetData().komrakkeyi, 0) << "the old main text leaves the category";
        // The changed components reach the palette as the module's receiver hands them on.
        ZTBuffer none;
        // The receiver is called with an empty buffer, so for this message it has to manage
        // without content.
        IxStorageReader changed(&none);
        ModMobileMsgEventReceiverUI messages(&module);
        EXPECT_EQ(messages.OnMessage(MessageIds::kPlacedComponentsChanged, changed), 0);
        EXPECT_EQ(componentNames(), std::vector<std::u16string>{u"Autumn story"}) << "the thumbnails follow";
        // The photo has type 3. The error has to come before anything is written, since the
        // category of the autumn story is unchanged afterwards.
        EXPECT_EQ(module.AssignMainTextComponent(Doc(), proKeyObj(kElement, K::kVariant), komKeyObj(kPhoto, K::kVariant)),
                  VESKNGERR_MAINTEXT_NOT_TEXT);
        EXPECT_EQ(autumn->GetData().komrakkeyi, kStory) << "a picture is no main text: nothing changes";

        // Onto the tree a component is taken only on "Main text", whose row is then highlighted.
        ZTBuffer back;
        IxStorageWriter again(&back);
        // A component dragged out of the layout comes under another message id. It has to be
        // accepted in the same way as the one used above.
        KeyMessage spring2(PalMobile::kLayoutComponentDrag, kSpring, K::kVariant);
        ASSERT_EQ(again.Write(spring2), 0);
        const std::vector<std::u16string> rows = hostsim::user::DrawnTexts(panel, PalMobile::kTree);
        const PMRect treeFrame = ui.host.PanelWidget(PalMobile::kWindowId, PalMobile::kTree)->GetFrame();
        // Finds the row by its text and takes the middle of it, with rows 20 high from the tree's
        // top. For "Main text" in the first row that is 10 below the top.
        const auto rowPoint = [&](const char16_t *text) {
            const auto row = std::find(rows.begin(), rows.end(), std::u16string(text)) - rows.begin();
            return ZTRealPoint(treeFrame.Left() + 30, treeFrame.Top() + 20 * static_cast<double>(row) + 10);
        };
        IxStorageReader overGallery(&back);
        // Refused, because a component belongs to no asset category. The drop node stays -1, so
        // the row must not be highlighted either.
        EXPECT_EQ(palette->DragOver(rowPoint(u"Gallery assets"), overGallery, cursor), 0);
        EXPECT_EQ(tree->GetDropNode(), -1);
        IxStorageReader overText(&back);
        ASSERT_EQ(palette->DragOver(rowPoint(u"Main text"), overText, cursor), 1);
        EXPECT_EQ(content.GetCategoryOfRow(tree->GetDropNode()), mobile_tree::kMainText);
        IxStorageReader dropText(&back);
        palette->Drop(rowPoint(u"Main text"), dropText);
        EXPECT_EQ(tree->GetDropNode(), -1);
        // The reverse of the exchange before: the spring story is the main text again. Both are
        // read through the pointers taken above.
        EXPECT_EQ(spring->GetData().komrakkeyi, kStory) << log.All();
        EXPECT_EQ(autumn->GetData().komrakkeyi, 0);
    }

    // An asset category shows the assets again; the thumbnail chosen selects its link in the tree.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, PalMobile::kTree, u"Gallery assets", 2));
    EXPECT_FALSE(palette->ShowsComponents());
    EXPECT_EQ(palette->GetMediaData()->GetCount(), 2);
    ZTObjArr second;
    ASSERT_EQ(second.Add(gallery[1]), 0);
    // Selects the second asset in the model and then sends the event, as with the component. The
    // link found in the tree carries image 9101, so the choice was matched by key and not by
    // position alone.
    palette->GetMediaData()->SelectKeys(second);
    palette->OnControlEvent(view_pal_mobile::kThumbnails, PalMobile::kThumbnailSelectionChanged);
    ASSERT_EQ(content.GetSelectedMultimediaLinks(selected), 1);
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_EQ(static_cast<const mlkKeyObj *>(selected.GetAt(0))->mlkbldkeyi, 9101);
    {
        // Images dragged over the gallery's row highlight it; leaving takes the highlight away.
        ZTKeyArr images;
        ASSERT_EQ(images.Add(9400), 0);
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        KeyArrMessage many(PalMobile::kImagesDrag, images, 0);
        ASSERT_EQ(writer.Write(many), 0);
        const std::vector<std::u16string> rows = hostsim::user::DrawnTexts(panel, PalMobile::kTree);
        const auto row = std::find(rows.begin(), rows.end(), u"Gallery assets") - rows.begin();
        const PMRect frame = ui.host.PanelWidget(PalMobile::kWindowId, PalMobile::kTree)->GetFrame();
        const ZTRealPoint onGallery(frame.Left() + 30, frame.Top() + 20 * static_cast<double>(row) + 10);
        int32_t cursor = 0;
        IxStorageReader over(&buffer);
        ASSERT_EQ(palette->DragOver(onGallery, over, cursor), 1);
        // First a highlight has to be there, then its row is checked. Without the first check a -1
        // would be passed on as a row.
        EXPECT_NE(tree->GetDropNode(), -1);
        EXPECT_EQ(content.GetMediaTypeOfRow(tree->GetDropNode()), 0);
        IxStorageReader leave(&buffer);
        // The mouse leaves without a drop, and the highlight has to go here too, or the row would
        // stay marked after the drag has ended elsewhere.
        palette->DragLeave(leave);
        EXPECT_EQ(tree->GetDropNode(), -1);
    }

    // Nodes are chosen together only within one category: an overlay link does not join the
    // gallery's link, so the delete button keeps to the assets.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, PalMobile::kTree, u"Overlays", 2));
    // Clicked after "Overlays" was opened, so that the gallery is the current category and the
    // overlay link's row is visible for the click that follows.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, PalMobile::kTree, u"Gallery assets"));
    palette->GetMediaData()->SelectKeys(second);
    palette->OnControlEvent(view_pal_mobile::kThumbnails, PalMobile::kThumbnailSelectionChanged);
    ASSERT_EQ(content.GetSelectedMultimediaLinks(selected), 1);
    // A click with the control key would normally add to the selection. It is carried out, but the
    // tree refuses the node because its parent is another category, and the asset stays selected
    // alone.
    EXPECT_TRUE(hostsim::user::ClickDrawnText(panel, PalMobile::kTree, u"Overlay", 1, IEvent::kControl));
    EXPECT_EQ(content.GetSelectedOverlayLinks(selected), 0) << "another category's node";
    ASSERT_EQ(content.GetSelectedMultimediaLinks(selected), 1);

    // Deleting the chosen asset leaves the gallery's category selected.
    {
        testsupport::ScopedSlot<IxAlertHook> yes{IxAlertHookSlot, [](const ZTWString &, const ZTWString &, int16_t,
                                                                     int16_t, int16_t) -> int32_t { return IxAlertYes; }};
        ASSERT_TRUE(ui.host.ClickInPanel(PalMobile::kWindowId, view_pal_mobile::kDelete));
    }
    EXPECT_EQ(content.GetSelectedMultimediaLinks(selected), 0);
    // The deleted node cannot stay selected. Its category takes over, so the thumbnails keep
    // showing the gallery, now with one asset.
    EXPECT_EQ(content.GetSelectedCategory(), mobile_tree::kGallery);
    EXPECT_EQ(palette->GetMediaData()->GetCount(), 1) << "one gallery asset left";

    // "Overlays" empties the component thumbnails and lists no assets, showing the same model.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, PalMobile::kTree, u"Overlays", 2));
    EXPECT_FALSE(palette->ShowsComponents());
    // The assets' model is the one shown, empty and with type -1. The component model is emptied
    // as well, though it is out of sight, so it holds nothing of the earlier category.
    EXPECT_EQ(palette->GetComponentData()->GetCount(), 0);
    EXPECT_EQ(palette->GetMediaData()->GetMediaType(), -1);
    EXPECT_EQ(palette->GetMediaData()->GetCount(), 0);

    // The current overlay link shown: the thumbnails reload for what is selected with it.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, PalMobile::kTree, u"Gallery assets"));
    ASSERT_EQ(palette->GetMediaData()->GetCount(), 1);
    // The gallery with its one asset was shown just before. Selecting the link from outside,
    // without a click in the tree, has to clear the thumbnails in the same way as a click would.
    palette->ShowOverlayLinks(Keys({key}));
    ASSERT_EQ(content.GetSelectedOverlayLinks(selected), 1);
    EXPECT_EQ(palette->GetMediaData()->GetMediaType(), -1);
    EXPECT_EQ(palette->GetMediaData()->GetCount(), 0);

    // Resized: the buttons in their row (the preview set apart by 10), the content below it down
    // to the bottom, the thumbnails and the list to the right edge; too narrow, the split bar
    // moves left so that 103 stay beside it.
    const auto frame = [&](int32_t widget) { return ui.host.PanelWidget(PalMobile::kWindowId, widget)->GetFrame(); };
    // Taken before the first resize, because widening the palette must leave the bar where it is.
    // The bar's width is measured here and not assumed.
    const double splitLeft = frame(view_pal_mobile::kSplit).Left(), splitWidth = frame(view_pal_mobile::kSplit).Width();
    palette->OnResize(420, 500);
    EXPECT_DOUBLE_EQ(frame(PalMobile::kTree).Bottom(), 500);
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kThumbnails).Bottom(), 500);
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kThumbnails).Right(), 420);
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kList).Right(), 420);
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kSplit).Left(), splitLeft);
    EXPECT_DOUBLE_EQ(frame(PalMobile::kTree).Top(), frame(view_pal_mobile::kThumbnails).Top());
    EXPECT_GE(frame(PalMobile::kTree).Top(), frame(view_pal_mobile::kDelete).Bottom()) << "below the button row";
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kPreview).Top(), frame(view_pal_mobile::kDelete).Top());
    // Compares two gaps, the one before the preview and the one before the delete button. Their
    // difference is 10 whatever the width of the buttons and the usual gap are.
    EXPECT_DOUBLE_EQ((frame(view_pal_mobile::kPreview).Left() - frame(view_pal_mobile::kDelete).Right()) -
                         (frame(view_pal_mobile::kDelete).Left() - frame(view_pal_mobile::kSelect).Right()),
                     10);
    palette->OnResize(180, 300);
    // 180 leaves 180 - 103 = 77 for the left side. The tree then falls below its own 103: when
    // there is not enough room for both, the thumbnails keep their minimum.
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kSplit).Left(), 180 - 103);
    EXPECT_DOUBLE_EQ(frame(PalMobile::kTree).Width(), 180 - 103);
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kThumbnails).Left(), 180 - 103 + splitWidth);
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kThumbnails).Right(), 180);
    EXPECT_DOUBLE_EQ(frame(view_pal_mobile::kList).Bottom(), 300);
    // The palette goes before the catalogue is released, since its thumbnails show components of
    // that catalogue's element.
    palette.reset();
    EXPECT_EQ(ClientCatalogMgr(factory).ReleaseCatalog(katKeyObj(K::kCatalog)), 0);
}

// A link with frames on two spreads: only those on the lower spread are selected.
TEST_F(OverlayFramesHostTest, SelectingALinkTakesOnlyItsFramesOnTheLowestSpread) {
    // A spread of its own for the third frame. A selection in the host belongs to one spread, so
    // the command has to decide for one when a link has frames on several.
    const UID second = ui.host.AddSpread(doc, 1);
    ASSERT_NE(second, kInvalidUID);
    const std::vector<UID> onSecond = ui.host.Pages(doc, second);
    ASSERT_EQ(onSecond.size(), 1u);
    const PMRect page = hostsim::HostLayout::GetPasteboardBounds(doc, onSecond[0]);
    // LayerOf with 1 gives the layer on the second spread; the fixture's layer belongs to the
    // first. The frame is made before the other two, so it would come first if the order of
    // creation decided.
    const UID late = ui.host.Frame(doc, ui.host.LayerOf(doc, 1),
                                   PMRect(page.Left() + 10, page.Top() + 10, page.Left() + 40, page.Top() + 40));
    const UID early = FrameOn(0, 10, 10, 30, 30), alsoEarly = FrameOn(1, 10, 10, 30, 30);
    // No link with the key 601 is stored. Selecting goes by the records in the frames and does not
    // need the link itself.
    for (const UID item : {late, early, alsoEarly}) {
        OverlaySlug slug(601, kElement, 0, 170);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(item), slug), 0);
    }
    ASSERT_EQ(Run(new CmdSelectOverlay(factory), {601}), 0);
    // Both frames of the first spread are expected, although they lie on different pages. The list
    // is sorted so that it can be compared with the host's selection regardless of the order of
    // creation.
    std::vector<UID> expected{early, alsoEarly};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(testsupport::HostDriver::SelectedItems(doc), expected);
}

// Builds the session data from nothing, with the module manager as its single service. The other
// tests copy the host's data first, because their palettes need more of it.
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

// The documents module as far as the receiver asks it: its open database documents.
class OpenDocuments : public IxModule, public testsupport::DokuModuleDouble {
public:
    OpenDocuments() : IxModule(IModDoku::kModuleId) {}
    const IxUIDRefList &GetOpenDocuments() const override { return open; }
    // Public, so a test can list a host document as an open database document at the moment it
    // wants to.
    IxUIDRefList open;
};

// The batch printing module with jobs to print: unattended work runs.
class PrintingBatch : public IxModule, public testsupport::BatchModuleDouble {
public:
    // The jobs counter comes from the double and starts without work. Setting it to a number above
    // 0 is how the test announces unattended work.
    PrintingBatch() : IxModule(1028) {}
};

// A database document that becomes the front one gets its frames put, or removed while they are
// hidden; never while unattended work runs.
TEST_F(OverlayFramesHostTest, TheFrontDatabaseDocumentFollowsTheSwitchExceptDuringUnattendedWork) {
    const int32_t key = Link(kElement, 10, 20, 100, 50);
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    ui.host.FrontDocument(doc);
    {
        // The modules stand in an inner block, so they are gone before the manager is cleared and
        // destroyed. Each is made while the session already leads to that manager.
        OpenDocuments documents;
        PrintingBatch batch;
        ModMobileUI module(factory);
        ModMobileMsgEventReceiverUI messages(&module);
        // The switch is on here, so nothing but the missing entry among the open documents keeps
        // the frames away. Adding the document and sending the same message again places them.
        EXPECT_EQ(messages.OnFrontDocument(), 0);
        EXPECT_TRUE(Frames().empty()) << "not among the open database documents";
        ASSERT_EQ(documents.open.Add(Doc()), 0);
        EXPECT_EQ(messages.OnFrontDocument(), 0) << log.All();
        EXPECT_EQ(Frames().count(key), 1u);
        // Jobs first, then the switch: with work running, the hidden state must not take the
        // frames out. As soon as jobs is 0 the same message removes them, so the switch was not
        // forgotten but put off.
        batch.jobs = 2;
        module.showOverlayLinks = 0;
        EXPECT_EQ(messages.OnFrontDocument(), 0);
        EXPECT_EQ(Frames().count(key), 1u) << "unattended work: left alone";
        batch.jobs = 0;
        EXPECT_EQ(messages.OnFrontDocument(), 0);
        EXPECT_TRUE(Frames().empty()) << "hidden: removed";
    }
    g_modules = nullptr;
}

// The overlay tool and the links made from a drawn frame through the overlay dialog.
class OverlayToolHostTest : public OverlayFramesHostTest {
protected:
    // Writes the switch for mobile publishing among the central values. A test reads it through
    // the module, so it has to be set before the call that depends on it.
    void Enable(const char *value) {
        ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "VeskMobile", "Enabled", value), 0) << log.All();
    }
};

TEST_F(OverlayToolHostTest, TheToolPreparesTheOverlayLookOnlyWhileMobilePublishingIsOn) {
    ModMobileUI module(factory);
    ModMobileToolEventReceiver tools(&module);
    ASSERT_EQ(tools.RegisterTools(), 0);
    ASSERT_EQ(tools.GetTools().GetCount(), 1);
    IxBox off(IxHostKind::Host);
    // Preparing succeeds in both states, so the return value does not tell whether mobile
    // publishing is on. The box does: it stays empty when it is off.
    ASSERT_EQ(tools.PrepareTool(ModMobileToolEventReceiver::kTool, off), 0);
    EXPECT_EQ(off.IsEmpty(), 1) << "switched off: the host's default look";

    ASSERT_NO_FATAL_FAILURE(Enable("y"));
    EXPECT_EQ(module.IsMobileEnabled(), 1);
    IxBox box(IxHostKind::Host);
    // A new box for the second try. It gets a size of 20 by 20 and a stroke of 2, where the first
    // one was left alone.
    ASSERT_EQ(tools.PrepareTool(ModMobileToolEventReceiver::kTool, box), 0);
    ZTRealRect bounds;
    box.GetBounds(bounds);
    EXPECT_NEAR(bounds.right - bounds.left, 20, 1e-9);
    EXPECT_NEAR(bounds.bottom - bounds.top, 20, 1e-9);
    double weight = 0;
    ASSERT_EQ(box.GetDouble(1, weight), 0);
    EXPECT_EQ(weight, 2.0);

    // Drawn while no single element is current: the frame goes and nothing is stored.
    const UID drawn = FrameOn(0, 40, 40, 80, 30);
    // No dialog step is prepared, because none may open: without a single current element there is
    // nothing to link to. The drawn frame must go all the same, or an unrecorded frame would stay
    // in the document.
    tools.ToolItemCreated(Doc(), ModMobileToolEventReceiver::kTool, H(drawn));
    EXPECT_FALSE(Exists(drawn));
    EXPECT_TRUE(LinksOf(kElement).empty());
}

TEST_F(OverlayToolHostTest, ADrawnFrameBecomesTheOverlayFrameOfTheLinkTheDialogNames) {
    // Both "Element overlay" and "Element overlay_1" are taken, so the first free name is the one
    // with "_2".
    ASSERT_NE(Link(kElement, 0, 0, 10, 10, 0, 170, u"Element overlay"), 0);
    ASSERT_NE(Link(kElement, 0, 0, 10, 10, 0, 170, u"Element overlay_1"), 0);
    const std::vector<int32_t> before = LinksOf(kElement);
    ModMobileUI module(factory);
    const proKeyObj element(kElement, K::kVariant);

    // Cancelled: the drawn frame goes, no link is stored.
    std::u16string proposed;
    const UID cancelled = FrameOn(0, 40, 40, 80, 30);
    bool asked = false;
    // The step is handed over before the call, since the dialog is modal and returns after it was
    // closed. What it sees is carried out through captured variables and checked afterwards.
    ui.Step([&](IWindow *window) {
        asked = true;
        proposed = uidialoghost::TextOf(window, view_edit_overlay_link::kNameEdit);
        EXPECT_FALSE(uidialoghost::Shown(window, view_edit_overlay_link::kOverlayForPinboard)) << "no pinboard picture";
        uidialoghost::Click(window, kCancel);
    });
    ASSERT_EQ(module.CreateOverlayLinkFromFrame(Doc(), element, 170, H(cancelled)), 0) << log.All();
    // Makes sure that the dialog did open. Without this the checks below could pass because the
    // call gave up early.
    ASSERT_TRUE(asked) << log.All();
    EXPECT_EQ(proposed, u"Element overlay_2") << "unique among the element's link names";
    EXPECT_FALSE(Exists(cancelled));
    EXPECT_EQ(LinksOf(kElement), before);

    // A name of 81 characters hides OK; a fitting one with the all-variants switch is stored.
    const UID drawn = FrameOn(1, 40, 60, 80, 30);
    bool hiddenForLong = false;
    ui.Step([&](IWindow *window) {
        // 81 characters are one more than the name may have, so OK disappears. Typing "Basket"
        // afterwards replaces the text and brings it back.
        hostsim::user::Type(window, view_edit_overlay_link::kNameEdit, std::u16string(81, u'n'));
        hiddenForLong = !uidialoghost::Shown(window, kOk);
        hostsim::user::Type(window, view_edit_overlay_link::kNameEdit, u"Basket");
        EXPECT_EQ(uidialoghost::TextOf(window, view_edit_overlay_link::kNameEdit), u"Basket");
        EXPECT_TRUE(uidialoghost::Shown(window, kOk));
        uidialoghost::Click(window, view_edit_overlay_link::kUsableInAllProjectVariants);
        uidialoghost::Click(window, kOk);
    });
    ASSERT_EQ(module.CreateOverlayLinkFromFrame(Doc(), element, 170, H(drawn)), 0) << log.All();
    // Checked outside the step: the flag is still false if the dialog did not open.
    EXPECT_TRUE(hiddenForLong);
    EXPECT_TRUE(Exists(drawn)) << "the drawn frame is the link's frame";
    const std::vector<int32_t> after = LinksOf(kElement);
    ASSERT_EQ(after.size(), before.size() + 1);
    // The newest link is at the end of the list. The size was checked just before, so back() is
    // the new one and not one of the two from the start.
    const int32_t made = after.back();
    const lovData *row = Row(made);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(U(row->lovbezc), u"Basket");
    EXPECT_EQ(row->lovkavkeyi, 0) << "usable in all variants";
    EXPECT_EQ(row->lovtyps, 170);
    EXPECT_EQ(row->lovobjkeyi, kElement);
    // Drawn at (40, 60) of page 1 while the element is on page 0. The link gets the offset 1 and
    // the place on that page, not the place on the pasteboard.
    EXPECT_EQ(row->lovsnrs, 1) << "a page after the element's";
    EXPECT_NEAR(FixedToDouble(row->lovpoxi), 40, 0.01);
    EXPECT_NEAR(FixedToDouble(row->lovpoyi), 60, 0.01);
    EXPECT_NEAR(FixedToDouble(row->lovwidi), 80, 0.01);
    EXPECT_NEAR(FixedToDouble(row->lovheii), 30, 0.01);
    EXPECT_EQ(OnlyFrameOf(made), drawn);
    OverlaySlug slug;
    ASSERT_TRUE(IxSlugUtils::GetSlug(H(drawn), slug));
    // The record in the frame names the new link. With it the scan finds the drawn frame, so no
    // second one has to be placed.
    EXPECT_EQ(slug, OverlaySlug(made, kElement, 0, 170));

    // From selected items the items stay, and a new frame is placed over them.
    const UID picked = FrameOn(0, 100, 100, 50, 50);
    IxUIDRefList selected;
    ASSERT_EQ(selected.Add(H(picked)), 0);
    // Accepts the dialog as it opens, so name and switch keep their defaults.
    ui.Step([&](IWindow *window) { uidialoghost::Click(window, kOk); });
    ASSERT_EQ(module.CreateOverlayLink(Doc(), element, selected), 0) << log.All();
    EXPECT_TRUE(Exists(picked));
    const int32_t placed = LinksOf(kElement).back();
    ASSERT_NE(placed, made);
    EXPECT_EQ(row->lovkavkeyi, 0);
    const auto frames = Frames();
    ASSERT_EQ(frames.count(placed), 1u);
    // The new frame covers the picked item: it starts at 100 and is 50 wide. The item itself was
    // not turned into the frame, since it still exists and the frame was found through the link's
    // record.
    EXPECT_NEAR(frames.at(placed).at(0).x, 100, 0.01);
    EXPECT_NEAR(frames.at(placed).at(0).w, 50, 0.01);
    EXPECT_EQ(Row(placed)->lovkavkeyi, K::kVariant) << "the switch left clear: the element's variant";
}

// The components module as far as the pinboard overlays ask it: one picture component placed in
// one frame.
class PlacedPicture : public IxModule, public testsupport::CompModuleDouble {
public:
    PlacedPicture() : IxModule(1004) {}
    int32_t FindDocComponent(const IxUIDRef &, const komKeyObj &key, DocComponent &out, int32_t) override {
        // Cleared first, so a miss leaves nothing of an earlier answer in the object. The result
        // is 1 when the frame was handed over and 0 otherwise.
        out.Reset();
        if (key.komkeyi != component || frame.IsNull())
            return 0;
        return out.PageItems.Add(frame) == 0 ? 1 : 0;
    }
    // The tests change both to steer the answer: another component key to place something else, an
    // empty frame to take the picture out of the document.
    int32_t component = 0;
    IxUIDRef frame;
};

// A pinboard element (its pinboard field "J") with a pad-portrait picture placed at 100, 200 of
// the first page, 200 x 150 pt, and a shop that lists it.
class PinboardOverlayHostTest : public OverlayToolHostTest {
protected:
    static constexpr int32_t kPicture = 18909300, kImage = 18909301, kShop = 18909310;
    void SetUp() override {
        OverlayToolHostTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "VeskMobile", "ElementPinboardField", "provf2c"), 0);
        Element *element = ClientElementMgr(factory).FindElement(proKeyObj(kElement, K::kVariant), 0);
        ASSERT_NE(element, nullptr);
        // A copy is changed and put back, so the element's own data stays consistent until SetData
        // takes the whole row. The assertion below makes sure that the field really marks the
        // element as a pinboard one.
        proData row = element->GetData();
        row.provf2c = ZTWString(u"J");
        static_cast<void>(element->SetData(row));
        ASSERT_TRUE(ClientElementMgr(factory).IsPinboardElement(element->GetData()));
        // The row carries neither page nor place. Where the picture lies comes from the frame that
        // the components double reports, 100, 200 on the first page.
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komsnrs) VALUES (" +
            std::to_string(kPicture) + ", " + std::to_string(K::kVariant) + ", " + std::to_string(kElement) +
            ", 0, 'Pad picture', 1, 3, " + std::to_string(kImage) + ", 0)");
        ZTObjArr components;
        ASSERT_EQ(components.Add(komKeyObj(kPicture, K::kVariant)), 0);
        ASSERT_EQ(ClientComponentMgr(factory).RegisterComponentObjects(components), 0) << log.All();
        // Two shop entries of the element in its variant.
        Sql("INSERT INTO sho (shokeyi, shovarkeyi, shoshokeyi, shosgrkeyi, shomaskeyi, shomtys, shobezc, shonumi, "
            "shogfgs) VALUES (" +
            std::to_string(kShop) + ", " + std::to_string(K::kVariant) + ", 0, 0, 0, 0, 'Fruit shop', 1, 0), (" +
            std::to_string(kShop + 1) + ", " + std::to_string(K::kVariant) +
            ", 0, 0, 0, 0, 'Farm shop', 2, 0)");
        // Lists the element in both shop entries in its variant, with the numbers 1 and 2. That
        // order is also the order in which the targets offer them.
        for (int32_t shop : {kShop, kShop + 1})
            Sql("INSERT INTO psz (pszshokeyi, pszprokeyi, pszkavkeyi, psznumi) VALUES (" + std::to_string(shop) + ", " +
                std::to_string(kElement) + ", " + std::to_string(K::kVariant) + ", " + std::to_string(shop - kShop + 1) +
                ")");
        // The link carries the same image key as the component's komlf1i. Its type 2 makes the
        // placed component a picture for the pad, and this is what allows overlays to be anchored
        // to it.
        mlkData link;
        link.mlkprokeyi = kElement;
        link.mlkkavkeyi = 0;
        link.mlkbldkeyi = kImage;
        link.mlktyps = 2;
        link.mlknums = 1;
        mlkKeyObj made;
        ASSERT_EQ(MultyMediaLinkMgr(factory).CreateLink(link, &made), 0) << log.All();
        g_modules = &modules;
        // The host's own session services stay; only the modules are this test's.
        const IxSessionData host = IxSessionDataSlot.Get();
        // The slot is replaced before the double is made, so that the module is created under this
        // test's manager.
        session.emplace(IxSessionDataSlot, [host] {
            IxSessionData data = host;
            data.moduleManager = [] { return g_modules; };
            return data;
        });
        placed.emplace();
        placed->component = kPicture;
        placed->frame = H(FrameOn(0, 100, 200, 200, 150));
    }
    void TearDown() override {
        // The double goes first, then the slot, then the global: the reverse of SetUp. The base
        // class follows last, because it ends the session that they all work in.
        placed.reset();
        session.reset();
        g_modules = nullptr;
        OverlayToolHostTest::TearDown();
    }
    IxModuleManager modules;
    std::optional<testsupport::ScopedSlot<IxSessionData>> session;
    std::optional<PlacedPicture> placed;
};

// Drawn inside the placed picture, the dialog offers the pinboard switch and the targets (the
// element, its project, its shop entries); the link chosen for the project or a shop is anchored
// to the picture. Drawn across its edge, it is a plain element overlay.
TEST_F(PinboardOverlayHostTest, AFrameDrawnInsideThePinboardPictureIsAnchoredToItAndPointsAtTheChosenTarget) {
    ModMobileUI module(factory);
    const proKeyObj element(kElement, K::kVariant);
    komKeyObj component;
    LBArray2 targets;
    ZTKeyArr shops;
    const PMRect page = PageBounds(0);
    // Gives a rectangle on the pasteboard from a place on the first page, which is what
    // GetLinkTargets compares with the placed frame.
    const auto rect = [&page](double x, double y, double w, double h) {
        return ZTRealRect(page.Left() + x, page.Top() + y, page.Left() + x + w, page.Top() + y + h);
    };
    // The picture covers 100 to 300 across and 200 to 350 down. The rectangle from 120 to 170 and
    // 210 to 250 lies wholly inside, so the component is found and the targets are listed.
    ASSERT_EQ(module.GetLinkTargets(Doc(), element, rect(120, 210, 50, 40), component, targets, shops), 0) << log.All();
    EXPECT_EQ(component.komkeyi, kPicture);
    ASSERT_GE(targets.GetCount(), 2);
    EXPECT_EQ(U(*targets.GetTextAt(0)), u"Element \"Fruit stand\"");
    EXPECT_EQ(targets.GetKeyAt(0), 1);
    EXPECT_EQ(targets.GetKeyAt(1), 2);
    EXPECT_EQ(U(targets.GetTextAt(1)->Mid(0, 9)), u"Project \"");
    ASSERT_EQ(targets.GetCount(), 4) << "element, project and the two shops";
    EXPECT_EQ(U(*targets.GetTextAt(3)), u"Shop \"Farm shop\"");
    EXPECT_EQ(targets.GetKeyAt(3), 4);
    EXPECT_EQ(shops.GetCount(), 2);
    // Outside the picture, or for a picture of "pad all" only: nothing to anchor to.
    for (const ZTRealRect &outside : {rect(80, 210, 50, 40), rect(280, 300, 40, 60)}) {
        // One rectangle starts at 80, left of the picture; the other ends at 320 and 360, beyond
        // its right and lower edge. Overlapping is not enough, and the values of the earlier call
        // must be cleared.
        ASSERT_EQ(module.GetLinkTargets(Doc(), element, outside, component, targets, shops), 0);
        EXPECT_EQ(component.komkeyi, 0);
        EXPECT_EQ(targets.GetCount(), 0);
    }

    // The picture lies on the element's third page by its own record: the link takes that offset.
    LComponent *picture = ClientComponentMgr(factory).FindComponent(komKeyObj(kPicture, K::kVariant), 0);
    ASSERT_NE(picture, nullptr);
    // The stored place is remembered because the next lines change just the page of the component,
    // and it is put back further down.
    double storedX = 0, storedY = 0;
    int16_t storedPage = 0;
    picture->GetPosition(storedX, storedY, storedPage);
    ASSERT_EQ(picture->SetPosition(storedX, storedY, 2), 0);
    const UID drawn = FrameOn(0, 120, 210, 50, 40);
    bool offered = false;
    ui.Step([&](IWindow *window) {
        // Looks at the state before the first click, since the targets appear as soon as the
        // switch is ticked.
        offered = uidialoghost::Shown(window, view_edit_overlay_link::kOverlayForPinboard) &&
                  !uidialoghost::Shown(window, view_edit_overlay_link::kTargets);
        uidialoghost::Click(window, view_edit_overlay_link::kOverlayForPinboard);
        EXPECT_TRUE(uidialoghost::Shown(window, view_edit_overlay_link::kTargets));
        // Index 1 is the project, as in the list of targets above. The link then gets type 130 and
        // the key of the element's catalogue as its object.
        EXPECT_TRUE(hostsim::user::Choose(window, view_edit_overlay_link::kTargets, 1));
        uidialoghost::Click(window, kOk);
    });
    ASSERT_EQ(module.CreateOverlayLinkFromFrame(Doc(), element, 170, H(drawn)), 0) << log.All();
    EXPECT_TRUE(offered) << "the pinboard switch shown, the targets only once it is ticked";
    ASSERT_FALSE(LinksOf(kElement).empty());
    const int32_t made = LinksOf(kElement).back();
    const lovData *row = Row(made);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->lovkomkeyi, kPicture);
    EXPECT_EQ(row->lovtyps, 130);
    EXPECT_EQ(row->lovobjkeyi, ClientElementMgr(factory).FindElement(element, 0)->GetData().prokatkeyi);
    // 120 - 100 = 20 and 210 - 200 = 10: for an anchored link the place counts from the picture's
    // corner. The page comes from the component's record and not from where the frame was drawn,
    // hence 2.
    EXPECT_NEAR(FixedToDouble(row->lovpoxi), 20, 0.01) << "from the picture's corner";
    EXPECT_NEAR(FixedToDouble(row->lovpoyi), 10, 0.01);
    EXPECT_EQ(row->lovsnrs, 2) << "the picture's page offset, found under the element's variant";
    ASSERT_EQ(picture->SetPosition(storedX, storedY, storedPage), 0);

    // The second shop entry: a shop link to that entry.
    const UID shopFrame = FrameOn(0, 150, 250, 30, 30);
    ui.Step([&](IWindow *window) {
        uidialoghost::Click(window, view_edit_overlay_link::kOverlayForPinboard);
        // Index 3 is the second shop entry, after element, project and first shop. This gives type
        // 400 and kShop + 1 as the object.
        EXPECT_TRUE(hostsim::user::Choose(window, view_edit_overlay_link::kTargets, 3));
        uidialoghost::Click(window, kOk);
    });
    ASSERT_EQ(module.CreateOverlayLinkFromFrame(Doc(), element, 170, H(shopFrame)), 0) << log.All();
    ASSERT_EQ(LinksOf(kElement).size(), 2u);
    const lovData *shop = Row(LinksOf(kElement).back());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->lovtyps, 400);
    EXPECT_EQ(shop->lovobjkeyi, kShop + 1);
    EXPECT_NEAR(FixedToDouble(shop->lovpoxi), 50, 0.01);

    // Across the picture's edge: no pinboard switch, an element overlay of the page.
    const UID across = FrameOn(0, 80, 210, 50, 40);
    bool hidden = false;
    ui.Step([&](IWindow *window) {
        // The frame runs from 80 to 130 and crosses the picture's left edge at 100. The dialog
        // therefore leaves the switch out and the link becomes an ordinary one, with x measured
        // from the page.
        hidden = !uidialoghost::Shown(window, view_edit_overlay_link::kOverlayForPinboard);
        uidialoghost::Click(window, kOk);
    });
    ASSERT_EQ(module.CreateOverlayLinkFromFrame(Doc(), element, 170, H(across)), 0) << log.All();
    EXPECT_TRUE(hidden);
    ASSERT_EQ(LinksOf(kElement).size(), 3u);
    const lovData *plain = Row(LinksOf(kElement).back());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->lovkomkeyi, 0);
    EXPECT_EQ(plain->lovtyps, 170);
    EXPECT_NEAR(FixedToDouble(plain->lovpoxi), 80, 0.01);
}

// The save's automatic overlays: the placed pinboard picture without an anchored link gets one,
// named as the element's overlays are, the size of the picture, with its frame on the picture's
// corner; a second save adds none.
// A link anchored to a pinboard picture that is not placed in the document: its frame goes where
// placing the picture would put it (the element's page plus the picture's page offset, its stored
// corner), kept from lying below the page; a picture nobody knows gives the first page's corner.
TEST_F(PinboardOverlayHostTest, TheFrameOfAPictureNotPlacedGoesWherePlacingThePictureWouldPutIt) {
    // The link's place of (20, 10) counts from the picture's corner. With the frame size of 30 x
    // 30 it lies well inside the picture.
    const auto anchoredLink = [&](int32_t component) {
        lovData row;
        row.lovprokeyi = kElement;
        row.lovkavkeyi = K::kVariant;
        row.lovkomkeyi = component;
        row.lovtyps = 130;
        row.lovobjkeyi = K::kCatalog;
        row.lovbezc = ZTWString(u"Pinboard");
        row.lovpoxi = DoubleToFixed(20);
        row.lovpoyi = DoubleToFixed(10);
        row.lovwidi = DoubleToFixed(30);
        row.lovheii = DoubleToFixed(30);
        lovKeyObj key;
        EXPECT_EQ(MultyMediaLinkMgr(factory).CreateOverlayLink(row, &key), 0) << log.All();
        return key.lovkeyi;
    };
    LComponent *picture = ClientComponentMgr(factory).FindComponent(komKeyObj(kPicture, K::kVariant), 0);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->SetPosition(100, 200, 1), 0);
    ASSERT_EQ(picture->SetSize(200, 150), 0);
    // An empty frame makes the double answer that the component is not in the document. The
    // command then has to fall back on the component's stored place.
    placed->frame = IxUIDRef();
    const int32_t anchored = anchoredLink(kPicture), unknown = anchoredLink(18909399);
    // The second link names a component that does not exist. It is placed at the corner of the
    // first page, and the call still succeeds for both.
    ASSERT_EQ(Run(new CmdPutOverlayIntoDoc(factory), {anchored, unknown}), 0) << log.All();
    auto frames = Frames();
    ASSERT_EQ(frames.count(anchored), 1u);
    EXPECT_EQ(frames.at(anchored).at(0).page, 1u) << "the picture's page offset from the element's page";
    // 100 + 20 = 120 and 200 + 10 = 210: the stored corner of the picture plus the place within
    // it.
    EXPECT_NEAR(frames.at(anchored).at(0).x, 120, 0.01);
    EXPECT_NEAR(frames.at(anchored).at(0).y, 210, 0.01);
    ASSERT_EQ(frames.count(unknown), 1u);
    EXPECT_EQ(frames.at(unknown).at(0).page, 0u);
    EXPECT_NEAR(frames.at(unknown).at(0).x, 0, 0.01);
    EXPECT_NEAR(frames.at(unknown).at(0).y, 0, 0.01);

    // Stored below the page: the picture's foot on the page's foot.
    const double height = PageBounds(1).Height();
    ASSERT_EQ(picture->SetPosition(100, height + 500, 1), 0);
    ASSERT_EQ(Run(new CmdPutOverlayIntoDoc(factory), {anchored}), 0) << log.All();
    frames = Frames();
    ASSERT_EQ(frames.count(anchored), 1u);
    EXPECT_EQ(frames.at(anchored).at(0).page, 1u);
    // The picture is 150 high, so its corner is drawn up to height - 150 and the link's 10 are
    // added. Were the stored height + 500 used, the frame would lie below the page.
    EXPECT_NEAR(frames.at(anchored).at(0).y, height - 150 + 10, 0.01);
}

// The save measures an anchored frame from its component's corner only when that component is a
// pinboard picture of the element placed in the document and the frame lies inside it; moved out,
// the link loses its anchor. A component of another type, or one the element does not have, keeps
// its key and the frame's place on the page.
TEST_F(PinboardOverlayHostTest, TheSaveAnchorsAFrameOnlyToAPlacedPinboardPictureOfTheElement) {
    constexpr int32_t kStranger = 18909398;
    struct Case {
        const char *what;
        int32_t component;
        int16_t type;
        bool moved;
        // What the link should hold after the save: the component key that is kept, and the place,
        // which counts from the picture when the link stays anchored and from the page otherwise.
        int32_t keptKey;
        double x, y;
    };
    const Case cases[] = {
        {"inside the picture", kPicture, 3, false, kPicture, 20, 10},
        {"moved out of the picture", kPicture, 3, true, 0, 120, 400},
        {"a picture that is no pinboard picture", kPicture, 1, false, kPicture, 120, 210},
        {"a placed component the element lacks", kStranger, 3, false, kStranger, 120, 210},
    };
    LComponent *picture = ClientComponentMgr(factory).FindComponent(komKeyObj(kPicture, K::kVariant), 0);
    ASSERT_NE(picture, nullptr);
    // A copy of the original data. Each case starts from it, and it is put back after the loop, so
    // a changed type does not carry over.
    const komData stored = picture->GetData();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        komData row = stored;
        row.komtyps = c.type;
        ASSERT_EQ(picture->SetData(row, 0), 0);
        // The double reports whichever component the case names as placed in the same frame. The
        // stranger is therefore in the document although the element has no such component.
        placed->component = c.component;
        lovData link;
        link.lovprokeyi = kElement;
        link.lovkavkeyi = K::kVariant;
        link.lovkomkeyi = c.component;
        link.lovtyps = 130;
        link.lovobjkeyi = K::kCatalog;
        link.lovbezc = ZTWString(u"Pinboard");
        link.lovpoxi = DoubleToFixed(20);
        link.lovpoyi = DoubleToFixed(10);
        link.lovwidi = link.lovheii = DoubleToFixed(30);
        lovKeyObj key;
        ASSERT_EQ(MultyMediaLinkMgr(factory).CreateOverlayLink(link, &key), 0) << log.All();
        ASSERT_EQ(Run(new CmdPutOverlayIntoDoc(factory), {key.lovkeyi}), 0) << log.All();
        const UID frame = OnlyFrameOf(key.lovkeyi);
        ASSERT_NE(frame, kInvalidUID);
        // Checks the start of the case: 100 + 20 = 120. Placing takes the placed component's
        // corner even where the save will not, so a wrong start would blur the result.
        const PMRect at = hostsim::HostLayout::GetPasteboardBounds(doc, frame);
        ASSERT_NEAR(at.Left() - PageBounds(0).Left(), 120, 0.01) << "placed on the placed component's corner";
        // 400 is below the picture's lower edge at 350, so the frame is outside although its x is
        // still within.
        if (c.moved)
            ASSERT_EQ(IxLayObjUtils::MoveTo(H(frame), 120, 400), 0);
        ASSERT_EQ(Run(new CmdSaveAllOverlay(factory)), 0) << log.All();
        const lovData *saved = Row(key.lovkeyi);
        ASSERT_NE(saved, nullptr);
        // In the last two cases key and place do not belong together as before: the key stays, but
        // the place is now (120, 210) from the page. Dropping the key is reserved for a frame that
        // left its own pinboard picture.
        EXPECT_EQ(saved->lovkomkeyi, c.keptKey);
        EXPECT_NEAR(FixedToDouble(saved->lovpoxi), c.x, 0.01);
        EXPECT_NEAR(FixedToDouble(saved->lovpoyi), c.y, 0.01);
        EXPECT_EQ(saved->lovsnrs, 0);
        // Takes out the frame of this case, so that the next save has none but its own to measure.
        ASSERT_EQ(Run(new CmdDeleteAllOverlayFromDoc), 0);
    }
    ASSERT_EQ(picture->SetData(stored, 0), 0);
}

TEST_F(PinboardOverlayHostTest, TheSaveGivesAnUnlinkedPinboardPictureItsOverlayOnce) {
    ASSERT_NE(Link(kElement, 0, 0, 10, 10, 0, 170, u"Element overlay"), 0);
    const size_t before = LinksOf(kElement).size();
    // Automatic overlays have to be asked for on the command. The other tests leave them off and
    // get no new links from a save.
    auto *save = new CmdSaveAllOverlay(factory);
    save->SetAutomaticOverlays(1);
    ASSERT_EQ(Run(save), 0) << log.All();
    const std::vector<int32_t> after = LinksOf(kElement);
    ASSERT_EQ(after.size(), before + 1);
    const lovData *row = Row(after.back());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(U(row->lovbezc), u"Element overlay_1");
    EXPECT_EQ(row->lovkomkeyi, kPicture);
    EXPECT_EQ(row->lovkavkeyi, K::kVariant);
    EXPECT_EQ(row->lovtyps, 130);
    // The link covers the whole picture, so its place within the picture is 0 and its size the
    // picture's 200 x 150. On the page the frame then stands at 100, 200.
    EXPECT_EQ(row->lovpoxi, 0);
    EXPECT_NEAR(FixedToDouble(row->lovwidi), 200, 0.01);
    EXPECT_NEAR(FixedToDouble(row->lovheii), 150, 0.01);
    const auto frames = Frames();
    ASSERT_EQ(frames.count(after.back()), 1u);
    EXPECT_NEAR(frames.at(after.back()).at(0).x, 100, 0.01);
    EXPECT_NEAR(frames.at(after.back()).at(0).y, 200, 0.01);

    // A new command object, since the first one was given away when it was processed. The picture
    // now has an anchored link, which is what stops a second one.
    auto *again = new CmdSaveAllOverlay(factory);
    again->SetAutomaticOverlays(1);
    ASSERT_EQ(Run(again), 0) << log.All();
    EXPECT_EQ(LinksOf(kElement).size(), before + 1) << "the picture is linked now";
}

// The module's switch in the INI file, its start in automation mode, and the frames put back
// after a save.
TEST_F(OverlayFramesHostTest, TheSwitchIsKeptInTheIniAndASavedDocumentGetsItsFramesBackUnmodified) {
    const std::filesystem::path folder = std::filesystem::path(m_dir) / "ini";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "vesk.ini").string();
    // The key stands in a section that is not the module's. A module that ignored the section
    // would read the n and switch itself off.
    std::ofstream(path) << "[Other]\nShowOverlayLinks=n\n";
    ModMobileUI module(factory);
    {
        ConfigW ini(path.c_str());
        module.LoadState(ini);
    }
    EXPECT_EQ(module.AreOverlaysShown(), 1) << "a missing key keeps the value";
    module.showOverlayLinks = 0;
    {
        // Saving the state writes into the object, and Save then writes the file. The block closes
        // the file before it is read back below.
        ConfigW ini(path.c_str());
        module.SaveState(ini);
        EXPECT_EQ(ini.Save(), 0);
    }
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("[PalMobile]"), std::string::npos) << text;
    EXPECT_NE(text.find("ShowOverlayLinks=n"), std::string::npos) << text;
    ModMobileUI again(factory);
    {
        // A second module reads the file, so the value comes from there and not from the first
        // module's memory.
        ConfigW ini(path.c_str());
        again.LoadState(ini);
    }
    EXPECT_EQ(again.AreOverlaysShown(), 0);

    // In automation mode the module starts without receivers.
    ASSERT_EQ(ui.app.SetAutomationMode(1), 0);
    again.SetApp(&ui.app);
    // The managers may not exist yet, which counts as no receivers. The numbers are compared
    // before and after, since others may have registered earlier.
    const int32_t tools = IxToolEventManager::Get() ? IxToolEventManager::Get()->GetCount() : 0;
    const int32_t receivers = IxMsgEventManager::Get() ? IxMsgEventManager::Get()->GetCount() : 0;
    ASSERT_EQ(again.Init(), 0);
    ASSERT_EQ(again.CreatePalettes(), 0);
    EXPECT_EQ(again.GetPalette(), nullptr) << "no palette in automation mode";
    EXPECT_EQ(IxToolEventManager::Get() ? IxToolEventManager::Get()->GetCount() : 0, tools);
    EXPECT_EQ(IxMsgEventManager::Get() ? IxMsgEventManager::Get()->GetCount() : 0, receivers);
    // Switching returns the mode that was set before, here 1. It has to be off again for the steps
    // that follow.
    EXPECT_EQ(ui.app.SetAutomationMode(0), 1);

    // After a save the frames are put back, and the document keeps the state the save left.
    const int32_t key = Link(kElement, 10, 20, 100, 50);
    // Works with the first module, which was not started in automation mode.
    ModMobileMsgEventReceiverUI messages(&module);
    module.showOverlayLinks = 1;
    IxDocUtils::SetModified(Doc(), 0);
    // Placing frames changes the document, so the receiver has to put the state back afterwards.
    // Otherwise a document would count as changed right after it was saved.
    ASSERT_EQ(messages.OnDocumentSaved(Doc()), 0) << log.All();
    EXPECT_EQ(Frames().count(key), 1u);
    EXPECT_FALSE(IxDocUtils::IsModified(Doc()));
    ASSERT_EQ(Run(new CmdDeleteAllOverlayFromDoc), 0);
    // With the switch off the same message must leave the document without frames, so the state is
    // read at each save.
    module.showOverlayLinks = 0;
    ASSERT_EQ(messages.OnDocumentSaved(Doc()), 0);
    EXPECT_TRUE(Frames().empty()) << "hidden: nothing put back";
}


// The content export of the flyer in a host document of one A4 page, into an empty folder: the
// news, the media list and the media file with the section, the page with its files and the
// element areas, read back; an element without overlay links gets one around its placed
// component, with its frame; a second run with PDF output merges into the first.
TEST_F(OverlayFramesHostTest, TheContentExportWritesTheTreeAndASecondRunMergesIntoIt) {
    testsupport::ScopedSlot<IxSnapShotHost> snapshots{IxSnapShotHostSlot, InSnapShotUtilsRoutines};
    testsupport::ScopedSlot<IxExportHost> exports{IxExportHostSlot, InExportUtilsRoutines};
    // From here on the members stand for the new document: Doc(), PageBounds and Frames() read doc
    // and pages, and the one-page flyer replaces the three pages of SetUp.
    doc = ui.host.NewDocument("mobile");
    ASSERT_NE(doc, nullptr);
    layer = ui.host.LayerOf(doc);
    pages = ui.host.Pages(doc, ui.host.Spreads(doc).at(0));
    ASSERT_EQ(pages.size(), 1u);
    DokSlug slug(K::kDok, K::kDva, K::kDvf, K::kVariant, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
    testsupport::TempFolder folder("mobile-content-export");
    std::filesystem::create_directories(folder.Local("out"));
    const std::string media = folder.Local("out/Medias/Market hall");
    std::u16string windows;
    // The job setting holds its folder as a Windows path, so the temporary folder has to be mapped
    // before it is written into the table. The files are then looked for under the local path.
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("out"), windows));
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, "
        "jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (7869502, 'Content', 27, '', 0, 0, 0, 0, '', '" +
        std::string(windows.begin(), windows.end()) + "', '', '', 0, '', '')");
    // The settings are read into the manager after the row was inserted. The same call is needed
    // again when the row is changed for the second run.
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0) << log.All();
    ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "VeskMobile", "Enabled", "J"), 0) << log.All();
    ASSERT_EQ(centralvalues::Set(m_file, factory, "VESK", "VeskMobile", "CreateCatalogTitleThumb", "J"), 0)
        << log.All();
    ui.app.factory = &factory;
    MobileExporter exporter(&ui.app);

    // The catalogue has no import name yet: nothing is written.
    Catalog *catalog = nullptr;
    ASSERT_EQ(ClientCatalogMgr(factory).LoadCatalog(katKeyObj(K::kCatalog), &catalog), 0) << log.All();
    // Releases the catalogue also when an assertion ends the test early. The object is declared
    // after the load has succeeded, so it does not release what was not loaded.
    struct Release {
        DataModelFactory *factory;
        ~Release() { EXPECT_EQ(ClientCatalogMgr(factory).ReleaseCatalog(katKeyObj(K::kCatalog)), 0); }
    } release{factory};
    katData row = catalog->GetData();
    row.katinac = ZTWString();
    catalog->SetData(row);
    EXPECT_EQ(exporter.ExportMobileContent(Doc(), jseKeyObj(7869502)), VESKNGERR_PROJECT_DESCRIPTOR_MISSING);
    // The error has to come before the first file is written, otherwise a failed export would
    // leave a half-built tree for the next run to merge into.
    EXPECT_FALSE(std::filesystem::exists(folder.Local("out/News")));
    // The import name becomes the name of the folder below Medias, which is the path used for the
    // checks further down.
    row.katinac = ZTWString(u"Market hall");
    catalog->SetData(row);
    EXPECT_EQ(exporter.ExportMobileContent(Doc(), jseKeyObj(7869599)), 0x100009) << "an unknown job setting";

    // The element has a link at the page's top left; the other none, but a placed component.
    const int32_t link = Link(kElement, 0, 0, 100, 50);
    {
        komData component;
        // A component of the other element at (30, 40), 60 x 20 pt. It is registered with the
        // manager directly, so no row in the database is needed.
        component.komkeyi = 18907001;
        component.komkavkeyi = K::kVariant;
        component.komprokeyi = kOtherElement;
        component.komdokkeyi = K::kDok;
        component.komvnrs = 1;
        component.kompoxi = DoubleToFixed(30);
        component.kompoyi = DoubleToFixed(40);
        component.komwidi = DoubleToFixed(60);
        component.komheii = DoubleToFixed(20);
        ZTUnknown *registered = factory->GetManager(IComponentMgr::kInterfaceId);
        ASSERT_NE(registered, nullptr);
        registered->Release();
        auto *components = dynamic_cast<ComponentMgrImpl *>(registered);
        ASSERT_NE(components, nullptr);
        ASSERT_EQ(components->RegisterComponent(component), 0);
    }
    DocVarFile *file = flyer->GetVariantFile();
    ASSERT_NE(file, nullptr);
    // Marks the component in the variant's file as placed. An element without links gets its
    // automatic area from placed components, so without the mark nothing would be found.
    ASSERT_EQ(file->SetComponentMark(komKeyObj(18907001, K::kVariant), 1), 0);

    ASSERT_EQ(exporter.ExportMobileContent(Doc(), jseKeyObj(7869502)), 0) << log.All();
    VeskMobileNews news;
    ASSERT_EQ(ReadMobileNews(testsupport::PathOf(folder.Local("out/News/news.xml")), news), 0);
    EXPECT_FALSE(news._nMediaListExportDate.IsNull());
    VeskMobileMediaList list;
    ASSERT_EQ(ReadMobileMediaList(testsupport::PathOf(folder.Local("out/Medias/media_list.xml")), list), 0);
    ASSERT_EQ(list.medias.GetCount(), 1);
    const auto &entry = *static_cast<const VeskMobileMedia *>(list.medias.GetAt(0));
    EXPECT_EQ(entry.katkeyi, K::kCatalog);
    // The title page is the flyer's first: its thumbnail drawn from this document.
    const std::string title = "media-18900100-18900600-1-thumb.jpg";
    ASSERT_EQ(entry.assets.GetCount(), 1);
    // The name consists of catalogue, file version key and version number. The version is part of
    // it, so a new version gets a file of its own, as the last part of the test shows.
    EXPECT_EQ(testsupport::Narrow(static_cast<const VeskMobileAsset *>(entry.assets.GetAt(0))->bldfilc), title);
    {
        Magick::Image thumb(media + "/Navigation/" + title);
        // The longer side is 200 whichever way the page lies, so the check takes the greater of
        // the two.
        EXPECT_EQ(std::max(thumb.columns(), thumb.rows()), 200u);
    }
    ZTObjArr stored;
    ASSERT_EQ(ReadMobileMedia(testsupport::PathOf(media + "/media.xml"), stored), 0);
    ASSERT_EQ(stored.GetCount(), 1);
    const auto &descriptor = *static_cast<const VeskMobileDescriptor *>(stored.GetAt(0));
    ASSERT_EQ(descriptor.sections.GetCount(), 1);
    const auto &section = *static_cast<const VeskMobileSection *>(descriptor.sections.GetAt(0));
    ASSERT_EQ(section.pages.GetCount(), 1);
    const auto &page = *static_cast<const VeskMobilePage *>(section.pages.GetAt(0));
    EXPECT_EQ(page.dvfkeyi, K::kDvf);
    std::string files;
    for (int32_t i = 0; i < page.assets.GetCount(); ++i)
        files += testsupport::Narrow(static_cast<const VeskMobileAsset *>(page.assets.GetAt(i))->bldfilc) + " ";
    EXPECT_EQ(files, "page-18900600-1.jpg page-18900600-1-thumb.jpg ");
    // The areas on the picture of 1024 pixels: the link's 100 x 50 pt at the top left, and the new
    // link around the component.
    std::map<int32_t, std::vector<int32_t>> areas;
    // Gathers the points by element in the order of the file: left, top, right and bottom of each
    // area.
    for (int32_t i = 0; i < page.coords.GetCount(); ++i) {
        const auto &c = *static_cast<const VeskMobilePageCoords *>(page.coords.GetAt(i));
        for (int32_t k = 0; k < c.points.GetCount(); ++k)
            areas[c.prokeyi].push_back(c.points.GetAt(k));
    }
    // The page is about 842 pt high and 1024 pixels stand for it, so the factor is about 1.216.
    // 100 pt become 121.6 and 50 pt 60.8, and the fractions are cut off: 121 and 60.
    EXPECT_EQ(areas[kElement], (std::vector<int32_t>{0, 0, 121, 60}));
    // From (30, 40) to (90, 60) by the same factor: 36.5, 48.6, 109.5 and 73.0 with a little less,
    // cut to 36, 48, 109 and 72.
    EXPECT_EQ(areas[kOtherElement], (std::vector<int32_t>{36, 48, 109, 72}));
    std::vector<int32_t> elements;
    for (int32_t i = 0; i < descriptor.elements.GetCount(); ++i)
        elements.push_back(static_cast<const VeskMobileElement *>(descriptor.elements.GetAt(i))->prokeyi);
    EXPECT_EQ(elements, (std::vector<int32_t>{kElement, kOtherElement}));
    {
        Magick::Image picture(media + "/Navigation/page-18900600-1.jpg");
        EXPECT_EQ(std::max(picture.columns(), picture.rows()), 1024u);
        Magick::Image thumb(media + "/Navigation/page-18900600-1-thumb.jpg");
        EXPECT_EQ(thumb.rows(), 200u);
        // 200 * 595 / 842 is about 141, so the width follows the page's proportions; one pixel is
        // allowed for rounding.
        EXPECT_NEAR(static_cast<double>(thumb.columns()), 200.0 * 595 / 842, 1.0);
    }
    // The new link, named as element overlays are, with its frame where the component is.
    const std::vector<int32_t> made = LinksOf(kOtherElement);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(testsupport::Narrow(Row(made[0])->lovbezc), "Element overlay");
    const auto frames = Frames();
    ASSERT_EQ(frames.count(made[0]), 1u);
    EXPECT_NEAR(frames.at(made[0]).at(0).x, 30, 0.01);
    EXPECT_NEAR(frames.at(made[0]).at(0).w, 60, 0.01);
    // The frame belongs to the link that the export made itself. Links that were there before are
    // written to the files but not placed.
    EXPECT_EQ(frames.count(link), 0u) << "an existing link gets no frame from the export";

    // Again with PDF: the picture at the page's size in points, the PDF of the spread; no new
    // link, the page replaced in place.
    Sql("UPDATE jse SET jsetf3c = 'jpg PDF' WHERE jsekeyi = 7869502");
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0) << log.All();
    // The PDF output looks its style up by name, so the style has to exist before the second run.
    ASSERT_EQ(IxExportUtils::EnsurePdfStyle(ZTWString(u"Correction Documents Settings")), 0);
    // Removed so that a file drawn anew would be noticed. The media list still names it, and the
    // export goes by the list.
    std::filesystem::remove(media + "/Navigation/" + title);
    ASSERT_NE(ui.host.AddSpread(doc, 1), kInvalidUID) << "a second spread, not in the page's PDF";
    ASSERT_EQ(exporter.ExportMobileContent(Doc(), jseKeyObj(7869502)), 0) << log.All();
    EXPECT_FALSE(std::filesystem::exists(media + "/Navigation/" + title)) << "listed already: not drawn again";
    EXPECT_EQ(LinksOf(kOtherElement).size(), 1u);
    ZTObjArr again;
    ASSERT_EQ(ReadMobileMedia(testsupport::PathOf(media + "/media.xml"), again), 0);
    ASSERT_EQ(again.GetCount(), 1);
    const auto &merged = *static_cast<const VeskMobileDescriptor *>(again.GetAt(0));
    ASSERT_EQ(merged.sections.GetCount(), 1);
    // Still one section, one page and two elements: the second run found the stored entries by
    // their keys and replaced them. Appending would double them.
    EXPECT_EQ(static_cast<const VeskMobileSection *>(merged.sections.GetAt(0))->pages.GetCount(), 1);
    EXPECT_EQ(merged.elements.GetCount(), 2);
    // With PDF output the picture is no longer 1024 high but has as many pixels as the page has
    // points.
    Magick::Image picture(media + "/Navigation/page-18900600-1.jpg");
    EXPECT_EQ(std::max(picture.columns(), picture.rows()), static_cast<size_t>(PageBounds(0).Height()))
        << "the page's longer side in whole points";
    // The document has two spreads by now, but the PDF belongs to one page of the media and holds
    // one page.
    EXPECT_EQ(testsupport::QpdfPageCount(media + "/Navigation/page-18900600-1.pdf"), 1);

    // A new version of the title document: a new thumbnail, and the old one's file goes.
    std::ofstream(media + "/Navigation/" + title) << "old";
    // Changes the version number alone. The name of the title picture is made from it, so the
    // entry in the media list no longer fits and a new picture is drawn.
    Sql("UPDATE dvf SET dvfvnrs = 2 WHERE dvfkeyi = " + std::to_string(K::kDvf));
    ASSERT_EQ(exporter.ExportMobileContent(Doc(), jseKeyObj(7869502)), 0) << log.All();
    EXPECT_TRUE(std::filesystem::exists(media + "/Navigation/media-18900100-18900600-2-thumb.jpg"));
    // The file put there just before carries the old name. It has to be removed when its entry is
    // replaced, or the folder would collect a picture for each version.
    EXPECT_FALSE(std::filesystem::exists(media + "/Navigation/" + title));
}

} // namespace overlay_frames_host_test

// The pages palette on the demo database in the headless host, over the water-sports document
// (pages 0, left, and 1, right) in front: its rows as the list shows them, the context's current
// page and the page shown by a double click, and page layouts dragged over its rows, taken by
// page kind (left, right, spread, any) and applied through the documents module on the drop.
#include "modules/docpalette/PalDocPageList.h"

#include "app/contracts/IModContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyMessage.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/rasData.h"
#include "datamodel/vgbData.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/domain/common/DocumentStores.h"
#include "managers/objects/Document.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/ClientDpgMgr.h"
#include "managers/proxies/ClientRasMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "modules/docpalette/PalDocPageListServices.h"
#include "modules/docpalette/dialogs/DocDialogViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pal_doc_page_list_test {

// The document and variant that ReadKey reports for whatever is in front; SetUp loads the page
// rows of the same pair, so list and database agree.
constexpr int32_t kDok = 7800500, kKav = 7800100;
// Page layouts of template 20: 40 for left pages (demo), and the test's own for right pages,
// spreads and any page.
constexpr int32_t kLeftLayout = 40, kRightLayout = 24100070, kSpreadLayout = 24100071, kAnyLayout = 24100072;

// A global, because the routine slot takes plain function pointers that cannot carry a fixture.
// SetUp sets it and TearDown clears it; null stands for a front document without a database
// document behind it.
Document *g_context = nullptr;
Document *Context(DataModelFactory *, const IxUIDRef &) {
    return g_context;
}
int32_t ReadKey(const IxUIDRef &, dokKeyObj &key) {
    key = dokKeyObj(kDok, kKav);
    return 1;
}

// Records the calls instead of changing a document. Each applied entry pairs the layout key with
// the page index, and ApplyPageLayout returns 0 for success.
class RecordingServices : public PalDocPageListServices {
public:
    int32_t ApplyPageLayout(const IxUIDRef &, int32_t layout, const dpgData &page) override {
        applied.emplace_back(layout, page.dpgsnrs);
        return 0;
    }
    void ShowPage(const IxUIDRef &page) override { shown.push_back(page); }
    std::vector<std::pair<int32_t, int32_t>> applied;
    std::vector<IxUIDRef> shown;
};

// Writes a key message the way a drag source hands it over. The readers are built on the address
// of the returned buffer, so a caller has to keep it alive as long as its reader.
ZTBuffer Payload(int32_t type, int32_t layout) {
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    KeyMessage message(type, layout);
    EXPECT_EQ(writer.Write(message), 0);
    return buffer;
}

class PalDocPageListTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // The application object needs the factory before the palette is built on it further down.
        ui.app.factory = &factory;
        // The demo data supplies a left layout, key 40; these rows add the remaining kinds, which
        // differ in rastyps: 1 for right, 2 for spread, 3 for any page.
        Sql("INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps, rasflgi) VALUES "
            "(24100070, 20, 'Right', 1, 2, 1, 0), (24100071, 20, 'Spread', 1, 2, 2, 0), "
            "(24100072, 20, 'Any page', 1, 2, 3, 0)");
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, DocDialogViewResources());
        // Page 0 stands alone on the first spread, page 1 opens a spread of two.
        db = ui.host.NewDocument("Water");
        ASSERT_NE(db, nullptr);
        // The spread of two gives page 1 a neighbour, while page 0 stays alone. The spread layout
        // cases depend on this difference.
        ASSERT_NE(ui.host.AddSpread(db, 2), kInvalidUID);
        ui.host.FrontDocument(db);
        g_context = new Document(factory, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
        DocumentMgr manager(factory);
        // A successful Add hands the document over to the store of open documents. Only when it
        // fails does the test still own the object and delete it, and the assertion after the
        // block then stops the set-up.
        if (ObjectMgr(&manager, documentstores::kOpenDocuments).Add(dvfKeyObj(600), g_context) != 0) {
            delete g_context;
            g_context = nullptr;
        }
        ASSERT_NE(g_context, nullptr);
        // The document's pages, as opening it puts them into the page store.
        ZTObjArr rows;
        ASSERT_EQ(ClientDpgMgr(factory).LoadByDocument(dokKeyObj(kDok, kKav), rows), 0) << log.All();
        ASSERT_EQ(rows.GetCount(), 2);
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            ASSERT_NE(manager.AddDocumentPage(*static_cast<const dpgData *>(rows.GetAt(i))), nullptr);
        // The page layouts of template 20, as loading the template puts them into their store.
        ZTObjArr layouts;
        ASSERT_EQ(ClientRasMgr(factory).LoadByVgb(vgbKeyObj(20), layouts), 0) << log.All();
        // The three rows inserted above and two of the demo data.
        ASSERT_EQ(layouts.GetCount(), 5);
        for (int32_t i = 0; i < layouts.GetCount(); ++i) {
            const auto &row = *static_cast<const rasData *>(layouts.GetAt(i));
            // Ownership as with the document: the store takes the layout, and one it refuses is
            // deleted here.
            auto *layout = new LRasterPage(factory, row, 0);
            if (ObjectMgr(&manager, LRasterPage::kReadOnlyStore).Add(rasKeyObj(row.raskeyi), layout) != 0)
                delete layout;
        }
        // Only the two routines that the palette is given here are set; the rest stay null through
        // the empty braces. The slot must be filled before OnShow, which reads the front document.
        FrontDocumentRoutines routines{};
        routines.getDocDbContext = &Context;
        routines.readDocKeyFromDokSlug = &ReadKey;
        front.Fill(routines);
        palette = std::make_unique<PalDocPageList>(ui.app, &services);
        ASSERT_NE(palette->GetImpl(), nullptr);
        // The controls are created and initialised before CreatePalettes, and the panel can be
        // looked up by its window id only after that. OnShow comes last, since it fills the list
        // from the front document.
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        panel = ui.host.Panel(PalDocPageList::kWindowId);
        ASSERT_NE(panel, nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(PalDocPageList::kWindowId);
        palette->OnShow();
    }
    void TearDown() override {
        // The palette goes first, while the session and the objects it was built on still exist.
        // The context pointer is only cleared and not deleted, because the store received the
        // document.
        palette.reset();
        g_context = nullptr;
        EditorSession::TearDown();
    }
    // Reads the page column as the list shows it, one text per row from the top; no rows give an
    // empty vector.
    std::vector<std::u16string> Numbers() {
        std::vector<std::u16string> out;
        DpgListData &data = palette->GetListData();
        for (int32_t r = 0; r < data.GetRowCount(); ++r)
            out.push_back(data.GetCellText(DpgListData::kOffset, data.GetRowKey(r)).GetText());
        return out;
    }
    // A point over the list row of the page; (0, 0) when none.
    ZTRealPoint OverPage(int32_t pageIndex) {
        // Walks down the list pixel by pixel at a fixed x of 20, turning each point into a row,
        // the row into its key and that into the page key. The first hit is the topmost pixel of
        // the page's row, returned relative to the list's parent by adding the list's position.
        // Points outside any row give a negative row and are skipped.
        IxListBox *list = palette->GetList();
        DpgListData &data = palette->GetListData();
        int32_t left = 0, top = 0, width = 0, height = 0;
        list->GetPosition(left, top);
        list->GetSize(width, height);
        for (int32_t y = 1; y < height; ++y) {
            const int32_t row = list->GetRowAtPoint(20, y, 0);
            if (row < 0)
                continue;
            const auto *key = dynamic_cast<const dpgKeyObj *>(data.GetPageKey(data.GetRowKey(row)));
            if (key && key->dpgsnrs == pageIndex)
                return ZTRealPoint(left + 20, top + y);
        }
        return ZTRealPoint();
    }
    void ClickRow(int32_t row) {
        InterfacePtr<IInListBoxDataProvider> p(hostsim::ui::FindInTree(panel, PalDocPageList::kList),
                                               IInListBoxDataProvider::kDefaultIID);
        ASSERT_TRUE(p);
        p->ClearSelection(0);
        p->SelectRow(row, 0, 1, 1);
    }

    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docs{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines()};
    // The other slots receive their routines on construction; this one starts unfilled, since
    // SetUp fills it only once the document exists. The palette is declared after the slots and
    // the services, so it would be destroyed before them.
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    RecordingServices services;
    std::unique_ptr<PalDocPageList> palette;
    IControlView *panel = nullptr;
    IDataBase *db = nullptr;
};

TEST(PalDocPageListKindTest, APageLayoutFitsByItsKind) {
    // Each kind looks only at its own flag: a left layout fits with left set, a spread layout with
    // spread set, whatever the side. The any-page kind fits with no flag set, and the unknown kind
    // 7 fits nothing even with all three set.
    struct Case {
        int16_t kind;
        bool left, right, spread, fits;
    } cases[] = {
        {PalDocPageList::kLeftPage, true, false, false, true},   {PalDocPageList::kLeftPage, false, true, true, false},
        {PalDocPageList::kRightPage, false, true, false, true},  {PalDocPageList::kRightPage, true, false, true, false},
        {PalDocPageList::kSpreadPage, true, false, true, true},  {PalDocPageList::kSpreadPage, false, true, false, false},
        {PalDocPageList::kAnyPage, false, false, false, true},   {7, true, true, true, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PalDocPageList::KindFits(c.kind, c.left, c.right, c.spread), c.fits) << c.kind << c.left << c.right;
}

TEST_F(PalDocPageListTest, TheFrontDocumentsPagesAreListedAndADoubleClickShowsThePage) {
    EXPECT_EQ(Numbers(), (std::vector<std::u16string>{u"0  (left)", u"1  (right)"}));
    // Two rows selected: nothing happens.
    InterfacePtr<IInListBoxDataProvider> p(hostsim::ui::FindInTree(panel, PalDocPageList::kList),
                                           IInListBoxDataProvider::kDefaultIID);
    ASSERT_TRUE(p);
    p->SelectRow(0, 0, 1, 1);
    p->SelectRow(1, 1, 1, 1);
    EXPECT_TRUE(services.shown.empty());
    // A single click selects; only the double click shows the page.
    ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, PalDocPageList::kList, u"0  (left)"));
    EXPECT_TRUE(services.shown.empty());
    ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, PalDocPageList::kList, u"0  (left)", 2));
    ASSERT_EQ(services.shown.size(), 1u);
    // The document's first page, alone on the first spread.
    const std::vector<UID> spreads = ui.host.Spreads(db);
    // One spread from the new document and the one added in SetUp. The recorded reference must be
    // the host's own page on the first spread, which proves that list row 0 was resolved to a page
    // of the document.
    ASSERT_EQ(spreads.size(), 2u);
    const std::vector<UID> pages = ui.host.Pages(db, spreads[0]);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(IxUIDRefToUIDRef(services.shown[0]).GetUID(), pages[0]);
    // Without a front document the next forced refresh empties the list.
    front.Clear();
    // The slot is empty now, so this refresh finds no front document and must remove the two old
    // rows instead of keeping them.
    palette->OnShow();
    EXPECT_TRUE(Numbers().empty());
}

TEST_F(PalDocPageListTest, PageLayoutsAreTakenByPageKindAndADropAppliesTheLayoutToThePage) {
    const ZTRealPoint left = OverPage(0), right = OverPage(1);
    // OverPage reports a missing row as (0, 0), so a y of 0 means that the page was not found and
    // the cases below would test nothing.
    ASSERT_NE(left.y, 0.0);
    ASSERT_NE(right.y, 0.0);
    // Each refusal has one cause. The payload of type 17 carries the any-page layout, which would
    // fit by kind, so only the type can refuse it; the same holds for the point 400 below the row.
    struct Case {
        const char *what;
        int32_t type, layout;
        ZTRealPoint at;
        int32_t taken;
    } cases[] = {
        {"a left layout on the left page", 18, kLeftLayout, left, 1},
        {"a left layout on the right page", 18, kLeftLayout, right, 0},
        {"a right layout on the right page", 18, kRightLayout, right, 1},
        {"a spread layout on the page alone on its spread", 18, kSpreadLayout, left, 0},
        {"a spread layout on a page of the two-page spread", 18, kSpreadLayout, right, 1},
        {"any page", 18, kAnyLayout, left, 1},
        {"a layout that does not exist", 18, 24109999, right, 0},
        {"another payload", 17, kAnyLayout, right, 0},
        {"below the rows", 18, kAnyLayout, ZTRealPoint(right.x, right.y + 400), 0},
    };
    for (const Case &c : cases) {
        const ZTBuffer buffer = Payload(c.type, c.layout);
        // DragOver and DragLeave each get a reader of their own, so both start at the beginning of
        // the payload.
        IxStorageReader over(&buffer);
        int32_t cursor = 0;
        EXPECT_EQ(palette->DragOver(c.at, over, cursor), c.taken) << c.what;
        // The cursor is set only for a layout that is taken; on a refusal it keeps the 0 it came
        // in with.
        EXPECT_EQ(cursor, c.taken ? PalDocPageList::kDropFeedback : 0) << c.what;
        if (c.taken)
            EXPECT_NE(palette->GetList()->GetDropRow(), -1) << c.what << ": the row is highlighted";
        IxStorageReader leave(&buffer);
        // Leaving must remove the highlight, after a refusal as well, so that the next case starts
        // without a drop row.
        palette->DragLeave(leave);
        EXPECT_EQ(palette->GetList()->GetDropRow(), -1) << c.what;
    }
    const ZTBuffer buffer = Payload(18, kRightLayout);
    IxStorageReader drop(&buffer);
    // The last call before this was a DragLeave, so the drop has to work out page and layout from
    // its own point and payload. The result is the pair of layout 24100070 and page index 1.
    palette->Drop(right, drop);
    EXPECT_EQ(services.applied, (std::vector<std::pair<int32_t, int32_t>>{{kRightLayout, 1}}));
    // Without a database document in front nothing is taken.
    g_context = nullptr;
    // The point and payload are those the drop has just accepted, so the refusal can only come
    // from the missing context.
    IxStorageReader again(&buffer);
    int32_t cursor = 0;
    EXPECT_EQ(palette->DragOver(right, again, cursor), 0);
}

} // namespace pal_doc_page_list_test

// The page-layouts palette made by the headless host from its view resource and shown, on a copy
// of the demo database with the demo raster template document in front: the tree and the field
// list of the selected page layout, the buttons that follow the selection, page layouts and
// folders dragged out of the tree and dropped onto its folders, and the field list hidden by its
// toggle and by the settings.
#include "modules/raster/palettes/PalRasterPages.h"
#include "app/core/KeyMessage.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/rfpData.h"
#include "modules/raster/lists/RfpNamesListData.h"
#include "datamodel/vgbData.h"
#include "base/core/container/ZTObjArr.h"
#include "ix/core/IxPlugin.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxHostAlert.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "modules/raster/editors/DlgEditRasterPage.h"
#include "modules/raster/editors/RasterEditorViews.h"
#include "modules/raster/editing/RasterPageEdit.h"
#include "modules/raster/palettes/RasterLayoutTrees.h"
#include "modules/raster/palettes/RasterPaletteViews.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/modules/raster/RasterPaletteHost.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pal_raster_pages_test {

using P = PalRasterPages;
// The same key is loaded in SetUp, written into the document's slug and handed to the loader in
// Children, so the palette and the checks work on one template.
constexpr int32_t kTemplate = 14700100;
// Page layouts used as drag sources. "Both sides" starts out filed in the folder kSpreads, which
// the drop test relies on.
constexpr int32_t kAnyPage = 14700612, kBothSides = 14700613;
// Folder keys. kSparePages holds nothing at the start of each test and kSpreads holds only "Both
// sides"; the expected child lists are worked out from that.
constexpr int32_t kSpreads = 14700703, kSparePages = 14700704;

// Error codes the palette raised through the host alert. It lives outside the fixture because the
// recording lambda captures nothing, and SetUp empties it so that one test never sees the codes of
// another.
inline std::vector<int32_t> g_errors;
// Alert table for the slot below: questions are answered with Yes at once, since nobody is there
// to answer them, and error codes are collected instead of shown.
IxHostAlert Answering() {
    IxHostAlert alert;
    alert.modalAlert = [](const ZTWString &, int16_t, int16_t, int16_t) { return int32_t{IxAlertYes}; };
    alert.errorAlert = [](int32_t code) { g_errors.push_back(code); };
    return alert;
}

using testsupport::Narrow;

// Brings up the palette over a document that carries the template's slug. Member order matters:
// the dialog host and the slots are declared before the palette, so they exist before it is made
// and outlive it even when SetUp stops half-way.
class PalRasterPagesTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be asked for here before the session is used. The same holds after ShowPalette.
        if (HasFatalFailure())
            return;
        g_errors.clear();
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RasterPaletteViewResources());
        palette = std::make_unique<P>(ui.app, nullptr);
        rasterpalettehost::ShowPalette(ui, *palette);
        if (HasFatalFailure())
            return;
        document = ui.host.OpenDocument("Raster template");
        ASSERT_NE(document, nullptr);
        // The slug ties the document to the template. It has to be on the root UID before
        // OnActivate, because the tests expect the palette's context to hold this template key
        // from the first check on.
        VgbSlug slug(kTemplate, 1, 2);
        ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID())), slug), 0);
        palette->OnActivate();
        // The streamed front() is evaluated only when the assertion fails, that is when the vector
        // has an element; an empty vector never reaches it.
        ASSERT_TRUE(g_errors.empty()) << std::hex << g_errors.front();
    }
    void TearDown() override {
        // The palette goes first, while the document, the session and the replaced slots are all
        // still there for its destructor.
        palette.reset();
        // Still null when SetUp gave up before opening the document.
        if (document)
            ui.host.CloseDocument(document);
        EditorSession::TearDown();
    }
    // The palette point of the tree row whose key is the folder; y 0 without one.
    ZTRealPoint RowOfFolder(int32_t folder, int32_t *node = nullptr) {
        return rasterpalettehost::RowOfFolder(*palette, folder, 12, node);
    }
    void DropOnto(int32_t type, int32_t key, int32_t folder) {
        rasterpalettehost::DropOnto(*palette, type, key, folder, 12);
    }
    std::pair<int32_t, int32_t> Drag() { return rasterpalettehost::Drag(*palette); }
    // Names of the direct children of a folder, read with a fresh loader rather than from the
    // palette's tree, so a drop is judged by what was filed and not by what the tree shows.
    // Subfolders are listed by name but not opened.
    std::vector<std::string> Children(int32_t folder) {
        // Declared before the loader, which keeps its address, so it is destroyed after it.
        ZTObjHashTable nodes;
        RasterPagesTreeLoader loader(factory, &nodes);
        loader.SetTemplate(vgbKeyObj(kTemplate), 1);
        ZTObjGroup group(hirKeyObj(folder, 0));
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(loader.LoadChildren(group), 0);
        std::vector<std::string> out;
        for (int32_t i = 0; i < group.GetChildren().GetCount(); ++i)
            out.push_back(Narrow(group.GetChildren().GetName(i)));
        EXPECT_EQ(loader.ReleaseGroup(group), 0);
        return out;
    }

    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxHostAlert> alerts{IxHostAlertSlot, Answering};
    std::unique_ptr<P> palette;
    IDataBase *document = nullptr;
};

// Walks the selection from nothing to a page layout and then to a folder, checking after each step
// that context, field list, buttons and drag data all changed together.
TEST_F(PalRasterPagesTest, TheFieldListAndButtonsFollowTheSelectedPageLayout) {
    EXPECT_EQ(palette->GetContext().m_templateKey.vgbkeyi, kTemplate);
    PageLayoutButtons::Buttons b = palette->GetButtons();
    EXPECT_FALSE(b.edit || b.put || b.assign || b.applyAssigned || b.duplicate || b.remove) << "nothing selected";

    ASSERT_TRUE(palette->GetTreeControl()->SelectPageLayout(rasKeyObj(kAnyPage)));
    // The test delivers the selection event itself; context, field list and buttons are checked
    // only after it.
    palette->OnControlEvent(P::kTree, P::kSelectionChanged);
    EXPECT_EQ(palette->GetContext().m_layoutKey.raskeyi, kAnyPage);
    EXPECT_EQ(palette->GetFieldList().GetRowCount(), 3) << "fields 1, 12 and 9999";
    b = palette->GetButtons();
    EXPECT_TRUE(b.edit && b.duplicate && b.print && b.remove);
    EXPECT_FALSE(b.assign || b.applyAssigned) << "a template document is in front";
    EXPECT_EQ(b.editTip, 0x603BC);
    EXPECT_EQ(Drag(), (std::pair<int32_t, int32_t>{P::kDragPageLayout, kAnyPage}));

    // The empty folder: its name may be edited and it may be deleted; no fields are listed.
    int32_t node = -1;
    // The call has two uses: y other than 0 proves the folder has a row, and node receives the
    // tree's own number for it, which SetSelectedNodes needs in place of the folder key.
    ASSERT_NE(RowOfFolder(kSparePages, &node).y, 0.0);
    ZTKeyArr nodes;
    ASSERT_EQ(nodes.Add(node), 0);
    palette->GetTree()->SetSelectedNodes(nodes);
    palette->OnControlEvent(P::kTree, P::kSelectionChanged);
    EXPECT_EQ(palette->GetContext().m_folderKey.hirkeyi, kSparePages);
    // The three fields of the page layout selected before must be gone, not merely left out of the
    // context.
    EXPECT_EQ(palette->GetFieldList().GetRowCount(), 0);
    b = palette->GetButtons();
    EXPECT_TRUE(b.edit && b.remove);
    EXPECT_EQ(b.removeTip, 0x60795);
    EXPECT_EQ(Drag(), (std::pair<int32_t, int32_t>{P::kDragFolder, kSparePages}));
}

// The drops build on each other, so their order is part of the test: each expected list follows
// from the moves before it.
TEST_F(PalRasterPagesTest, PageLayoutsAndFoldersAreFiledByDropsAndTheFieldListHides) {
    // DropOnto returns nothing, and a fatal failure inside it would end only the helper; the macro
    // makes it end the test too.
    ASSERT_NO_FATAL_FAILURE(DropOnto(P::kDragPageLayout, kAnyPage, kSparePages));
    EXPECT_EQ(Children(kSparePages), (std::vector<std::string>{"<A>, Any page"}));
    // "Both sides" moves out of "Spreads" into "Spare pages".
    ASSERT_NO_FATAL_FAILURE(DropOnto(P::kDragPageLayout, kBothSides, kSparePages));
    EXPECT_EQ(Children(kSpreads), std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(DropOnto(P::kDragFolder, kSparePages, kSparePages));
    EXPECT_EQ(Children(kSpreads), std::vector<std::string>{}) << "onto itself nothing moves";
    // "Spreads" was emptied by the earlier drop, so the moved folder is its only child. The two
    // page layouts now inside "Spare pages" do not appear, as only direct children are listed.
    ASSERT_NO_FATAL_FAILURE(DropOnto(P::kDragFolder, kSparePages, kSpreads));
    EXPECT_EQ(Children(kSpreads), (std::vector<std::string>{"Spare pages"}));
    EXPECT_TRUE(g_errors.empty()) << std::hex << g_errors.front();

    // Hidden, the palette is never lower than 250; the setting is written for the next run.
    palette->ToggleFieldList();
    EXPECT_FALSE(palette->IsFieldListShown());
    int32_t width = 0, height = 0;
    palette->GetSize(width, height);
    EXPECT_GE(height, P::kMinPaletteHeight);
    picturestest::MemoryConfig saved;
    // The reads further down name only a key, so the section is chosen before anything is saved.
    ASSERT_EQ(saved.SetSection(ZTWString(u"PalRasterPages")), 0);
    // The field list's column layout goes with the settings and comes back with them.
    RfpListData &fields = palette->GetFieldList();
    // The width runs 140, saved, then 60, then loaded: finding 140 at the end can only come from
    // the settings, not from a value that was never changed.
    fields.SetColumnWidth(RfpNamesListData::kElementLayout, 140);
    palette->SaveSettings(saved);
    ZTWString value;
    ASSERT_EQ(saved.GetString(ZTWString(u"ShowFieldList"), value, u""), 1);
    EXPECT_EQ(value, ZTWString(u"n"));
    int32_t storedWidth = 0;
    // The key is "Width" followed by the column's number. The default of 0 differs from 140, so a
    // missing key fails the check.
    saved.GetLong(("Width" + std::to_string(RfpNamesListData::kElementLayout)).c_str(), storedWidth, 0);
    EXPECT_EQ(storedWidth, 140);
    fields.SetColumnWidth(RfpNamesListData::kElementLayout, 60);
    // Loaded again, the list stays hidden.
    palette->ToggleFieldList();
    palette->LoadSettings(saved);
    EXPECT_FALSE(palette->IsFieldListShown());
    EXPECT_EQ(fields.GetColumnWidth(RfpNamesListData::kElementLayout), 140);
    // The flag alone is not enough: the widget in the panel must be hidden as well.
    IControlView *list = ui.host.PanelWidget(P::kWindowId, view_pal_raster_pages::kFields);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->IsVisible(0));
}

// Shown again after the palette was resized without it, split bar and field list stand right
// below the tree and as wide as it, the list at the height it had, and the palette grows by that
// height and the bar.
TEST_F(PalRasterPagesTest, ShownAgainTheFieldListComesBackBelowTheTreeAndThePaletteGrowsByIt) {
    palette->ToggleFieldList();
    ASSERT_FALSE(palette->IsFieldListShown());
    int32_t width = 0, hidden = 0;
    palette->GetSize(width, hidden);
    picturestest::MemoryConfig saved;
    ASSERT_EQ(saved.SetSection(ZTWString(u"PalRasterPages")), 0);
    palette->SaveSettings(saved);
    int32_t stored = 0;
    // The key's spelling has to match the one SaveSettings writes; with another, the default 0
    // would come back and the next assertion would stop the test.
    saved.GetLong("FieldListHight", stored, 0);
    ASSERT_GT(stored, 0);
    // Hidden, the palette is made taller: the tree takes all of it.
    ASSERT_TRUE(ui.host.ResizePanel(P::kWindowId, width, hidden + 40));
    // Read again, because the growth is measured from the height after the resize.
    palette->GetSize(width, hidden);

    palette->ToggleFieldList();
    ASSERT_TRUE(palette->IsFieldListShown());
    // Frame of a control as left, top, right, bottom. The control must exist, as the result of
    // FindControl is used unchecked.
    const auto frame = [this](int32_t id) {
        std::vector<int32_t> f(4);
        palette->GetControlManager().FindControl(id)->GetFrame(f[0], f[1], f[2], f[3]);
        return f;
    };
    const std::vector<int32_t> tree = frame(P::kTree);
    // With a tree bottom of 300 and a stored height of 100, the bar spans 300 to 306, the list 306
    // to 406, and the palette grows by 106.
    EXPECT_EQ(frame(view_pal_raster_pages::kSplitbar), (std::vector<int32_t>{tree[0], tree[3], tree[2], tree[3] + 6}));
    EXPECT_EQ(frame(view_pal_raster_pages::kFields),
              (std::vector<int32_t>{tree[0], tree[3] + 6, tree[2], tree[3] + 6 + stored}));
    int32_t shown = 0;
    palette->GetSize(width, shown);
    EXPECT_EQ(shown, hidden + stored + 6);
    IControlView *list = ui.host.PanelWidget(P::kWindowId, view_pal_raster_pages::kFields);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsVisible(0));
}

// Checks the recorded drawing by its text first, then that the same recording can be written as an
// image.
TEST_F(PalRasterPagesTest, ThePaletteIsDrawnWithItsTreeAndFieldsAndWrittenToAPng) {
    ASSERT_TRUE(palette->GetTreeControl()->SelectPageLayout(rasKeyObj(kAnyPage)));
    palette->OnControlEvent(P::kTree, P::kSelectionChanged);
    std::vector<hostsim::ui::DrawOp> ops;
    std::string drawn;
    ASSERT_NO_FATAL_FAILURE(rasterpalettehost::DrawPanel<P>(ui, ops, drawn));
    // The folder names come from the tree, while "9999" is a field number of the selected page
    // layout, so both lists must have been drawn.
    for (const char *shown : {"Spreads", "Spare pages", "Any page", "9999"})
        EXPECT_NE(drawn.find(shown), std::string::npos) << shown << "\n" << drawn;
    testsupport::TempFolder folder("vesk-page-layouts-png");
    const std::string png = folder.Path() + "/page-layouts.png";
    EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(ops, 320, 420, png));
    EXPECT_GT(std::filesystem::file_size(png), 100u);
}

// Rows picked in the page-layout dialog's field list become the palette's selected fields, under
// the numbers they were handed in with.
TEST_F(PalRasterPagesTest, FieldsPickedInThePageLayoutDialogBecomeThePalettesSelectedFields) {
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RasterEditorViewResources());
    RasterPageEdit edit{nullptr};
    // The page layout is filled in by hand, with fields 1, 2 and 12, and is not read from the
    // database. Its key is the one the picked fields must carry.
    edit.GetPageLayout().raskeyi = kAnyPage;
    edit.GetPageLayout().rasbezc = ZTWString(u"Any page");
    edit.GetPageLayout().rastyps = 2;
    ZTObjArr rows;
    for (int16_t number : {1, 2, 12}) {
        rfpData field;
        field.rfpraskeyi = kAnyPage;
        field.rfprfns = number;
        ASSERT_EQ(rows.Add(field), 0);
    }
    ASSERT_EQ(edit.SetFields(rows), 0);
    ZTKeyArr types;
    // The same type as rastyps above, so the page layout's own type is among those offered.
    ASSERT_EQ(types.Add(2), 0);
    ASSERT_EQ(edit.SetOfferedTypes(types), 0);
    edit.SetEditMode(1);

    std::vector<std::pair<int32_t, int32_t>> picked;
    bool clicked = false;
    DlgEditRasterPage dialog(edit, nullptr);
    // The step is handed over before DoModal, which would otherwise wait for input; it acts on the
    // open dialog and ends by closing it.
    ui.Step([&](IWindow *window) {
        clicked = hostsim::user::ClickDrawnText(window, view_edit_raster_page::kPanel, u"12");
        // The palette's keys are copied into plain pairs while the dialog is still open, so the
        // check covers the effect of the click itself and not of closing the dialog.
        for (int32_t i = 0; i < palette->GetContext().m_fieldKeys.GetCount(); ++i) {
            const auto *key = dynamic_cast<const rfpKeyObj *>(palette->GetContext().m_fieldKeys.GetAt(i));
            ASSERT_NE(key, nullptr);
            picked.emplace_back(key->rfpraskeyi, key->rfprfns);
        }
        uidialoghost::Click(window, 0x603);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_TRUE(clicked);
    // The test selects nothing in the palette, so the single pair can only stem from the click:
    // the row drawn as "12" arrives as field 12 of kAnyPage, not as its position, which is third.
    EXPECT_EQ(picked, (std::vector<std::pair<int32_t, int32_t>>{{kAnyPage, 12}}));
    EXPECT_TRUE(g_errors.empty());
}

} // namespace pal_raster_pages_test

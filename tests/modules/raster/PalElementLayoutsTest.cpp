// The element-layouts palette made by the headless host from its view resource and shown, on a
// copy of the demo database with the demo raster template document in front: the tree of the
// template's folders and layouts, the buttons and tooltips that follow its selection, the
// category list and preview of the selected layout, layouts and folders dragged out of the tree
// and dropped onto its folders, deleting an empty folder, and the settings that hide the panes.
#include "modules/raster/palettes/PalElementLayouts.h"
#include "app/contracts/IModCorr.h"
#include "ix/core/IxModule.h"

#include "app/core/ModRasterPtr.h"
#include "modules/raster/ModRaster.h"
#include "modules/raster/ModRasterMsgEventReceiver.h"

#include "app/contracts/ElementLayoutContext.h"
#include "app/core/KeyMessage.h"
#include "app/ui/DlgEditText.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/vgbData.h"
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
#include "modules/raster/palettes/PalRasterPages.h"
#include "modules/raster/editing/RasterElementEdit.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/RasterMgr.h"
#include "datamodel/rkrData.h"
#include "base/core/value/ZTTagStream.h"
#include "modules/raster/palettes/RasterLayoutTrees.h"
#include "modules/raster/grids/GridPalette.h"
#include "modules/raster/grids/PalGridList.h"
#include "modules/raster/palettes/RasterPaletteViews.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/modules/raster/RasterPaletteHost.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "tests/support/CorrModuleDouble.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include "platform/hostsim/ui/CairoPort.h"
#include "platform/hostsim/ui/RecordingPort.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/primitives/IInPrimitiveDataProvider.h"
#include "host/ui/primitives/IxPrimitiveImplRoutines.h"
#include "ix/window/IxPrimitive.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pal_element_layouts_test {

using P = PalElementLayouts;
constexpr int32_t kTemplate = 14700100;
constexpr int32_t kZebra = 14700201, kApple = 14700202;
constexpr int32_t kLayouts = 14700701, kSpareBoxes = 14700705;

inline int32_t g_answer = IxAlertYes;
inline std::vector<int32_t> g_errors;
// The questions asked, and the answers given in turn before g_answer.
inline std::vector<ZTWString> g_asked;
inline std::vector<int32_t> g_answers;
IxHostAlert Answering() {
    IxHostAlert alert;
    alert.modalAlert = [](const ZTWString &text, int16_t, int16_t, int16_t) {
        g_asked.push_back(text);
        if (g_answers.empty())
            return g_answer;
        const int32_t answer = g_answers.front();
        g_answers.erase(g_answers.begin());
        return answer;
    };
    alert.errorAlert = [](int32_t code) { g_errors.push_back(code); };
    return alert;
}

using testsupport::Narrow;

class PalElementLayoutsTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        g_errors.clear();
        g_asked.clear();
        g_answers.clear();
        g_answer = IxAlertYes;
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RasterPaletteViewResources());
        module.SetApp(&ui.app);
        palette = std::make_unique<P>(ui.app, &module);
        rasterpalettehost::ShowPalette(ui, *palette);
    }
    void TearDown() override {
        palette.reset();
        if (document)
            ui.host.CloseDocument(document);
        EditorSession::TearDown();
    }
    void TemplateDocumentInFront() {
        document = ui.host.OpenDocument("Raster template");
        ASSERT_NE(document, nullptr);
        VgbSlug slug(kTemplate, 1, 2);
        ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID())), slug), 0);
        palette->OnActivate();
        ASSERT_TRUE(g_errors.empty()) << std::hex << g_errors.front();
    }
    // The palette point of the tree row whose key is the folder; x 0 y 0 without one.
    ZTRealPoint RowOfFolder(int32_t folder) {
        return rasterpalettehost::RowOfFolder(*palette, folder, 10);
    }
    void SelectFolder(int32_t folder) {
        const ZTRealPoint point = RowOfFolder(folder);
        ASSERT_NE(point.y, 0.0) << "folder " << folder << " is not shown";
        int32_t left = 0, top = 0;
        palette->GetTree()->GetPosition(left, top);
        ZTKeyArr nodes;
        ASSERT_EQ(nodes.Add(palette->GetTree()->GetNodeAtPoint(point.x - left, point.y - top)), 0);
        palette->GetTree()->SetSelectedNodes(nodes);
        palette->OnControlEvent(P::kTree, P::kSelectionChanged);
    }
    void SelectLayout(int32_t layout) {
        ASSERT_TRUE(palette->GetTreeControl()->SelectElementLayout(rafKeyObj(layout)));
        palette->OnControlEvent(P::kTree, P::kSelectionChanged);
    }
    // The payload a drag out of the tree carries: storage type and key; type 0 when none.
    std::pair<int32_t, int32_t> Drag() { return rasterpalettehost::Drag(*palette); }
    void DropOnto(int32_t type, int32_t key, int32_t folder) {
        rasterpalettehost::DropOnto(*palette, type, key, folder, 10);
    }
    std::vector<std::string> Children(int32_t folder) {
        ZTObjHashTable nodes;
        ElementLayoutsTreeLoader loader(factory, &nodes);
        loader.SetTemplate(vgbKeyObj(kTemplate), 1);
        ZTObjGroup group = folder ? ZTObjGroup(hirKeyObj(folder, 0)) : ZTObjGroup(RootKeyObj());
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
    ModRaster module;
    std::unique_ptr<P> palette;
    IDataBase *document = nullptr;
};

TEST_F(PalElementLayoutsTest, TheButtonsPreviewAndCategoriesFollowTheTreeSelection) {
    // No document: nothing is offered, the tree shows nothing.
    palette->UpdateControls();
    const ElementLayoutButtons::Buttons none = palette->GetButtons();
    EXPECT_FALSE(none.newFolder || none.edit || none.read || none.apply || none.remove);

    ASSERT_NO_FATAL_FAILURE(TemplateDocumentInFront());
    EXPECT_EQ(palette->GetContext().m_templateKey.vgbkeyi, kTemplate);
    EXPECT_EQ(palette->GetContext().m_editFlag, 1) << "the template document itself is in front";
    ElementLayoutButtons::Buttons b = palette->GetButtons();
    EXPECT_TRUE(b.newFolder);
    EXPECT_FALSE(b.edit || b.read || b.apply || b.remove) << "nothing selected, nothing read from the page";

    // zebra: edit, place and delete; its three components in the list and the preview.
    ASSERT_NO_FATAL_FAILURE(SelectLayout(kZebra));
    EXPECT_EQ(palette->GetContext().m_layoutKey.rafkeyi, kZebra);
    b = palette->GetButtons();
    EXPECT_TRUE(b.edit && b.apply && b.remove);
    EXPECT_EQ(b.editTip, 0x603AF);
    EXPECT_EQ(b.applyTip, 0x60794);
    EXPECT_EQ(palette->GetCategoryList().GetRowCount(), 3);
    ASSERT_EQ(palette->GetPreviewParts().size(), 3u);
    std::vector<std::string> labels;
    for (const PreviewPart &part : palette->GetPreviewParts())
        labels.push_back(Narrow(part.text));
    EXPECT_EQ(labels, (std::vector<std::string>{"Alpha (1)", "gamma (1)", "beta (2)"})) << "in stacking order";
    EXPECT_GT(palette->GetPreviewBounds().Width(), 0.0);
    // A category row dragged to the top stores the order and marks the template document modified.
    const IxUIDRef front = UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID()));
    IxDocUtils::SetModified(front, 0);
    ZTKeyArr dragged;
    ASSERT_EQ(dragged.Add(2), 0);
    ASSERT_EQ(palette->GetCategoryList().MoveRows(0, dragged), 0) << log.All();
    EXPECT_EQ(IxDocUtils::IsModified(front), 1);

    // Edit: the editor shows zebra's rows and refuses another layout's name but not its own;
    // Cancel keeps the layout, OK stores the new name and the relation given to the first row.
    struct {
        int32_t accept = 0, rows = 0, firstKey = 0;
        bool appleTaken = false, ownFree = false;
    } editor;
    module.SetElementLayoutDialog([&editor](RasterElementEdit &edit, const IxUIDRef &, int32_t &accepted) -> int32_t {
        editor.rows = edit.GetList().GetComponentCount();
        edit.SetTexts(u"Apple", u"0", u"0");
        editor.appleTaken = !edit.IsNameValid();
        edit.SetTexts(u"zebra", u"0", u"0");
        editor.ownFree = edit.IsNameValid();
        edit.SetTexts(u"Zebra crossing", u"2", u"0");
        rkrData relation;
        editor.firstKey = relation.rkrrkpkeyi = edit.GetList().GetComponent(0)->rkpkeyi;
        relation.rkrtyps = 4;
        relation.rkrrefi = 0;
        if (const int32_t rc = edit.GetRelationArray().Add(relation))
            return rc;
        accepted = editor.accept;
        return 0;
    });
    const auto zebraName = [this] {
        return Narrow(RasterMgr(factory).GetRasterElement(rafKeyObj(kZebra), 1)->GetData().rafbezc);
    };
    palette->OnControlEvent(view_pal_element_layouts::kEdit, 0);
    EXPECT_TRUE(g_errors.empty()) << std::hex << g_errors.front();
    EXPECT_EQ(editor.rows, 3);
    EXPECT_TRUE(editor.appleTaken);
    EXPECT_TRUE(editor.ownFree);
    EXPECT_EQ(zebraName(), "zebra") << "Cancel";
    editor.accept = 1;
    palette->OnControlEvent(view_pal_element_layouts::kEdit, 0);
    EXPECT_TRUE(g_errors.empty()) << std::hex << g_errors.front();
    EXPECT_EQ(zebraName(), "Zebra crossing");
    EXPECT_EQ(RasterMgr(factory).GetRasterElement(rafKeyObj(kZebra), 1)->GetData().rafhofi, DoubleToFixed(2 * 72 / 25.4));
    ZTObjArr relations;
    ASSERT_EQ(RasterMgr(factory).GetComponentRelations(rkpKeyObj(editor.firstKey), relations, 1, 0), 0);
    bool bordered = false;
    for (int32_t i = 0; i < relations.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const rkrData *>(relations.GetAt(i)))
            bordered = bordered || (row->rkrtyps == 4 && row->rkrrefi == 0);
    EXPECT_TRUE(bordered) << "the relation is stored with the rows";

    // The empty folder can be deleted, the one with children cannot.
    ASSERT_NO_FATAL_FAILURE(SelectFolder(kSpareBoxes));
    EXPECT_EQ(palette->GetContext().m_folderKey.hirkeyi, kSpareBoxes);
    EXPECT_EQ(palette->GetContext().m_layoutKey.rafkeyi, 0);
    b = palette->GetButtons();
    EXPECT_TRUE(b.edit && b.remove);
    EXPECT_EQ(b.removeTip, 0x60795);
    EXPECT_TRUE(palette->GetPreviewParts().empty());
    EXPECT_EQ(palette->GetCategoryList().GetRowCount(), 0);
    ASSERT_NO_FATAL_FAILURE(SelectFolder(kLayouts));
    b = palette->GetButtons();
    EXPECT_FALSE(b.remove);
    EXPECT_EQ(b.removeTip, 0x603B1);
}

TEST_F(PalElementLayoutsTest, LayoutsAndFoldersAreDraggedOutOfTheTreeAndFiledIntoItsFolders) {
    ASSERT_NO_FATAL_FAILURE(TemplateDocumentInFront());
    ASSERT_NO_FATAL_FAILURE(SelectLayout(kZebra));
    EXPECT_EQ(Drag(), (std::pair<int32_t, int32_t>{P::kDragElementLayout, kZebra}));
    ASSERT_NO_FATAL_FAILURE(SelectFolder(kSpareBoxes));
    EXPECT_EQ(Drag(), (std::pair<int32_t, int32_t>{P::kDragFolder, kSpareBoxes}));

    // Apple, unfiled, dropped onto "Spare boxes" is filed there; zebra moves out of "Layouts".
    ASSERT_NO_FATAL_FAILURE(DropOnto(P::kDragElementLayout, kApple, kSpareBoxes));
    ASSERT_NO_FATAL_FAILURE(DropOnto(P::kDragElementLayout, kZebra, kSpareBoxes));
    EXPECT_TRUE(g_errors.empty()) << std::hex << g_errors.front();
    EXPECT_EQ(Children(kSpareBoxes), (std::vector<std::string>{"Apple", "zebra"}));
    EXPECT_EQ(Children(kLayouts), (std::vector<std::string>{"Boxes"}));
    // A folder onto itself stays; onto another folder it moves below it.
    ASSERT_NO_FATAL_FAILURE(DropOnto(P::kDragFolder, kSpareBoxes, kSpareBoxes));
    EXPECT_EQ(Children(0), (std::vector<std::string>{"Layouts", "Spare boxes", "mango"}));
    ASSERT_NO_FATAL_FAILURE(DropOnto(P::kDragFolder, kSpareBoxes, kLayouts));
    EXPECT_EQ(Children(0), (std::vector<std::string>{"Layouts", "mango"}));
    EXPECT_EQ(Children(kLayouts), (std::vector<std::string>{"Boxes", "Spare boxes"}));
    EXPECT_TRUE(g_errors.empty()) << std::hex << g_errors.front();

    // Without a template document in front nothing may be dropped onto the tree.
    ui.host.CloseDocument(document);
    document = nullptr;
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    KeyMessage payload(P::kDragElementLayout, kZebra);
    ASSERT_EQ(writer.Write(payload), 0);
    IxStorageReader reader(&buffer);
    int32_t cursor = 0;
    ZTRealPoint point;
    point.x = 50;
    point.y = 40;
    EXPECT_EQ(palette->DragOver(point, reader, cursor), 0);
}

TEST_F(PalElementLayoutsTest, AnEmptyFolderIsDeletedOnYesAndThePanesFollowTheSettings) {
    ASSERT_NO_FATAL_FAILURE(TemplateDocumentInFront());
    ASSERT_NO_FATAL_FAILURE(SelectFolder(kSpareBoxes));
    g_answer = IxAlertNo;
    palette->OnControlEvent(view_pal_element_layouts::kDelete, 0);
    EXPECT_EQ(Children(0), (std::vector<std::string>{"Layouts", "Spare boxes", "Apple", "mango"}));
    g_answer = IxAlertYes;
    palette->OnControlEvent(view_pal_element_layouts::kDelete, 0);
    EXPECT_TRUE(g_errors.empty()) << std::hex << g_errors.front();
    EXPECT_EQ(Children(0), (std::vector<std::string>{"Layouts", "Apple", "mango"}));

    // "ShowPreview" = "n": after loading the preview and its split bar are hidden, and saving
    // writes it back; the palette never gets lower than 450 by it.
    picturestest::MemoryConfig ini;
    ASSERT_EQ(ini.SetSection(ZTWString(u"PalElementLayouts")), 0);
    ASSERT_EQ(ini.SetString(ZTWString(u"ShowPreview"), ZTWString(u"n")), 0);
    // The category list's column layout comes and goes with the palette's settings.
    ASSERT_EQ(ini.SetString(ZTWString(u"Order2"), ZTWString(u"1")), 0);
    ASSERT_EQ(ini.SetString(ZTWString(u"Width2"), ZTWString(u"150")), 0);
    palette->LoadSettings(ini);
    EXPECT_EQ(palette->GetCategoryList().GetColumnWidth(2), 150);
    palette->GetCategoryList().SetColumnWidth(2, 90);
    EXPECT_FALSE(palette->IsPreviewShown());
    EXPECT_TRUE(palette->IsCategoryListShown());
    IControlView *preview = ui.host.PanelWidget(P::kWindowId, view_pal_element_layouts::kPreview);
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->IsVisible(0));
    int32_t width = 0, height = 0;
    palette->GetSize(width, height);
    EXPECT_GE(height, P::kMinPaletteHeight);
    palette->ToggleCategoryList();
    picturestest::MemoryConfig saved;
    ASSERT_EQ(saved.SetSection(ZTWString(u"PalElementLayouts")), 0);
    palette->SaveSettings(saved);
    ZTWString value;
    ASSERT_EQ(saved.GetString(ZTWString(u"ShowPreview"), value, u""), 1);
    EXPECT_EQ(value, ZTWString(u"n"));
    ASSERT_EQ(saved.GetString(ZTWString(u"ShowCategoryList"), value, u""), 1);
    EXPECT_EQ(value, ZTWString(u"n"));
    ASSERT_GT(saved.GetString(ZTWString(u"Width2"), value, u""), 0);
    EXPECT_EQ(value, ZTWString(u"90"));
}

TEST_F(PalElementLayoutsTest, NewAndRenamedFoldersTakeNamesTheirSiblingsLack) {
    ASSERT_NO_FATAL_FAILURE(TemplateDocumentInFront());
    ASSERT_NO_FATAL_FAILURE(SelectLayout(kZebra));
    std::vector<bool> ok;
    ui.Step([&](IWindow *window) {
        for (const char16_t *name : {u"Boxes", u"Offers"}) {
            hostsim::user::Type(window, view_dlg_edit_text::kEdit, name);
            ok.push_back(uidialoghost::Enabled(window, 0x602));
        }
        uidialoghost::Click(window, 0x602);
    });
    palette->OnControlEvent(view_pal_element_layouts::kImagebutton, 0);
    EXPECT_EQ(ok, (std::vector<bool>{false, true})) << "a sibling's name is refused";
    EXPECT_TRUE(g_errors.empty()) << std::hex << g_errors.front();
    EXPECT_EQ(Children(kLayouts), (std::vector<std::string>{"Boxes", "Offers", "zebra"}));

    // Cancel makes nothing; at the top the top folders' names are refused.
    ASSERT_NO_FATAL_FAILURE(SelectLayout(kApple));
    ok.clear();
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Spare boxes");
        ok.push_back(uidialoghost::Enabled(window, 0x602));
        uidialoghost::Click(window, 0x603);
    });
    palette->OnControlEvent(view_pal_element_layouts::kImagebutton, 0);
    EXPECT_EQ(ok, (std::vector<bool>{false}));
    EXPECT_EQ(Children(0), (std::vector<std::string>{"Layouts", "Spare boxes", "Apple", "mango"}));

    // A double click on a folder with children only opens it: no dialog comes up.
    ASSERT_NO_FATAL_FAILURE(SelectFolder(kLayouts));
    palette->OnControlEvent(P::kTree, P::kDoubleClick);
    EXPECT_EQ(Children(0), (std::vector<std::string>{"Layouts", "Spare boxes", "Apple", "mango"}));
    // Renamed by a double click: a sibling's name is refused, its own stays offered.
    ASSERT_NO_FATAL_FAILURE(SelectFolder(kSpareBoxes));
    ok.clear();
    ui.Step([&](IWindow *window) {
        for (const char16_t *name : {u"Layouts", u"Spare boxes", u"Extra"}) {
            hostsim::user::Type(window, view_dlg_edit_text::kEdit, name);
            ok.push_back(uidialoghost::Enabled(window, 0x602));
        }
        uidialoghost::Click(window, 0x602);
    });
    palette->OnControlEvent(P::kTree, P::kDoubleClick);
    EXPECT_EQ(ok, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(g_errors.empty()) << std::hex << g_errors.front();
    EXPECT_EQ(Children(0), (std::vector<std::string>{"Extra", "Layouts", "Apple", "mango"}));
}

TEST_F(PalElementLayoutsTest, ThePaletteIsDrawnWithItsTreeAndCategoriesAndWrittenToAPng) {
    // The host's drawing of primitives, as the start-up table installs it; beta has a picture of
    // its own.
    testsupport::ScopedSlot<IxPrimitiveHost> primitives{IxPrimitiveHostSlot, IxPrimitiveImplRoutines};
    Sql("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) SELECT 14700301, 7, 0, thnthnb FROM thn "
        "WHERE thnobjkeyi = 7600001 AND thntyps = 5");
    ASSERT_NO_FATAL_FAILURE(TemplateDocumentInFront());
    ASSERT_NO_FATAL_FAILURE(SelectLayout(kZebra));
    std::vector<hostsim::ui::DrawOp> ops;
    std::string drawn;
    ASSERT_NO_FATAL_FAILURE(rasterpalettehost::DrawPanel<P>(ui, ops, drawn));
    // The preview frames each component and the bounds with 4-point dashes and draws beta's picture
    // (its cell drawn as the drawing area draws it).
    InterfacePtr<IInPrimitiveDataProvider> preview(
        ui.host.PanelWidget(P::kWindowId, view_pal_element_layouts::kPreview), IInPrimitiveDataProvider::kDefaultIID);
    ASSERT_TRUE(preview);
    hostsim::ui::RecordingPort recording;
    InCustomGraphicsPort port;
    port.m_port = &recording;
    preview->DrawCell(port, 0, 0, PMRect(0, 0, 300, 100), PMRect(0, 0, 300, 100));
    int32_t dashed = 0, pictures = 0;
    const std::function<void(const std::vector<hostsim::ui::DrawOp> &)> count =
        [&](const std::vector<hostsim::ui::DrawOp> &drawnOps) {
            for (const hostsim::ui::DrawOp &op : drawnOps) {
                dashed += op.name == "setdash" && op.values.size() == 3 && op.values[1] == 4.0 ? 1 : 0;
                pictures += op.name == "drawimage" ? 1 : 0;
                count(op.nested);
            }
        };
    count(recording.TakeOps());
    EXPECT_EQ(dashed, 4);
    EXPECT_EQ(pictures, 1);
    for (const char *shown : {"Layouts", "zebra", "Spare boxes", "Alpha", "gamma"})
        EXPECT_NE(drawn.find(shown), std::string::npos) << shown << "\n" << drawn;
    testsupport::TempFolder folder("vesk-element-layouts-png");
    const std::string png = folder.Path() + "/element-layouts.png";
    EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(ops, 340, 460, png));
    EXPECT_GT(std::filesystem::file_size(png), 100u);
    // The primitives' host parts go while this test's drawing routines are still installed.
    preview->RemoveAllPrimitives();
}

// A layout in use is deleted only after a second question: the one about elements when elements
// use it, else the one about page-layout fields; No to either keeps it.
TEST_F(PalElementLayoutsTest, DeletingAUsedLayoutAsksAboutItsUsesAndNoKeepsIt) {
    const auto asked = [] {
        std::vector<std::string> texts;
        for (const ZTWString &text : g_asked)
            texts.push_back(Narrow(text));
        return texts;
    };
    const std::string question = "Are you sure you want to delete the selected object(s)?";
    // English.
    const shippedtexts::ShippedMessages texts(3, 30005);
    ASSERT_EQ(texts.loaded, 0);
    ASSERT_NO_FATAL_FAILURE(TemplateDocumentInFront());
    const std::vector<std::string> before = Children(kLayouts);
    ASSERT_NE(std::find(before.begin(), before.end(), "zebra"), before.end());
    const auto deleteZebra = [&] {
        g_asked.clear();
        g_answers = {IxAlertYes, IxAlertNo};
        ASSERT_NO_FATAL_FAILURE(SelectLayout(kZebra));
        palette->OnControlEvent(view_pal_element_layouts::kDelete, 0);
        EXPECT_TRUE(g_errors.empty()) << std::hex << g_errors.front();
        EXPECT_EQ(Children(kLayouts), before) << "No keeps it";
    };
    // The demo's page layouts place "zebra" in their fields; no element uses it.
    ASSERT_NO_FATAL_FAILURE(deleteZebra());
    EXPECT_EQ(asked(), (std::vector<std::string>{question, "The element layout is used by one or more page layouts. "
                                                           "Do you want to delete it anyway?"}));
    // An element that uses it.
    ASSERT_EQ(Text("SELECT prorafkeyi FROM pro WHERE prokeyi = 11900101"), "11900801");
    Sql("UPDATE pro SET prorafkeyi = 14700201 WHERE prokeyi = 11900101");
    deleteZebra();
    Sql("UPDATE pro SET prorafkeyi = 11900801 WHERE prokeyi = 11900101");
    EXPECT_EQ(asked(), (std::vector<std::string>{question, "The element layout is used by one or more elements. Do "
                                                           "you want to delete it anyway?"}));
    // No to the first question asks nothing more.
    g_asked.clear();
    g_answers = {IxAlertNo};
    palette->OnControlEvent(view_pal_element_layouts::kDelete, 0);
    EXPECT_EQ(asked(), std::vector<std::string>{question});
    EXPECT_EQ(Children(kLayouts), before);
}

// The raster module makes the palette once; its receiver hands the palette its messages: the
// announced template document (1009) is shown, a context names the layout to select (1067), and
// a database document's announcement (1000) is not taken while a template document is in front.
// The corrections module as "apply" sees it: whether corrections are shown, where they were put.
class ShowingCorr : public IxModule, public testsupport::CorrModuleDouble {
public:
    ShowingCorr() : IxModule(1024) {}
    int32_t AreCorrectionsShown() const override { return shown; }
    int32_t PutCorrectionsIntoDoc(const IxUIDRef &document) override {
        put.push_back(document);
        return 0;
    }
    int32_t shown = 1;
    std::vector<IxUIDRef> put;
};

// "apply" puts the front document's corrections in again while they are shown, also with no
// element layout selected; with corrections hidden it leaves them.
TEST_F(PalElementLayoutsTest, ApplyPutsTheShownCorrectionsBackIntoTheFrontDocument) {
    TemplateDocumentInFront();
    ASSERT_FALSE(HasFatalFailure());
    auto *corrections = new ShowingCorr; // registers itself; the module manager owns it
    palette->OnControlEvent(view_pal_element_layouts::kApply, 0);
    ASSERT_EQ(corrections->put.size(), 1u);
    EXPECT_EQ(corrections->put[0], UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID())));
    corrections->shown = 0;
    palette->OnControlEvent(view_pal_element_layouts::kApply, 0);
    EXPECT_EQ(corrections->put.size(), 1u);
    EXPECT_TRUE(g_errors.empty()) << std::hex << g_errors.front();
}

TEST_F(PalElementLayoutsTest, TheModuleMakesThePaletteAndItsReceiverShowsTheAnnouncedTemplate) {
    ASSERT_EQ(ModRasterPtr().Get(), &module) << "the palette's module is the installed one";
    EXPECT_EQ(module.GetElementLayoutsPalette(), nullptr);
    palette.reset();
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalElementLayouts *made = module.GetElementLayoutsPalette();
    ASSERT_NE(made, nullptr);
    ASSERT_NE(module.GetRasterPagesPalette(), nullptr);
    ASSERT_EQ(module.CreatePalettes(), 0);
    EXPECT_EQ(module.GetElementLayoutsPalette(), made) << "made once";
    ASSERT_NE(made->GetImpl(), nullptr);
    made->GetImpl()->CreateControls();
    made->GetImpl()->InitControls();
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
    ui.host.ShowPanel(P::kWindowId);
    document = ui.host.OpenDocument("Raster template");
    ASSERT_NE(document, nullptr);
    VgbSlug slug(kTemplate, 1, 2);
    ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID())), slug), 0);

    ModRasterMsgEventReceiver receiver(module, &ui.app);
    const auto send = [&](int32_t id, IxStorageData &&payload) {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        ASSERT_EQ(writer.Write(payload), 0);
        IxStorageReader reader(&buffer);
        EXPECT_EQ(receiver.OnMessage(id, reader), 0);
    };
    ASSERT_NE(made->GetTreeControl(), nullptr);
    send(1000, KeyMessage(1000, 16570300));
    EXPECT_EQ(made->GetContext().m_templateKey.vgbkeyi, 0) << "a template document is in front";
    send(1009, KeyMessage(1009, kTemplate));
    EXPECT_EQ(made->GetContext().m_templateKey.vgbkeyi, kTemplate);
    EXPECT_EQ(made->GetContext().m_editFlag, 1);
    EXPECT_EQ(made->GetTreeControl()->GetTemplate().vgbkeyi, kTemplate);
    ElementLayoutContext context;
    context.Assign(made->GetContext());
    context.m_layoutKey = rafKeyObj(kZebra);
    send(1067, std::move(context));
    EXPECT_EQ(made->GetContext().m_layoutKey.rafkeyi, kZebra);
    EXPECT_GT(made->GetCategoryList().GetComponentCount(), 0) << "zebra's components";
    EXPECT_TRUE(g_errors.empty()) << std::hex << g_errors.front();
    ui.host.HidePanel(P::kWindowId);
    delete made;
    EXPECT_EQ(module.GetElementLayoutsPalette(), nullptr) << "gone from the window manager";
    delete module.GetRasterPagesPalette();
    // The guide-grid palette the module made beside them.
    ASSERT_NE(FindGridPalette(), nullptr);
    delete FindGridPalette();
}

} // namespace pal_element_layouts_test

// The asset import palette on the headless host over a drive map of temporary folders: a folder
// of the tree dragged onto the light table brings its images (the placeholder for what cannot be
// read), the list's own entries dragged back are refused, "Update tree" leaves each entry naming
// its file, and the buttons and panes follow the rules.
#include "modules/picturesui/palettes/PalImageImport.h"

#include "app/core/LBArrayMessage.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/geometry/bitmap/FileType.h"
#include "base/io/file/ZTMediaFileType.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxPalleteUtils.h"
#include "modules/picturesui/ModPictUI.h"
#include "modules/picturesui/palettes/ImageImportViewResources.h"
#include "platform/sys/Settings.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPng.h"
#include "tests/support/TestText.h"
#include "tests/modules/support/FactoryApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace pal_image_import_test {

using vesk::modPict::ImageFileListData;
using vesk::modPict::ImportButtonsFor;
using vesk::modPict::ImportPanesFor;
using vesk::modPict::PalImageImport;

void Write(const std::string &file, const std::vector<uint8_t> &bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(PalImageImportRulesTest, ButtonsFollowTheSelectionTheListAndTheLogin) {
    struct {
        int32_t selected, listed;
        bool loggedIn;
        bool remove, selectAll, deselectAll, preview, import;
    } cases[] = {
        {0, 0, true, false, false, false, false, false},   {0, 3, true, false, true, false, false, false},
        {1, 3, true, true, true, true, true, true},        {10, 12, true, true, true, true, true, true},
        {11, 12, true, true, true, true, false, true},     {2, 3, false, true, true, true, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + " of " + std::to_string(c.listed));
        const auto s = ImportButtonsFor(c.selected, c.listed, c.loggedIn);
        EXPECT_EQ(s.remove, c.remove);
        EXPECT_EQ(s.selectAll, c.selectAll);
        EXPECT_EQ(s.deselectAll, c.deselectAll);
        EXPECT_EQ(s.preview, c.preview);
        EXPECT_EQ(s.import, c.import);
    }
}

TEST(PalImageImportRulesTest, TheListKeepsItsNarrowestWidthAtTheRightEdge) {
    vesk::modPict::ImportPaneStart start;
    start.treeTop = 24;
    start.treeWidth = 180;
    start.listLeft = 185;
    start.listTop = 24;
    start.barX = 180;
    start.barTop = 24;
    start.barWidth = 5;
    // Wide enough: the tree keeps its width, the list takes the rest.
    auto wide = ImportPanesFor(start, 420, 360);
    EXPECT_EQ(wide.treeWidth, 180);
    EXPECT_EQ(wide.treeHeight, 336);
    EXPECT_EQ(wide.listX, 185);
    EXPECT_EQ(wide.listWidth, 235);
    EXPECT_EQ(wide.barX, 180);
    EXPECT_EQ(wide.barHeight, 336);
    // Too narrow for the list: tree, bar and list move so that the list is 98 wide.
    auto narrow = ImportPanesFor(start, 250, 300);
    EXPECT_EQ(narrow.treeWidth, 147);
    EXPECT_EQ(narrow.listX, 152);
    EXPECT_EQ(narrow.listWidth, 98);
    EXPECT_EQ(narrow.barX, 147);
    EXPECT_EQ(narrow.listHeight, 276);
}

// Made once by the pictures user-interface module through its hook, which pushes the thumbnail
// size into it.
TEST(PalImageImportRulesTest, TheModuleMakesThePaletteThroughItsHook) {
    testsupport::ScopedSlot<ModPictUIImport> slot{ModPictUIImportSlot, ImageImportRoutines};
    modtest::FactoryApp app{nullptr};
    ModPictUI module;
    module.SetApp(&app);
    ASSERT_EQ(module.CreatePalettes(), 0);
    IxPallete *made = module.GetImageImport();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(testsupport::Narrow(made->GetClassName()), "PalImageImport");
    ASSERT_EQ(module.CreatePalettes(), 0);
    EXPECT_EQ(module.GetImageImport(), made) << "one palette";
    ModPictUIImportSlot.Get().setThumbSize(*made, 140);
    auto &model = dynamic_cast<PalImageImport &>(*made).GetModel();
    EXPECT_EQ(model.GetCellWidth(), 140);
    EXPECT_EQ(model.GetCellHeight(), 140);
}

// The module shows and hides the palette it made; without one nothing happens.
TEST(PalImageImportRulesTest, TheModuleShowsAndHidesItsPalette) {
    testsupport::ScopedSlot<ModPictUIImport> slot{ModPictUIImportSlot, ImageImportRoutines};
    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{ImageImportViewResources()}};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    ModPictUI module;
    module.SetApp(&ui.app);
    module.ShowImportPalette(1);
    ASSERT_EQ(module.CreatePalettes(), 0);
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
    IxPallete *made = module.GetImageImport();
    ASSERT_NE(made, nullptr);
    made->HidePanel();
    ASSERT_FALSE(made->IsShown());
    module.ShowImportPalette(1);
    EXPECT_TRUE(made->IsShown());
    module.ShowImportPalette(0);
    EXPECT_FALSE(made->IsShown());
    delete made; // what the window manager does at the end of the run
}

class PalImageImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.Ok());
        ASSERT_EQ(mkdir(temp.Local("d").c_str(), 0777), 0);
        ASSERT_EQ(mkdir(temp.Local("d/pics").c_str(), 0777), 0);
        ASSERT_EQ(mkdir(temp.Local("d/pics/deeper").c_str(), 0777), 0);
        Write(temp.Local("d/pics/red.png"), testsupport::OneColourPng(60, 30));
        std::vector<uint8_t> damaged = testsupport::OneColourPng(50, 50);
        damaged.resize(damaged.size() / 2);
        Write(temp.Local("d/pics/torn.png"), damaged);
        Write(temp.Local("d/pics/deeper/inner.png"), testsupport::OneColourPng(10, 10));
        psys::SetSettingOverride("DRIVES", "D:=" + temp.Local("d") + "|PICTURES");
        ui.app.SetLoggedIn(1);
        palette = std::make_unique<PalImageImport>(ui.app);
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ASSERT_NE(ui.host.Panel(PalImageImport::kWindowId), nullptr) << ui.host.DumpPanels();
        palette->OnShow();
        palette->UpdateControls();
    }
    void TearDown() override {
        palette.reset();
        psys::ClearSettingOverride("DRIVES");
    }
    int32_t Enabled(int32_t id) { return palette->IsControlEnabled(id); }
    ZTRealPoint ListPoint() {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        palette->GetControlManager().FindControl(view_pal_image_import::kListId)->GetFrame(left, top, right, bottom);
        return ZTRealPoint((left + right) / 2.0, (top + bottom) / 2.0);
    }
    // A drag from the control onto the list: whether it may drop there, then the drop.
    int32_t DragOntoList(int32_t source) {
        ZTBuffer buffer;
        {
            IxStorageWriter writer(&buffer);
            if (palette->GetDragData(source, writer) != 1)
                return -1;
        }
        IxStorageReader reader(&buffer);
        int32_t cursor = 0;
        const int32_t over = palette->DragOver(ListPoint(), reader, cursor);
        if (over)
            palette->Drop(ListPoint(), reader);
        return over;
    }
    std::vector<std::string> ListedPaths() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < palette->GetModel().GetCount(); ++i) {
            ZTWString path;
            EXPECT_TRUE(palette->GetModel().GetPath(palette->GetModel().GetKeyAt(i), path));
            out.push_back(testsupport::Narrow(path));
        }
        return out;
    }
    bool Tree(const std::u16string &text, int clicks = 1) {
        return ui.host.ClickDrawnTextInPanel(PalImageImport::kWindowId, view_pal_image_import::kTreeId, text, clicks);
    }

    testsupport::TempFolder temp{"vesk-import-palette"};
    testsupport::ScopedSlot<ZTMediaFileTypeDetector> detection{MediaFileTypeSlot, &FileTypeDetect};
    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{ImageImportViewResources()}};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    std::unique_ptr<PalImageImport> palette;
};

// The palette's buttons carry no palette-set action: the set built from the windows lists the
// palette without actions of its own, and a set hides none of its buttons.
TEST_F(PalImageImportTest, TheButtonsAreNoActionsOfThePaletteSet) {
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(set), 0);
    const IxPaletteConfig *entry = set.FindPalette(PalImageImport::kConfigId);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetControls().GetCount(), 0);
}

TEST_F(PalImageImportTest, AFolderDraggedOntoTheLightTableBringsItsImagesWhichKeepTheirFilesAfterUpdate) {
    const auto drawn = ui.host.DrawnTextsInPanel(PalImageImport::kWindowId, view_pal_image_import::kTreeId);
    ASSERT_EQ(drawn, (std::vector<std::u16string>{u"PICTURES (D:\\)"}));
    ASSERT_TRUE(Tree(u"PICTURES (D:\\)", 2));
    ASSERT_TRUE(Tree(u"pics"));
    EXPECT_EQ(Enabled(view_pal_image_import::kImportId), 0) << "nothing on the light table";

    // The folder's images, not those of its sub-folder; the damaged one with the placeholder.
    ASSERT_EQ(DragOntoList(view_pal_image_import::kTreeId), 1);
    const std::string red = "D:\\pics\\red.png", torn = "D:\\pics\\torn.png";
    ASSERT_EQ(ListedPaths(), (std::vector<std::string>{red, torn}));
    ZTBitMapRef thumb;
    ASSERT_TRUE(palette->GetModel().GetThumbnail(palette->GetModel().GetKeyAt(0), thumb));
    int32_t width = 0, height = 0;
    thumb.GetSize(width, height);
    thumb.Release();
    thumb.Detach();
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 50);
    // The same folder again adds nothing.
    ASSERT_EQ(DragOntoList(view_pal_image_import::kTreeId), 1);
    EXPECT_EQ(palette->GetModel().GetCount(), 2);

    // Selected entries dragged from the list back onto it are refused.
    palette->OnControlEvent(view_pal_image_import::kSelectAllId, 0);
    EXPECT_EQ(Enabled(view_pal_image_import::kImportId), 1);
    EXPECT_EQ(Enabled(view_pal_image_import::kRemoveId), 1);
    EXPECT_EQ(DragOntoList(view_pal_image_import::kListId), 0);
    std::vector<ZTWPath> paths;
    ASSERT_EQ(palette->GetSelectedPaths(paths), 0);
    ASSERT_EQ(paths.size(), 2u);

    // Rebuilt, the tree numbers its nodes afresh from 1; a file dropped now whose node key an
    // entry holds is still added, and the old entries still name their files.
    palette->OnControlEvent(view_pal_image_import::kUpdateTreeId, 0);
    ASSERT_TRUE(Tree(u"PICTURES (D:\\)", 2));
    ASSERT_TRUE(Tree(u"pics", 2));
    ASSERT_TRUE(Tree(u"deeper", 2));
    ASSERT_TRUE(Tree(u"inner.png"));
    ASSERT_EQ(DragOntoList(view_pal_image_import::kTreeId), 1);
    EXPECT_EQ(ListedPaths(), (std::vector<std::string>{red, torn, "D:\\pics\\deeper\\inner.png"}));

    // Remove takes the selected entries; Deselect all leaves nothing to import.
    palette->OnControlEvent(view_pal_image_import::kSelectAllId, 0);
    ZTKeyArr first;
    ASSERT_EQ(first.Add(palette->GetModel().GetKeyAt(0)), 0);
    ASSERT_EQ(palette->GetModel().SelectFiles(first), 0);
    palette->OnControlEvent(view_pal_image_import::kRemoveId, 0);
    EXPECT_EQ(ListedPaths(), (std::vector<std::string>{torn, "D:\\pics\\deeper\\inner.png"}));
    palette->OnControlEvent(view_pal_image_import::kDeselectAllId, 0);
    ZTKeyArr left;
    ASSERT_EQ(palette->GetModel().GetSelectedFileKeys(left), 0);
    EXPECT_EQ(left.GetCount(), 0);
    EXPECT_EQ(Enabled(view_pal_image_import::kImportId), 0);
    EXPECT_EQ(Enabled(view_pal_image_import::kSelectAllId), 1);
}

} // namespace pal_image_import_test

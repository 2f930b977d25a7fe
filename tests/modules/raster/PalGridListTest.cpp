// The guide-grid palette made by the headless host from its view resource and shown, on a copy of
// the demo database with the demo raster template document in front: the catalogue type's grids
// after the no-grid row, a new grid stored from the dialog, a used grid kept from deletion and an
// unused one deleted, and the selected grid put on the pages of the chosen range.
#include "modules/raster/grids/PalGridList.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/grdData.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxHostAlert.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "modules/raster/ModRaster.h"
#include "modules/raster/grids/DlgGuideGrid.h"
#include "modules/raster/grids/GridPalette.h"
#include "modules/raster/grids/GridViews.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "plugin/VeskStartup.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/modules/raster/RasterPaletteHost.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "tests/host/document/documents/GuideCommandHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace pal_grid_list_test {

using P = PalGridList;
constexpr int32_t kTemplate = 14700100;
constexpr int32_t kUsedGrid = 14700801, kUnusedGrid = 14700802;

inline std::vector<int32_t> g_gridErrors;
IxHostAlert Recording() {
    IxHostAlert alert;
    alert.errorAlert = [](int32_t code) { g_gridErrors.push_back(code); };
    return alert;
}

class PalGridListTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        BeforeTemplateLoad();
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
        ui.app.factory = &factory;
        raster.SetApp(&ui.app);
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, GridViewResources());
        palette = std::make_unique<P>(ui.app, &raster);
        rasterpalettehost::ShowPalette(ui, *palette);
        if (HasFatalFailure())
            return;
        document = ui.host.NewDocument("Raster template");
        ASSERT_NE(document, nullptr);
        ui.host.FrontDocument(document);
        VgbSlug slug(kTemplate, 1, 2);
        ASSERT_EQ(IxSlugUtils::SetSlug(Handle(document->GetRootUID()), slug), 0);
        // The plug-in's commands (the grids are stored and placed by command) reach the host.
        guidecommandhost::RegisterGuideCommands(ui.host.Host());
        g_gridErrors.clear();
        palette->OnActivate();
        ASSERT_TRUE(g_gridErrors.empty()) << std::hex << g_gridErrors.front();
    }
    void TearDown() override {
        palette.reset();
        if (document)
            ui.host.CloseDocument(document);
        EditorSession::TearDown();
    }
    // Rows the template's catalogue type brings along when it is loaded.
    virtual void BeforeTemplateLoad() {}
    IxUIDRef Handle(UID uid) const { return UIDRefToIxUIDRef(UIDRef(document, uid)); }
    void Select(int32_t grid) {
        ZTObjArr keys;
        ASSERT_EQ(keys.Add(grdKeyObj(grid)), 0);
        palette->GetList().SelectRowsByKey(keys);
        palette->UpdateControls();
    }
    bool Enabled(int32_t widget) {
        IControlView *view = ui.host.PanelWidget(P::kWindowId, widget);
        return view && view->IsEnabled();
    }

    // The start-up table's slots: the command path and the host's page routines.
    struct Boot {
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxHostAlert> alerts{IxHostAlertSlot, Recording};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    ModRaster raster;
    std::unique_ptr<P> palette;
    IDataBase *document = nullptr;
};

TEST_F(PalGridListTest, TheListShowsTheTypesGridsAndNewStoresAGridFromTheDialog) {
    // The no-grid row first, then the demo's two grids of the template's catalogue type.
    EXPECT_EQ(palette->GetList().GetGridCount(), 3);
    EXPECT_EQ(palette->GetList().GetGridKey(0)->grdkeyi, 0);
    EXPECT_TRUE(Enabled(view_pal_grid_list::kNew));
    EXPECT_FALSE(Enabled(view_pal_grid_list::kEdit)) << "nothing selected";
    EXPECT_FALSE(Enabled(view_pal_grid_list::kDelete));
    EXPECT_FALSE(Enabled(view_pal_grid_list::kApply));
    EXPECT_TRUE(Enabled(view_pal_grid_list::kRange));
    EXPECT_EQ(palette->GetRange(), P::kAllPages);

    bool refusedTaken = true;
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, view_guide_grid::kNameEdit, u"Raster grid");
        hostsim::user::Click(window, view_guide_grid::kColumnsByNumber);
        hostsim::user::Type(window, view_guide_grid::kColumnCount, u"3");
        refusedTaken = !uidialoghost::Enabled(window, 0x602);
        hostsim::user::Type(window, view_guide_grid::kNameEdit, u"Thirds of the page");
        hostsim::user::Type(window, view_guide_grid::kTopEdit, u"12,7");
        uidialoghost::Click(window, 0x602);
    });
    ASSERT_EQ(palette->NewGrid(), 0) << log.All();
    EXPECT_TRUE(refusedTaken) << "another grid of the type has the name";
    EXPECT_EQ(Text("SELECT grdktykeyi || ' ' || grdhfgs || ' ' || grdhori || ' ' || grdmati || ' ' || grdmaoi FROM grd "
                   "WHERE grdbezc = 'Thirds of the page'"),
              "14700001 1 196608 2359296 2359296");
    EXPECT_EQ(palette->GetList().GetGridCount(), 4) << "stored at once and listed";

    // Cancel stores nothing.
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, view_guide_grid::kNameEdit, u"Not kept");
        uidialoghost::Click(window, 0x603);
    });
    ASSERT_EQ(palette->NewGrid(), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM grd WHERE grdbezc = 'Not kept'"), "0");
}

TEST_F(PalGridListTest, AUsedGridIsKeptAnUnusedOneDeletedAndTheSelectedOneGoesOnTheRange) {
    Select(kUsedGrid);
    EXPECT_TRUE(Enabled(view_pal_grid_list::kEdit));
    EXPECT_TRUE(Enabled(view_pal_grid_list::kDelete));
    EXPECT_TRUE(Enabled(view_pal_grid_list::kApply));
    EXPECT_EQ(palette->DeleteGrid(), P::kGridInUse) << "the pages of a database document record it";
    EXPECT_EQ(Text("SELECT COUNT(*) FROM grd WHERE grdkeyi = " + std::to_string(kUsedGrid)), "1");

    Select(kUnusedGrid);
    ASSERT_EQ(palette->DeleteGrid(), 0) << log.All();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM grd WHERE grdkeyi = " + std::to_string(kUnusedGrid)), "0");
    EXPECT_EQ(palette->GetList().GetGridCount(), 2);

    // The range chosen in the popup goes with it: the document's only page is a right page, so
    // "left pages" leaves it bare and "all pages" puts the used grid's four columns on it.
    ASSERT_NE(hostsim::HostLayers::AddLayer(document, u"Grid"), kInvalidUID);
    ASSERT_FALSE(ui.host.Spreads(document).empty());
    const UID spread = ui.host.Spreads(document)[0];
    const IxUIDRef page = Handle(ui.host.Pages(document, spread)[0]);
    Select(kUsedGrid);
    ASSERT_TRUE(hostsim::user::Choose(ui.host.Panel(P::kWindowId), view_pal_grid_list::kRange, 1));
    EXPECT_EQ(palette->GetRange(), 1);
    ASSERT_EQ(palette->ApplyGrid(), 0) << log.All();
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(page, 0, 1), 0);
    ASSERT_TRUE(hostsim::user::Choose(ui.host.Panel(P::kWindowId), view_pal_grid_list::kRange, P::kAllPages));
    ASSERT_EQ(palette->ApplyGrid(), 0) << log.All();
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(page, 0, 1), 6);
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(page, 1, 1), 10);

    // The no-grid row takes the grid off again.
    Select(0);
    ASSERT_EQ(palette->ApplyGrid(), 0) << log.All();
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(page, 0, 1), 0);
}

// Editing keeps the grid's own name allowed, stores the change and puts the grid on the pages of
// the range at once.
TEST_F(PalGridListTest, AnEditedGridIsStoredAndPutOnTheRangeAtOnce) {
    ASSERT_NE(hostsim::HostLayers::AddLayer(document, u"Grid"), kInvalidUID);
    const IxUIDRef page = Handle(ui.host.Pages(document, ui.host.Spreads(document)[0])[0]);
    Select(kUsedGrid);
    bool ownNameAllowed = false;
    std::u16string shownCount;
    ui.Step([&](IWindow *window) {
        ownNameAllowed = uidialoghost::Enabled(window, 0x602);
        shownCount = uidialoghost::TextOf(window, view_guide_grid::kColumnCount);
        hostsim::user::Type(window, view_guide_grid::kColumnCount, u"2");
        uidialoghost::Click(window, 0x602);
    });
    ASSERT_EQ(palette->EditGrid(), 0) << log.All();
    EXPECT_TRUE(ownNameAllowed);
    EXPECT_EQ(shownCount, u"4");
    EXPECT_EQ(Text("SELECT grdbezc || ' ' || grdhori FROM grd WHERE grdkeyi = " + std::to_string(kUsedGrid)),
              "Raster grid 131072");
    // Two columns 12 pt apart: two guides bound the one gap; the six rows as before.
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(page, 0, 1), 2);
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(page, 1, 1), 10);

    // The no-grid row is not edited.
    Select(0);
    ASSERT_EQ(palette->EditGrid(), 0);
    EXPECT_TRUE(g_gridErrors.empty());
}

// A palette shown while the document messages went by catches up when its controls are updated.
TEST_F(PalGridListTest, TheShownListFollowsTheFrontDocumentWhenItsControlsAreUpdated) {
    IDataBase *plain = ui.host.NewDocument("No template");
    ASSERT_NE(plain, nullptr);
    ui.host.FrontDocument(plain);
    palette->UpdateControls();
    EXPECT_EQ(palette->GetList().GetGridCount(), 1) << "only the no-grid row without a catalogue type";
    EXPECT_FALSE(Enabled(view_pal_grid_list::kNew));
    ui.host.FrontDocument(document);
    palette->UpdateControls();
    EXPECT_EQ(palette->GetList().GetGridCount(), 3);
    EXPECT_TRUE(Enabled(view_pal_grid_list::kNew));
    ui.host.CloseDocument(plain);
}

// The module makes one palette and reloads it when the grids changed elsewhere.
TEST_F(PalGridListTest, TheModuleMakesThePaletteOnceAndReloadsIt) {
    EXPECT_EQ(FindGridPalette(), palette.get());
    ASSERT_EQ(MakeGridPalette(ui.app, &raster), 0);
    EXPECT_EQ(FindGridPalette(), palette.get()) << "no second palette";
    ASSERT_EQ(raster.DeleteGridFromDatabase(grdKeyObj(kUnusedGrid)), 0) << log.All();
    EXPECT_EQ(palette->GetList().GetGridCount(), 3) << "not reloaded yet";
    ASSERT_EQ(RefreshGridPalette(), 0);
    EXPECT_EQ(palette->GetList().GetGridCount(), 2);
}

// The grids sort with the no-grid row kept on top either way; a row height
// counts by its whole millimetres and a grid given by row count ("-") as 0. A reload of the
// palette keeps the grids selected that are still there.
// Rows 12.8 mm and 12.2 mm high, besides the demo's two grids by row count.
class PalGridListSortTest : public PalGridListTest {
protected:
    void BeforeTemplateLoad() override {
        Sql("INSERT INTO grd (grdkeyi, grdktykeyi, grdbezc, grdhfgs, grdhori, grdhgai, grdvfgs, grdveri, grdvgai, "
            "grdmati, grdmabi, grdmaii, grdmaoi, grdpgli, grdhglc, grdvglc) VALUES (14790801, 14700001, 'apple rows', "
            "1, 262144, 0, 0, 2377874, 0, 0, 0, 0, 0, 0, '', ''), (14790802, 14700001, 'Zebra rows', 1, 262144, 0, 0, "
            "2266413, 0, 0, 0, 0, 0, 0, '', '')");
    }
};

TEST_F(PalGridListSortTest, TheGridsSortUnderTheNoGridRowAndAReloadKeepsTheSelectedGrids) {
    // The captions and "<none>", in English.
    const shippedtexts::ShippedMessages texts(3, 30005);
    ASSERT_EQ(texts.loaded, 0);
    GridListData &list = palette->GetList();
    ASSERT_EQ(list.GetGridCount(), 5);
    const auto shown = [&] {
        std::vector<std::string> out;
        for (int32_t i = 0; i < list.GetRowCount(); ++i)
            out.push_back(testsupport::Narrow(list.GetCellText(GridListData::kName, list.GetRowKey(i))));
        return out;
    };
    const auto set = [](std::vector<std::string> texts) {
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    // The sort column and direction as the palette's settings give them.
    const auto sortBy = [&](int32_t column, bool descending) {
        list.SetSortColumn(list.GetColumnPosition(column));
        picturestest::MemoryConfig saved;
        palette->SaveSettings(saved);
        const std::string key = std::string(list.GetName().GetText()) + "SortIsDescending";
        EXPECT_EQ(saved.SetBool(ZTWString(std::u16string(key.begin(), key.end()).c_str()), descending ? 1 : 0), 0);
        palette->LoadSettings(saved);
        EXPECT_EQ(list.GetSortColumn(), list.GetColumnPosition(column));
        return shown();
    };
    EXPECT_EQ(sortBy(GridListData::kName, false),
              (std::vector<std::string>{"<none>", "apple rows", "Raster grid", "Unused grid", "Zebra rows"}));
    EXPECT_EQ(sortBy(GridListData::kName, true),
              (std::vector<std::string>{"<none>", "Zebra rows", "Unused grid", "Raster grid", "apple rows"}));
    const std::vector<std::string> counted = set({"Raster grid", "Unused grid"}),
                                   twelve = set({"apple rows", "Zebra rows"});
    for (const bool descending : {false, true}) {
        const std::vector<std::string> byHeight = sortBy(GridListData::kRowHeight, descending);
        ASSERT_EQ(byHeight.size(), 5u);
        EXPECT_EQ(byHeight[0], "<none>");
        // By row count ("-") as 0 first, then both at 12 mm, each pair in no fixed order.
        const std::vector<std::string> first = set({byHeight[1], byHeight[2]}), last = set({byHeight[3], byHeight[4]});
        EXPECT_EQ(first, descending ? twelve : counted) << ::testing::PrintToString(byHeight);
        EXPECT_EQ(last, descending ? counted : twelve) << ::testing::PrintToString(byHeight);
    }

    ZTObjArr keys;
    ASSERT_EQ(keys.Add(grdKeyObj(14790801)), 0);
    ASSERT_EQ(keys.Add(grdKeyObj(14700801)), 0);
    list.SelectRowsByKey(keys);
    ASSERT_EQ(RefreshGridPalette(), 0) << log.All();
    ZTObjArr selected;
    ASSERT_TRUE(list.GetSelectedGrids(&selected));
    std::vector<int32_t> kept;
    for (int32_t i = 0; i < selected.GetCount(); ++i)
        kept.push_back(static_cast<const grdKeyObj *>(selected.GetAt(i))->grdkeyi);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<int32_t>{14700801, 14790801}));
    EXPECT_TRUE(g_gridErrors.empty());
}

// The list's layout goes into the palette's settings and comes back.
TEST_F(PalGridListTest, TheListsLayoutIsKeptInTheSettings) {
    palette->GetList().SetSortColumn(2);
    picturestest::MemoryConfig saved;
    palette->SaveSettings(saved);
    palette->GetList().SetSortColumn(0);
    palette->LoadSettings(saved);
    EXPECT_EQ(palette->GetList().GetSortColumn(), 2);
    EXPECT_TRUE(g_gridErrors.empty());
}

} // namespace pal_grid_list_test

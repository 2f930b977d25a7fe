// The element search palette made by the headless host from its view resource: every control of
// the grid found at its widget id and hidden, the models in place, the pictures and the criteria
// switch's state, the rows as a new search has them, and the criteria shown and hidden again
// with the result zone moved and the palette's height restored.
#include "modules/browser/PalElementBrowser.h"
#include "host/ui/controls/IxTreeCtrlImpl.h"

#include "base/core/list/MCDataBas2.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "app/contracts/IModEleArtData.h"
#include "app/contracts/IModPictUI.h"
#include "app/core/AppErrHand.h"
#include "app/core/ModuleIds.h"
#include "app/contracts/IModTempDocUI.h"
#include "app/ui/UiIniConfig.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "modules/browser/ElementDialogViews.h"
#include "tests/support/ScopedEnv.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/AppTxtHand.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/core/IxStorageReader.h"
#include "base/core/stream/ZTBuffer.h"
#include "app/core/DataSetArrMessage.h"
#include "base/core/container/ZTObjPtrArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/bnuData.h"
#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "managers/sql/VeskNGErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/impl/ElementSearchServices.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/search/SearchIndexSqlBuilder.h"
#include "modules/browser/ModElement.h"
#include "tests/app/ui/UiTestHooks.h"
#include "managers/proxies/ClientProMgr.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPalleteUtils.h"
#include "modules/browser/EleListBoxData.h"
#include "modules/browser/ElementBrowserViewResources.h"
#include "modules/browser/ElementCriteriaLists.h"
#include "modules/browser/ElementCriteriaRows.h"
#include "modules/browser/ElementQueries.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/hostsim/ui/ViewResource.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "plugin/PlugInViewResources.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/EleArtDataModuleDouble.h"
#include "tests/support/PictUIModuleDouble.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/SectionSettings.h"
#include "tests/support/TempDocUIModuleDouble.h"
#include "tests/support/TempFolder.h"
#include "base/core/misc/ConfigW.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace pal_element_browser_test {

using P = PalElementBrowser;

// Holds a palette that is constructed but not yet built, with the headless host and the palette
// utilities in place and no database. Tests of the fresh state use it as it is; the others call
// Build first, after which panel points at the host's widget tree and the palette is shown. The
// palette is declared after ui, whose app it was constructed with, so it is destroyed first.
class PalElementBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        palette = std::make_unique<PalElementBrowser>(ui.app);
        ASSERT_NE(palette->GetImpl(), nullptr);
    }
    // As the plug-in's start does for every palette it made.
    void Build() {
        // The palette's own controls are made and set up first; CreatePalettes then builds the
        // panel from the view resource, so that the widgets find controls to be attached to.
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        // The palette is offered with the element search feature only.
        IxPaletteSetConfig set;
        ASSERT_EQ(set.GetFeatures().Add(ZTWString(u"Element search"), P::kFeatureId), 0);
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        panel = ui.host.Panel(P::kWindowId);
        ASSERT_NE(panel, nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(P::kWindowId);
    }
    // Looks at the host's side, the widget in the panel's tree, where the palette's control
    // manager gives the control object. Tests compare the two to show that a state set on the
    // control has reached the widget.
    IControlView *Widget(WidgetID id) { return hostsim::ui::FindInTree(panel, id); }
    int32_t Top(IxControl *control) {
        int32_t l = 0, t = 0, r = 0, b = 0;
        control->GetFrame(l, t, r, b);
        return t;
    }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{ElementBrowserViewResources()}};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    std::unique_ptr<PalElementBrowser> palette;
    IControlView *panel = nullptr;
};

// Checks the state the constructor leaves, so Build is not called. The grid controls and the
// result list's model do not exist yet, while the models of the component list and the thumbnails
// do; code that runs before the build has to allow for a null result model.
TEST_F(PalElementBrowserTest, ANewPaletteHasOneProjectTypeRowHiddenCriteriaAndNoControls) {
    EXPECT_EQ(palette->GetClassName(), ZTWString(u"PalElementBrowser"));
    ASSERT_EQ(palette->GetFeatureIds().GetCount(), 1);
    EXPECT_EQ(palette->GetFeatureIds().GetAt(0), P::kFeatureId);
    EXPECT_EQ(palette->AreCriteriaShown(), 0);
    EXPECT_EQ(palette->AreControlsCreated(), 0);
    element_criteria::ElementCriteria &criteria = palette->GetCriteria();
    EXPECT_EQ(criteria.GetRowsInUse(), 1);
    EXPECT_EQ(criteria.Row(0).kind, element_criteria::kProjectType);
    // Rows beyond the first already carry the campaign kind although one row is in use, so a row
    // has a valid kind before it is taken into use.
    for (int32_t row = 1; row < P::kRows; ++row)
        EXPECT_EQ(criteria.Row(row).kind, element_criteria::kCampaign) << row;
    for (int32_t row = 0; row < P::kRows; ++row)
        for (int32_t column = 0; column < P::kColumns; ++column)
            EXPECT_EQ(palette->GetCriterionControl(row, column), nullptr) << row << "/" << column;
    EXPECT_EQ(palette->GetResultListData(), nullptr);
    EXPECT_NE(palette->GetComponentListData(), nullptr);
    EXPECT_NE(palette->GetThumbnailData(), nullptr);
}

// Reads the resource text of the plug-in instead of a built panel, so a widget missing from the
// resource shows up here on its own and not as a failure of the build. Parse explains itself
// through error, which is printed if it fails.
TEST_F(PalElementBrowserTest, ThePlugInsViewResourcesCarryThePalettesPanel) {
    hostsim::ViewResourceSet views;
    std::string error;
    ASSERT_TRUE(views.Parse(PlugInViewResources(), error)) << error;
    const hostsim::ViewResource *view = views.Find(P::kResourceId, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->root.id, static_cast<WidgetID>(P::kWindowId));
    // Every control the palette attaches has its widget.
    std::vector<WidgetID> ids;
    // Walks the widget tree with an explicit stack instead of recursion. Pointers to the children
    // stay valid because the parsed resource is not changed, and the visiting order does not
    // matter since the ids are just searched afterwards.
    std::vector<const hostsim::ViewWidget *> open{&view->root};
    while (!open.empty()) {
        const hostsim::ViewWidget *widget = open.back();
        open.pop_back();
        ids.push_back(widget->id);
        for (const hostsim::ViewWidget &child : widget->children)
            open.push_back(&child);
    }
    for (int32_t row = 0; row < P::kRows; ++row)
        for (int32_t column = 0; column < P::kColumns; ++column)
            EXPECT_NE(std::find(ids.begin(), ids.end(), static_cast<WidgetID>(P::CriterionWidgetId(row, column))),
                      ids.end())
                << row << "/" << column;
}

TEST_F(PalElementBrowserTest, TheGridsWidgetIdsFollowRowAndColumn) {
    // Columns 0 and 10 step by 10 per row: column 0 goes from 0xAD554 to 0xAD554 + 3 * 10 =
    // 0xAD572 in row 3. Column 3 has a run of its own that steps by 1 from 0xAD5A4, right after
    // 0xAD5A3, the id of row 7, column 10, so its row 7 gives 0xAD5AB. Columns 6 and 7 have their
    // ids in swapped order. A row or column outside the grid gives 0.
    const struct {
        int32_t row, column, id;
    } cases[] = {
        {0, 0, 0xAD554}, {0, 1, 0xAD555}, {0, 2, 0xAD556},  {0, 3, 0xAD5A4}, {0, 4, 0xAD557},  {0, 5, 0xAD558},
        {0, 6, 0xAD55A}, {0, 7, 0xAD559}, {0, 8, 0xAD55B},  {0, 9, 0xAD55C}, {0, 10, 0xAD55D}, {3, 0, 0xAD572},
        {3, 3, 0xAD5A7}, {7, 3, 0xAD5AB}, {7, 10, 0xAD5A3}, {8, 0, 0},       {0, 11, 0},       {-1, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(P::CriterionWidgetId(c.row, c.column), c.id) << c.row << "/" << c.column;
}

// Builds the palette in full and compares it with the widgets the host made. A grid control is
// looked up twice, by row and column in the palette and by CriterionWidgetId in the panel, so a
// wrong id shows up as a missing or a visible widget.
TEST_F(PalElementBrowserTest, TheHostMadeControlsAreAttachedHiddenWhereTheyBelongAndCarryTheirPictures) {
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_EQ(palette->AreControlsCreated(), 1);
    // Every grid control is attached to its own widget and hidden while the criteria are.
    for (int32_t row = 0; row < P::kRows; ++row)
        for (int32_t column = 0; column < P::kColumns; ++column) {
            IxControl *control = palette->GetCriterionControl(row, column);
            ASSERT_NE(control, nullptr);
            IControlView *widget = Widget(P::CriterionWidgetId(row, column));
            ASSERT_NE(widget, nullptr) << row << "/" << column;
            EXPECT_FALSE(widget->IsVisible(true)) << row << "/" << column;
            EXPECT_EQ(control->IsVisible(), 0);
        }
    // Pairs a button with the picture number it must show. The criteria switch starts with the
    // closed picture because a new palette hides its criteria.
    const struct {
        WidgetID id;
        int32_t icon;
    } pictures[] = {
        {view_pal_element_browser::kEditElement, 22995},
        {view_pal_element_browser::kFind, 23000},
        {view_pal_element_browser::kLightTable, 23150},
        {view_pal_element_browser::kExport, 22920},
        {view_pal_element_browser::kSelectAll, 23085},
        {view_pal_element_browser::kCopyElements, 23795},
        {view_pal_element_browser::kProjectElements, 30010},
        {view_pal_element_browser::kElementLink, 23785},
        {view_pal_element_browser::kListSwitch, 20200},
        {view_pal_element_browser::kThumbSwitch, 20205},
        {view_pal_element_browser::kEditComponent, 20000},
        {view_pal_element_browser::kNewComponent, 20020},
        {view_pal_element_browser::kComponentLightTable, 23150},
        {view_pal_element_browser::kPlaceComponents, 20010},
        {view_pal_element_browser::kPreview, 23005},
        {view_pal_element_browser::kCriteriaSwitch, P::kCriteriaClosedIcon},
    };
    IxControlManager &controls = palette->GetControlManager();
    for (const auto &picture : pictures) {
        ASSERT_NE(Widget(picture.id), nullptr) << std::hex << picture.id;
        // dynamic_cast gives null for a missing control as well as for one of another type, so the
        // ASSERT covers both.
        auto *button = dynamic_cast<IxImageButton *>(controls.FindControl(picture.id));
        ASSERT_NE(button, nullptr) << std::hex << picture.id;
        EXPECT_EQ(button->GetValue(), picture.icon) << std::hex << picture.id;
    }
    // The criteria switch waits for the button states.
    EXPECT_EQ(controls.FindControl(view_pal_element_browser::kCriteriaSwitch)->IsEnabled(), 0);
    // The result list's model, sorted by its first column; the details stay off.
    ASSERT_NE(palette->GetResultListData(), nullptr);
    EXPECT_EQ(palette->GetResultListData()->GetSortColumn(), 0);
    auto *results = dynamic_cast<IxListBox *>(controls.FindControl(view_pal_element_browser::kResultList));
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->GetOption(), 1) << "the host's list widget has the palette's option";
    EXPECT_NE(palette->GetTreeData(), nullptr);
    EXPECT_NE(palette->GetCatalog(), nullptr);
    EXPECT_NE(palette->GetPriceFieldInfo(), nullptr);
    EXPECT_FALSE(Widget(view_pal_element_browser::kComponentList)->IsVisible(true));
    EXPECT_FALSE(Widget(view_pal_element_browser::kThumbnails)->IsVisible(true));
    EXPECT_TRUE(Widget(view_pal_element_browser::kResultList)->IsVisible(true));
}

// Calls LayoutControls directly and derives the expected places from the frames of neighbouring
// controls, so the expectations do not depend on the button sizes in the view resource.
TEST_F(PalElementBrowserTest, TheLayoutPutsTheRowsBelowTheButtonBarAndTheSwitchesAtTheRightEdge) {
    ASSERT_NO_FATAL_FAILURE(Build());
    IxPaletteConfig *config = palette->GetPaletteConfig();
    ASSERT_NE(config, nullptr);
    IxControlManager &controls = palette->GetControlManager();
    IxControl *tree = controls.FindControl(view_pal_element_browser::kGroupTree);
    ASSERT_NE(tree, nullptr);
    // The group tree's four display options as the palette gives them.
    const auto *options = dynamic_cast<const IxTreeCtrlImpl *>(tree->GetImpl());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ((std::vector<int32_t>{options->GetAllowSelectBelow(), options->GetAllowSelectAbove(),
                                    options->GetAllowSelectExtend(), options->GetMultiSelect()}),
              (std::vector<int32_t>{0, 1, 0, 0}));
    // Two widths show that the switches follow the right edge while the rows stay tied to the
    // button bar.
    for (const int32_t width : {520, 700}) {
        int32_t w = 0, h = 0;
        palette->GetSize(w, h);
        palette->LayoutControls(width, h, *config);
        // Ends as the lowest bottom edge among the eight buttons; the criteria rows have to start
        // below it.
        int32_t bar = 0;
        for (int32_t id : {view_pal_element_browser::kEditElement, view_pal_element_browser::kFind,
                           view_pal_element_browser::kLightTable, view_pal_element_browser::kExport,
                           view_pal_element_browser::kSelectAll, view_pal_element_browser::kCopyElements,
                           view_pal_element_browser::kProjectElements, view_pal_element_browser::kElementLink}) {
            int32_t l = 0, t = 0, r = 0, b = 0;
            controls.FindControl(id)->GetFrame(l, t, r, b);
            bar = std::max(bar, b);
        }
        int32_t l0 = 0, t0 = 0, r0 = 0, b0 = 0, t1 = 0;
        palette->GetCriterionControl(0, 0)->GetFrame(l0, t0, r0, b0);
        // Both calls write into l0, r0 and b0; just the two tops are used afterwards.
        palette->GetCriterionControl(1, 0)->GetFrame(l0, t1, r0, b0);
        // The pitch is the distance between the first two rows; a distance of 18 or less gives way
        // to kRowPitch.
        const int32_t pitch = t1 - t0 > 18 ? t1 - t0 : P::kRowPitch;
        // A row pitch and a margin below the bar the palette entry laid out (its bottom may
        // keep a gap below the lowest button).
        EXPECT_GE(palette->GetCriteriaOriginY(), bar + pitch + 11) << width;
        EXPECT_LE(palette->GetCriteriaOriginY(), bar + pitch + 11 + 2) << width;
        // The result zone follows the rows' origin.
        EXPECT_EQ(Top(tree), palette->GetResultTop()) << width;
        int32_t sl = 0, st = 0, sr = 0, sb = 0;
        controls.FindControl(view_pal_element_browser::kThumbSwitch)->GetFrame(sl, st, sr, sb);
        EXPECT_EQ(sr, width - 5) << width;
        int32_t ll = 0, lt = 0, lr = 0, lb = 0;
        controls.FindControl(view_pal_element_browser::kListSwitch)->GetFrame(ll, lt, lr, lb);
        // Two switches of equal width stand side by side with 5 points at the edge and 5 between
        // them. For a 20-point switch and a width of 520 the thumbnail switch takes 495 to 515 and
        // the list switch starts at 520 - 40 - 10 = 470.
        EXPECT_EQ(ll, width - 2 * (lr - ll) - 10) << width;
    }
    // A switch the palette configuration hides stays hidden; the other keeps the right edge.
    IxControl *listSwitch = controls.FindControl(view_pal_element_browser::kListSwitch);
    IxControl *thumbSwitch = controls.FindControl(view_pal_element_browser::kThumbSwitch);
    IxControlConfig *listEntry = config->FindControl(listSwitch->GetViewId());
    // The configuration may hold no entry for the switch, so one is added and looked up again;
    // from then on listEntry is the object in the configuration that the layout reads.
    if (!listEntry) {
        ASSERT_EQ(config->GetControls().Add(new IxControlConfig(listSwitch->GetViewId())), 0);
        listEntry = config->FindControl(listSwitch->GetViewId());
    }
    ASSERT_NE(listEntry, nullptr);
    int32_t w = 0, h = 0;
    palette->GetSize(w, h);
    // Hidden first and then allowed again, which shows that the layout follows the entry both ways
    // and does not keep an earlier state.
    for (const int16_t allowed : {0, 1}) {
        listEntry->SetVisible(allowed);
        palette->LayoutControls(600, h, *config);
        EXPECT_EQ(listSwitch->IsVisible() ? 1 : 0, allowed);
        EXPECT_TRUE(thumbSwitch->IsVisible()) << allowed;
    }
}

// Shows and hides the criteria once and compares with the frames taken before. What lies below the
// criteria moves down by the same distance the palette grows, so the lists are not squeezed, and
// the second toggle has to bring back the old places and height.
TEST_F(PalElementBrowserTest, ShowingAndHidingTheCriteriaMovesTheResultZoneAndRestoresTheHeight) {
    ASSERT_NO_FATAL_FAILURE(Build());
    IxControlManager &controls = palette->GetControlManager();
    IxControl *tree = controls.FindControl(view_pal_element_browser::kGroupTree);
    IxControl *list = controls.FindControl(view_pal_element_browser::kResultList);
    IxControl *components = controls.FindControl(view_pal_element_browser::kComponentList);
    ASSERT_TRUE(tree && list && components);
    // Two project types to choose from: row 0 takes its place among the criteria.
    ECriteriaData &first = palette->GetCriteria().Row(0);
    // With a single type row 0 would stay hidden, and the two-row height expected below would not
    // come out.
    ASSERT_EQ(first.valueList.Add(ZTWString(u"Flyer"), 1), 0);
    ASSERT_EQ(first.valueList.Add(ZTWString(u"Catalogue"), 2), 0);
    palette->GetCriteria().SetRowsInUse(2);
    int32_t width = 0, height = 0;
    palette->GetSize(width, height);
    // Taken before the first toggle; both the shift and the return are measured against these.
    const int32_t treeTop = Top(tree), componentsTop = Top(components);
    ASSERT_EQ(treeTop, palette->GetResultTop());

    palette->ToggleCriteria();
    EXPECT_EQ(palette->AreCriteriaShown(), 1);
    EXPECT_EQ(static_cast<IxImageButton *>(controls.FindControl(view_pal_element_browser::kCriteriaSwitch))->GetValue(),
              P::kCriteriaOpenIcon);
    const int32_t shownTop = palette->GetCriteriaBottom();
    // Origin, the switch's height and two rows of 21 points.
    EXPECT_EQ(shownTop, palette->GetCriteriaOriginY() + 14 + 2 * 21);
    EXPECT_EQ(Top(tree), shownTop);
    EXPECT_EQ(Top(list), shownTop);
    // The component list keeps its distance to the tree although it is hidden at this point:
    // frames move whether or not the control is shown, so the list is in the right place when it
    // is switched on later.
    EXPECT_EQ(Top(components) - componentsTop, shownTop - treeTop);
    int32_t shownWidth = 0, shownHeight = 0;
    palette->GetSize(shownWidth, shownHeight);
    EXPECT_EQ(shownWidth, width);
    // The added height equals the shift of the result zone, so the rows' space is gained from the
    // palette and not taken from the lists.
    EXPECT_EQ(shownHeight, height + shownTop - treeTop);
    // The two rows in use show their kind; the rows beyond stay hidden.
    EXPECT_TRUE(Widget(P::CriterionWidgetId(0, 0))->IsVisible(true));
    EXPECT_TRUE(Widget(P::CriterionWidgetId(1, 0))->IsVisible(true));
    EXPECT_TRUE(Widget(P::CriterionWidgetId(1, 5))->IsVisible(true));
    EXPECT_FALSE(Widget(P::CriterionWidgetId(2, 0))->IsVisible(true));

    palette->ToggleCriteria();
    EXPECT_EQ(palette->AreCriteriaShown(), 0);
    int32_t backWidth = 0, backHeight = 0;
    palette->GetSize(backWidth, backHeight);
    EXPECT_EQ(backHeight, height);
    EXPECT_EQ(Top(tree), treeTop);
    EXPECT_EQ(Top(components), componentsTop);
    EXPECT_FALSE(Widget(P::CriterionWidgetId(1, 0))->IsVisible(true));
}

TEST_F(PalElementBrowserTest, WithASingleProjectTypeTheFirstRowStaysHiddenAndTakesNoSpace) {
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_EQ(palette->GetCriteria().Row(0).valueList.Add(ZTWString(u"Flyer"), 1), 0);
    palette->GetCriteria().SetRowsInUse(2);
    palette->ToggleCriteria();
    // One row counts here although two are in use: origin + 14 + 21 = origin + 35, where two
    // project types would give origin + 56. Row 0 still holds the type; it is just neither shown
    // nor given space.
    EXPECT_EQ(palette->GetCriteriaBottom(), palette->GetCriteriaOriginY() + 14 + 21);
    EXPECT_FALSE(Widget(P::CriterionWidgetId(0, 0))->IsVisible(true));
    EXPECT_TRUE(Widget(P::CriterionWidgetId(1, 0))->IsVisible(true));
}

// Edges as GetFrame reports them, so the width is right - left and the height bottom - top.
struct Frame {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};
Frame FrameOf(IxControl *control) {
    Frame f;
    control->GetFrame(f.left, f.top, f.right, f.bottom);
    return f;
}

// LoadSettings is run with a stored splitter position per case and the resulting frames are read
// back; afterwards SaveSettings writes the state the last case left. The palette is the same
// throughout, so what one case leaves is the start of the next.
TEST_F(PalElementBrowserTest, TheSettingsShowTheDetailsAndPlaceTheTreeSplitterWithinItsBounds) {
    ASSERT_NO_FATAL_FAILURE(Build());
    IxControlManager &controls = palette->GetControlManager();
    IxControl *tree = controls.FindControl(view_pal_element_browser::kGroupTree);
    IxControl *bar = controls.FindControl(view_pal_element_browser::kTreeSplitter);
    IxControl *list = controls.FindControl(view_pal_element_browser::kResultList);
    int32_t width = 0, height = 0;
    palette->GetSize(width, height);
    const Frame created = FrameOf(bar);
    const int32_t barWidth = created.right - created.left;
    // The splitter's left edge is kept between 103 and width - barWidth - 103. A stored 150 is
    // taken as it is, 50 is raised to 103, and 10000 comes down to the upper bound, which would be
    // 432 for a palette 540 wide with a 5-point bar. A stored 0 leaves the bar where it was made,
    // so that case has to stand first, before the others move it.
    const struct {
        const char16_t *stored;
        int32_t x;
    } cases[] = {
        {u"0", created.left},
        {u"150", 150},
        {u"50", 103},
        {u"10000", width - barWidth - 103},
    };
    for (const auto &c : cases) {
        testsupport::SectionSettings settings;
        settings.values = {{u"VertSplitterX", c.stored},
                           {u"ShowComponentList", u"1"},
                           {u"ComponentListHeight", u"140"},
                           {u"ShowThumbnailList", u"0"},
                           {u"ThumbnailListHeight", u"180"}};
        palette->LoadSettings(settings);
        EXPECT_EQ(FrameOf(bar).left, c.x) << c.x;
        // The tree is as wide as the bar's left edge says, and the list starts where the bar ends
        // and runs to the palette's right edge, so moving the bar leaves no gap.
        EXPECT_EQ(FrameOf(tree).right - FrameOf(tree).left, c.x);
        EXPECT_EQ(FrameOf(list).left, c.x + barWidth);
        EXPECT_EQ(FrameOf(list).right, width);
        EXPECT_EQ(palette->IsComponentListShown(), 1);
        EXPECT_EQ(palette->GetComponentListHeight(), 140);
        // Only the key as it was always spelled counts.
        EXPECT_EQ(palette->GetThumbnailHeight(), 100);
    }
    EXPECT_TRUE(Widget(view_pal_element_browser::kComponentList)->IsVisible(true));
    EXPECT_TRUE(Widget(view_pal_element_browser::kDetailSplitter)->IsVisible(true));
    EXPECT_FALSE(Widget(view_pal_element_browser::kThumbSplitter)->IsVisible(true));
    EXPECT_FALSE(Widget(view_pal_element_browser::kThumbnails)->IsVisible(true));

    // Saving keeps the count of rows in use and starts the rows over.
    palette->GetCriteria().SetRowsInUse(3);
    palette->GetCriteria().Row(1).kind = element_criteria::kElementName;
    testsupport::SectionSettings saved;
    palette->SaveSettings(saved);
    // The count is written before the rows start over: the settings hold 3 while the palette is
    // back at one row. Resetting first would store 1.
    EXPECT_EQ(saved.Value(u"SearchCriteriaNumber"), u"3");
    EXPECT_EQ(saved.Value(u"VertSplitterX"), std::u16string(ZTWStringFromInt(FrameOf(bar).left).GetText()));
    // Flags in the settings framework's own form.
    EXPECT_EQ(saved.Value(u"ShowComponentList"), u"y");
    EXPECT_EQ(saved.Value(u"ComponentListHeight"), u"140");
    // This spelling is the key the height is kept under; the 180 stored with the usual spelling in
    // the cases above left the height at 100. Renaming the key would lose heights that are already
    // stored.
    EXPECT_EQ(saved.Value(u"ThumbnailListHeigt"), u"100");
    EXPECT_EQ(saved.Value(u"ThumbnailListHeight"), u"");
    EXPECT_EQ(palette->GetCriteria().GetRowsInUse(), 1);
    EXPECT_EQ(palette->GetCriteria().Row(1).kind, element_criteria::kCampaign);
}

// The result list and the component list keep their column layouts in the palette's section.
TEST_F(PalElementBrowserTest, TheSettingsKeepTheColumnLayoutsOfTheResultAndComponentLists) {
    ASSERT_NO_FATAL_FAILURE(Build());
    MCDataBas2 *lists[] = {palette->GetResultListData(), palette->GetComponentListData()};
    // Builds a settings key from the list's name, a word and the column id, for example the name
    // followed by Width7 for column 7. The characters are widened one by one, which fits names in
    // ASCII.
    auto key = [](MCDataBas2 *list, const char *word, int32_t id) {
        std::u16string out;
        for (const char *c = list->GetName().GetText(); *c; ++c)
            out.push_back(char16_t(*c));
        for (const char *c = word; *c; ++c)
            out.push_back(char16_t(*c));
        for (char c : std::to_string(id))
            out.push_back(char16_t(c));
        return out;
    };
    testsupport::SectionSettings stored;
    int32_t ids[2] = {};
    for (int32_t i = 0; i < 2; ++i) {
        ASSERT_NE(lists[i], nullptr);
        ASSERT_GE(lists[i]->GetColumnCount(), 2);
        ids[i] = lists[i]->GetColumnIdAt(1);
        // Order 1 is the position the column already has, so the load changes the width and leaves
        // the column where the checks expect it.
        stored.values.emplace_back(key(lists[i], "Order", ids[i]), u"1");
        stored.values.emplace_back(key(lists[i], "Width", ids[i]), u"77");
    }
    palette->LoadSettings(stored);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(lists[i]->GetColumnWidth(ids[i]), 77) << lists[i]->GetName().GetText();

    // A width other than the loaded 77 is set before saving, so 66 in the saved section can come
    // from the model alone and not from the text read earlier.
    for (int32_t i = 0; i < 2; ++i)
        lists[i]->SetColumnWidth(ids[i], 66);
    testsupport::SectionSettings saved;
    palette->SaveSettings(saved);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(saved.Value(key(lists[i], "Width", ids[i]).c_str()), u"66") << lists[i]->GetName().GetText();
}

TEST_F(PalElementBrowserTest, TheSizeLimitsFollowTheShownDetailsAndTheSearchBar) {
    ASSERT_NO_FATAL_FAILURE(Build());
    const int32_t criteria = palette->GetCriteriaBottom();
    // The least height is the criteria's bottom plus what the lists need. Without details that is
    // 150. The first detail list adds 36 for the split bar and buttons and 100 for itself, giving
    // 286; the second adds 6 for its own bar and another 100, giving 392.
    const struct {
        const char16_t *list, *thumbs;
        int32_t extra;
    } cases[] = {{u"0", u"0", 150}, {u"1", u"0", 286}, {u"0", u"1", 286}, {u"1", u"1", 392}};
    for (const auto &c : cases) {
        testsupport::SectionSettings settings;
        settings.values = {{u"ShowComponentList", c.list}, {u"ShowThumbnailList", c.thumbs}};
        palette->LoadSettings(settings);
        // GetSizeLimits works the limits out from what is shown at the moment, and GetLimits then
        // reads them, so the first call is needed after a change of the shown lists.
        palette->GetSizeLimits();
        int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
        palette->GetLimits(minWidth, minHeight, maxWidth, maxHeight);
        EXPECT_EQ(minHeight, criteria + c.extra) << c.extra;
        EXPECT_EQ(minWidth, 408);
        EXPECT_EQ(maxWidth, 2500);
        EXPECT_EQ(maxHeight, 1000);
    }
    // A search bar reaching further than the least width sets it, and a shown palette is widened.
    IxControl *reset = palette->GetControlManager().FindControl(view_pal_element_browser::kReset);
    const Frame r = FrameOf(reset);
    // The Reset button is pushed out to a right edge of 530; with 5 points of margin the least
    // width becomes 535 in place of 408.
    reset->SetFrame(480, r.top, 530, r.bottom);
    palette->GetSizeLimits();
    int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    palette->GetLimits(minWidth, minHeight, maxWidth, maxHeight);
    EXPECT_EQ(minWidth, 535);
    int32_t width = 0, height = 0;
    palette->GetSize(width, height);
    // 300 lies below the new least width, so OnShow has to widen the palette to 535. The height
    // must come through unchanged.
    palette->SetSize(300, height);
    palette->OnShow();
    int32_t shownWidth = 0, shownHeight = 0;
    palette->GetSize(shownWidth, shownHeight);
    EXPECT_EQ(shownWidth, 535);
    EXPECT_EQ(shownHeight, height);
}

// The handlers take the bar's new place as left, top, width and height. The three bars are moved
// one after the other, and after each move the edges next to the bar have to follow it.
TEST_F(PalElementBrowserTest, MovedSplitBarsMoveTheirNeighbours) {
    ASSERT_NO_FATAL_FAILURE(Build());
    testsupport::SectionSettings settings;
    settings.values = {{u"ShowComponentList", u"1"}, {u"ShowThumbnailList", u"1"}};
    palette->LoadSettings(settings);
    IxControlManager &controls = palette->GetControlManager();
    IxControl *tree = controls.FindControl(view_pal_element_browser::kGroupTree);
    IxControl *list = controls.FindControl(view_pal_element_browser::kResultList);
    IxControl *components = controls.FindControl(view_pal_element_browser::kComponentList);
    IxControl *thumbs = controls.FindControl(view_pal_element_browser::kThumbnails);
    const Frame treeBefore = FrameOf(tree), listBefore = FrameOf(list);

    // The tree ends at the bar's left edge, 200, and the list begins behind the bar at 200 + 5.
    // The outer edges of both stay where they were.
    palette->OnTreeSplitterMoved(200, treeBefore.top, 5, 100);
    EXPECT_EQ(FrameOf(tree).right, 200);
    EXPECT_EQ(FrameOf(tree).left, treeBefore.left);
    EXPECT_EQ(FrameOf(list).left, 205);
    EXPECT_EQ(FrameOf(list).right, listBefore.right);

    // With the bar's top at 250 the tree, the list and the splitter between them end there. The
    // buttons start under the 6-point bar at 256 and the component list at 286, 36 below the bar's
    // top, the same 36 that the sharing of heights sets aside.
    palette->OnDetailSplitterMoved(0, 250, 540, 6);
    EXPECT_EQ(FrameOf(tree).bottom, 250);
    EXPECT_EQ(FrameOf(list).bottom, 250);
    EXPECT_EQ(FrameOf(controls.FindControl(view_pal_element_browser::kTreeSplitter)).bottom, 250);
    for (WidgetID id : {view_pal_element_browser::kEditComponent, view_pal_element_browser::kNewComponent,
                        view_pal_element_browser::kComponentLightTable, view_pal_element_browser::kPlaceComponents,
                        view_pal_element_browser::kPreview}) {
        const Frame button = FrameOf(controls.FindControl(id));
        EXPECT_EQ(button.top, 256) << std::hex << id;
        EXPECT_EQ(button.bottom - button.top, 22) << std::hex << id;
    }
    EXPECT_EQ(FrameOf(components).top, 286);

    palette->OnThumbnailSplitterMoved(0, 400, 540, 6);
    EXPECT_EQ(FrameOf(components).bottom, 400);
    EXPECT_EQ(FrameOf(thumbs).top, 406);
}

TEST_F(PalElementBrowserTest, TheHeightBelowTheCriteriaIsSharedByTheResultsAndTheShownDetails) {
    // Shown details first cost 36 for the split bar and buttons, and two shown lists cost 6 more
    // for the bar between them. The results keep at least 100, and the last shown list takes what
    // remains: 536 gives 500, and 500 - 150 - 100 - 6 leaves 244 for the thumbnails. In the
    // seventh case 58 would remain, so the thumbnails get 100 and the component list falls from
    // 150 to 108.
    const struct {
        int32_t list, thumbs, available, result, listHeight, thumbHeight;
        int32_t wantAvailable, wantResult, wantList, wantThumbs;
    } cases[] = {
        {0, 0, 300, 50, 0, 0, 300, 300, 100, 100},
        {1, 0, 400, 150, 120, 0, 364, 150, 214, 100},
        {1, 0, 400, 300, 100, 0, 364, 264, 100, 100},
        {0, 1, 336, 80, 0, 0, 300, 100, 100, 200},
        {1, 1, 536, 150, 100, 100, 500, 150, 100, 244},
        {1, 1, 442, 120, 100, 100, 406, 120, 100, 180},
        {1, 1, 450, 200, 150, 100, 414, 200, 108, 100},
        // Too short for the lists: the shortfall comes back, every height 100.
        {1, 0, 200, 300, 300, 300, -36, 100, 100, 100},
    };
    for (const auto &c : cases) {
        // The values go in as current heights and come back as the shared ones, so the case's
        // numbers are copied for the call.
        int32_t available = c.available, result = c.result, list = c.listHeight, thumbs = c.thumbHeight;
        P::DistributeDetailHeights(c.list, c.thumbs, available, result, list, thumbs);
        EXPECT_EQ(available, c.wantAvailable) << c.available;
        EXPECT_EQ(result, c.wantResult) << c.available;
        // A height is compared just for a list that is shown; the value returned for a hidden one
        // is not part of the check.
        if (c.list)
            EXPECT_EQ(list, c.wantList) << c.available;
        if (c.thumbs)
            EXPECT_EQ(thumbs, c.wantThumbs) << c.available;
    }
}

TEST_F(PalElementBrowserTest, TheLayoutSharesTheHeightBelowTheRowsAndSetsTheSplitBarRanges) {
    ASSERT_NO_FATAL_FAILURE(Build());
    testsupport::SectionSettings settings;
    settings.values = {{u"ShowComponentList", u"1"}, {u"ShowThumbnailList", u"1"}};
    palette->LoadSettings(settings);
    IxControlManager &controls = palette->GetControlManager();
    IxControl *tree = controls.FindControl(view_pal_element_browser::kGroupTree);
    IxControl *bar = controls.FindControl(view_pal_element_browser::kTreeSplitter);
    IxControl *results = controls.FindControl(view_pal_element_browser::kResultList);
    IxControl *components = controls.FindControl(view_pal_element_browser::kComponentList);
    IxControl *thumbs = controls.FindControl(view_pal_element_browser::kThumbnails);
    IxPaletteConfig *config = palette->GetPaletteConfig();
    ASSERT_NE(config, nullptr);
    // The tree splitter far right: the result list would be narrower than its minimum.
    const int32_t barWidth = FrameOf(bar).right - FrameOf(bar).left;
    // The tree is stretched to 560 and the bar and the results are pushed behind it. In a palette
    // 600 wide this leaves less than the 103 points the layout keeps to the right of the bar's
    // left edge, so the bar has to come back to 600 - 103 = 497.
    for (IxControl *control : {tree, bar, results}) {
        Frame f = FrameOf(control);
        control->SetFrame(control == tree ? f.left : 560, f.top, control == tree ? 560 : 560 + barWidth, f.bottom);
    }
    const int32_t width = 600, height = 900;
    palette->SetSize(width, height);
    // The layout takes the lists' present heights as its input. They are read after SetSize and
    // before LayoutControls; read later they would already be the outcome.
    int32_t available = 0, result = FrameOf(results).bottom - FrameOf(results).top;
    int32_t list = FrameOf(components).bottom - FrameOf(components).top;
    int32_t thumbHeight = FrameOf(thumbs).bottom - FrameOf(thumbs).top;
    palette->LayoutControls(width, height, *config);
    const int32_t top = palette->GetResultTop();
    // The expected heights come from DistributeDetailHeights itself, fed with the space under the
    // criteria. Its arithmetic has a test of its own above; here it matters that the layout hands
    // over the right values and uses the answer.
    available = height - top;
    P::DistributeDetailHeights(1, 1, available, result, list, thumbHeight);
    ASSERT_GE(available, 0);
    for (IxControl *control : {tree, bar, results}) {
        EXPECT_EQ(FrameOf(control).top, top);
        EXPECT_EQ(FrameOf(control).bottom, top + result);
    }
    EXPECT_EQ(FrameOf(results).left, width - 103 + barWidth);
    EXPECT_EQ(FrameOf(results).right, width);
    EXPECT_EQ(FrameOf(bar).left, width - 103);
    EXPECT_EQ(FrameOf(tree).right, width - 103);
    // The details under the results: split bar, buttons, list, its split bar and the thumbnails.
    EXPECT_EQ(FrameOf(controls.FindControl(view_pal_element_browser::kDetailSplitter)).top, top + result);
    EXPECT_EQ(FrameOf(components).bottom - FrameOf(components).top, list);
    EXPECT_EQ(FrameOf(thumbs).top, FrameOf(components).bottom + 6);
    EXPECT_EQ(FrameOf(thumbs).bottom - FrameOf(thumbs).top, thumbHeight);
    // The split bars' ranges follow the laid-out tree.
    auto rangeOf = [this](WidgetID id) {
        // The host keeps a split bar's range as a point whose X and Y are the two bounds. A widget
        // without that interface gives -1, -1, which matches neither expected pair.
        InterfacePtr<ISplitterData> data(Widget(id), ISplitterData::kDefaultIID);
        return data ? std::pair<int32_t, int32_t>(static_cast<int32_t>(data->GetPoint().X()),
                                                  static_cast<int32_t>(data->GetPoint().Y()))
                    : std::pair<int32_t, int32_t>(-1, -1);
    };
    EXPECT_EQ(rangeOf(view_pal_element_browser::kDetailSplitter),
              (std::pair<int32_t, int32_t>(top + 100, 142 + palette->GetThumbnailHeight() + 6)));
    // The thumbnails' bar starts its range 136 below the end of the results: 36 for the detail bar
    // and buttons and 100 for the component list between the two bars.
    EXPECT_EQ(rangeOf(view_pal_element_browser::kThumbSplitter),
              (std::pair<int32_t, int32_t>(top + result + 136, 112)));
}

TEST_F(PalElementBrowserTest, TheDetailSwitchesGrowAndShrinkThePaletteByTheirList) {
    ASSERT_NO_FATAL_FAILURE(Build());
    IxControlManager &controls = palette->GetControlManager();
    // The hidden lists already have a height, and a switch adds the list with this height, so both
    // are read before the first switch.
    const int32_t listHeight = FrameOf(controls.FindControl(view_pal_element_browser::kComponentList)).bottom -
                               FrameOf(controls.FindControl(view_pal_element_browser::kComponentList)).top;
    const int32_t thumbHeight = FrameOf(controls.FindControl(view_pal_element_browser::kThumbnails)).bottom -
                                FrameOf(controls.FindControl(view_pal_element_browser::kThumbnails)).top;
    int32_t width = 0, height = 0;
    palette->GetSize(width, height);
    auto Height = [this] {
        int32_t w = 0, h = 0;
        palette->GetSize(w, h);
        return h;
    };
    // With both lists 100 high, a palette of 500 would go to 636 with the component list, to 742
    // with the thumbnails, back to 636 when the component list goes, and to 500 at the end. The
    // 36-point strip stays as long as one list is shown, while the 6-point bar needs both.
    ASSERT_EQ(palette->ToggleComponentList(), 0);
    EXPECT_EQ(palette->IsComponentListShown(), 1);
    // The first detail list brings the component buttons' strip along.
    EXPECT_EQ(Height(), height + listHeight + 36);
    EXPECT_TRUE(Widget(view_pal_element_browser::kComponentList)->IsVisible(true));
    EXPECT_TRUE(Widget(view_pal_element_browser::kDetailSplitter)->IsVisible(true));
    EXPECT_TRUE(Widget(view_pal_element_browser::kPlaceComponents)->IsVisible(true));
    EXPECT_FALSE(Widget(view_pal_element_browser::kThumbSplitter)->IsVisible(true));
    // Shown, the list was loaded: no current element, nothing in it.
    EXPECT_EQ(palette->AreComponentsLoaded(), 1);

    ASSERT_EQ(palette->ToggleThumbnails(), 0);
    EXPECT_EQ(Height(), height + listHeight + 36 + thumbHeight + 6);
    EXPECT_TRUE(Widget(view_pal_element_browser::kThumbSplitter)->IsVisible(true));

    ASSERT_EQ(palette->ToggleComponentList(), 0);
    EXPECT_EQ(Height(), height + 36 + thumbHeight);
    EXPECT_FALSE(Widget(view_pal_element_browser::kComponentList)->IsVisible(true));
    // The detail bar stays although the list it came with is gone, because the thumbnails below
    // still need it.
    EXPECT_TRUE(Widget(view_pal_element_browser::kDetailSplitter)->IsVisible(true));

    ASSERT_EQ(palette->ToggleThumbnails(), 0);
    EXPECT_EQ(Height(), height);
    EXPECT_FALSE(Widget(view_pal_element_browser::kDetailSplitter)->IsVisible(true));
    EXPECT_FALSE(Widget(view_pal_element_browser::kPlaceComponents)->IsVisible(true));

    // Near the highest palette the list takes only what is left.
    palette->SetSize(width, 950);
    // From 950 there are 50 points left up to the greatest height of 1000, so the palette stops
    // there instead of growing by the list's height and its strip.
    ASSERT_EQ(palette->ToggleComponentList(), 0);
    EXPECT_EQ(Height(), 1000);
}

TEST_F(PalElementBrowserTest, TheComponentDetailsAreLaidOutUnderTheirSplitBarAndButtons) {
    ASSERT_NO_FATAL_FAILURE(Build());
    testsupport::SectionSettings settings;
    settings.values = {{u"ShowComponentList", u"1"}, {u"ShowThumbnailList", u"1"}};
    palette->LoadSettings(settings);
    // The call lays the details out from 0 to 540 across, starting at 300, with 120 for the
    // component list and 110 for the thumbnails as the last two values. Going down there are a
    // 6-point split bar, the button row, the list, another 6-point bar and the thumbnails.
    palette->LayoutComponentDetails(0, 540, 300, 700, 120, 110);
    IxControlManager &controls = palette->GetControlManager();
    const Frame splitter = FrameOf(controls.FindControl(view_pal_element_browser::kDetailSplitter));
    EXPECT_EQ(splitter.top, 300);
    EXPECT_EQ(splitter.bottom, 306);
    EXPECT_EQ(splitter.right - splitter.left, 540);
    // The lowest button edge is collected because the list is measured against the row of buttons
    // as laid out and not against a fixed distance from the split bar.
    int32_t below = 0;
    for (WidgetID id : {view_pal_element_browser::kEditComponent, view_pal_element_browser::kNewComponent,
                        view_pal_element_browser::kComponentLightTable, view_pal_element_browser::kPlaceComponents,
                        view_pal_element_browser::kPreview}) {
        const Frame button = FrameOf(controls.FindControl(id));
        EXPECT_GE(button.top, 306) << std::hex << id;
        below = std::max(below, button.bottom);
    }
    const Frame list = FrameOf(controls.FindControl(view_pal_element_browser::kComponentList));
    // Under the button row the palette set laid out (its row may end a point below the buttons).
    EXPECT_GE(list.top, below + 2);
    EXPECT_LE(list.top, below + 4);
    EXPECT_EQ(list.bottom - list.top, 120);
    const Frame thumbSplitter = FrameOf(controls.FindControl(view_pal_element_browser::kThumbSplitter));
    EXPECT_EQ(thumbSplitter.top, list.bottom);
    EXPECT_EQ(thumbSplitter.bottom, list.bottom + 6);
    const Frame thumbs = FrameOf(controls.FindControl(view_pal_element_browser::kThumbnails));
    EXPECT_EQ(thumbs.top, list.bottom + 6);
    EXPECT_EQ(thumbs.bottom - thumbs.top, 110);
    EXPECT_EQ(thumbs.right - thumbs.left, 540);
}

// Two project types, the criteria shown and rows 1 and 2 in use: an element name and an article
// number criterion.
class PalElementBrowserRowsTest : public PalElementBrowserTest {
protected:
    // The rows are filled before the switch is pressed, because pressing it lays out and shows the
    // rows in use. The count of 3 includes row 0 with the project type; its two types make that
    // row visible too.
    void SetUp() override {
        PalElementBrowserTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Build());
        element_criteria::ElementCriteria &criteria = palette->GetCriteria();
        ASSERT_EQ(criteria.Row(0).valueList.Add(ZTWString(u"Flyer"), 1), 0);
        ASSERT_EQ(criteria.Row(0).valueList.Add(ZTWString(u"Catalogue"), 2), 0);
        criteria.Row(1).Reset(element_criteria::kElementName);
        criteria.Row(1).text = ZTWString(u"ros");
        criteria.Row(2).Reset(element_criteria::kArticleNumber);
        criteria.Row(2).text = ZTWString(u"A-1");
        criteria.SetRowsInUse(3);
        // The event is sent straight to the palette and stands for a click on the switch.
        palette->OnControlEvent(view_pal_element_browser::kCriteriaSwitch, 0);
        ASSERT_EQ(palette->AreCriteriaShown(), 1);
    }
    int32_t Height() {
        int32_t w = 0, h = 0;
        palette->GetSize(w, h);
        return h;
    }
    // Stops at the rows in use, since the records beyond that count carry a kind as well.
    std::vector<int32_t> Kinds() {
        std::vector<int32_t> out;
        for (int32_t r = 0; r < palette->GetCriteria().GetRowsInUse(); ++r)
            out.push_back(palette->GetCriteria().Row(r).kind);
        return out;
    }
    // Reads the text box in column 7 and not the criteria record, so a test can tell that a row's
    // text has moved on screen too.
    std::u16string EditText(int32_t row) {
        ZTWString text;
        static_cast<IxEdit *>(palette->GetCriterionControl(row, 7))->GetText(text);
        return text.GetText();
    }
};

TEST_F(PalElementBrowserRowsTest, AddingBelowARowCopiesItAndBelowTheProjectTypeStartsACampaign) {
    const int32_t height = Height();
    // As the user clicks row 1's add button.
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, P::CriterionWidgetId(1, 9)));
    using namespace element_criteria;
    // Row 1 is copied into a new row 2, and the article number moves from row 2 to row 3. The copy
    // brings its text along in the record and in the text box.
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{kProjectType, kElementName, kElementName, kArticleNumber}));
    EXPECT_EQ(std::u16string(palette->GetCriteria().Row(2).text.GetText()), u"ros");
    EXPECT_EQ(EditText(2), u"ros");
    EXPECT_EQ(EditText(3), u"A-1");
    EXPECT_EQ(Height(), height + 21);
    EXPECT_TRUE(Widget(P::CriterionWidgetId(3, 0))->IsVisible(true));

    // A copy of row 0 would be a second project type row, so a campaign row is started instead.
    // The rows below move down once more, which takes A-1 to row 4, and the height has now grown
    // by two rows of 21.
    palette->OnControlEvent(P::CriterionWidgetId(0, 9), 0);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{kProjectType, kCampaign, kElementName, kElementName, kArticleNumber}));
    EXPECT_EQ(EditText(4), u"A-1");
    EXPECT_EQ(Height(), height + 42);
}

TEST_F(PalElementBrowserRowsTest, RemovingARowMovesTheRowsBelowUpAndTheLimitsHold) {
    const int32_t height = Height();
    using namespace element_criteria;
    // Column 10 holds the remove button. The article number moves up from row 2 to row 1 together
    // with its text, the freed row 2 is hidden, and the palette shrinks by one row.
    palette->OnControlEvent(P::CriterionWidgetId(1, 10), 0);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{kProjectType, kArticleNumber}));
    EXPECT_EQ(EditText(1), u"A-1");
    EXPECT_EQ(Height(), height - 21);
    EXPECT_FALSE(Widget(P::CriterionWidgetId(2, 0))->IsVisible(true));
    // Row 0 keeps the project type; the last other row can go, one row stays.
    palette->OnControlEvent(P::CriterionWidgetId(0, 10), 0);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{kProjectType, kArticleNumber}));
    // Two project types keep row 0 on screen, so the last other row may go. The remove event sent
    // to row 0 afterwards finds one row in use and changes nothing.
    palette->OnControlEvent(P::CriterionWidgetId(1, 10), 0);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{kProjectType}));
    palette->OnControlEvent(P::CriterionWidgetId(0, 10), 0);
    EXPECT_EQ(palette->GetCriteria().GetRowsInUse(), 1);
    // At eight rows no row is added.
    for (int32_t i = 0; i < 9; ++i)
        palette->OnControlEvent(P::CriterionWidgetId(palette->GetCriteria().GetRowsInUse() - 1, 9), 0);
    // Nine presses are sent where seven take the grid from one row to eight, so the last two have
    // to be ignored.
    EXPECT_EQ(palette->GetCriteria().GetRowsInUse(), P::kRows);
}

TEST_F(PalElementBrowserRowsTest, TheRowsTextAndIgnoreCaseFollowItsControls) {
    IxControlManager &controls = palette->GetControlManager();
    auto *edit = static_cast<IxEdit *>(controls.FindControl(P::CriterionWidgetId(1, 7)));
    // The text box is changed first; the event then makes the palette copy its text into the row's
    // record.
    edit->SetText(ZTWString(u"tulip"));
    palette->OnControlEvent(P::CriterionWidgetId(1, 7), 0);
    EXPECT_EQ(std::u16string(palette->GetCriteria().Row(1).text.GetText()), u"tulip");
    auto *ignore = static_cast<IxImageButton *>(controls.FindControl(P::CriterionWidgetId(1, 8)));
    // The start value is read instead of assumed, so the checks hold whichever way a name row
    // starts. Two presses bring flag and picture back.
    const int32_t before = palette->GetCriteria().Row(1).ignoreCase;
    palette->OnControlEvent(P::CriterionWidgetId(1, 8), 0);
    EXPECT_EQ(palette->GetCriteria().Row(1).ignoreCase, before ? 0 : 1);
    EXPECT_EQ(ignore->GetValue(), before ? P::kIgnoreCaseOffIcon : P::kIgnoreCaseOnIcon);
    palette->OnControlEvent(P::CriterionWidgetId(1, 8), 0);
    EXPECT_EQ(palette->GetCriteria().Row(1).ignoreCase, before);
    EXPECT_EQ(ignore->GetValue(), before ? P::kIgnoreCaseOnIcon : P::kIgnoreCaseOffIcon);
}

TEST_F(PalElementBrowserRowsTest, ResettingTheCriteriaAtLogoutHidesThemAndTheZoneMovesBack) {
    const int32_t shownHeight = Height();
    using namespace element_criteria;
    // From the Reset button: the rows start over, the criteria stay shown.
    palette->ResetCriteria(0);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{kProjectType}));
    EXPECT_EQ(palette->AreCriteriaShown(), 1);
    // The height of three rows is kept although one is left in use: this form of the reset starts
    // the records over without resizing the palette.
    EXPECT_EQ(Height(), shownHeight);
    EXPECT_EQ(palette->GetCriteria().Row(1).text.GetLength(), 0);

    // Three rows are taken into use again so that the reset has something to undo. With 1 it also
    // hides the criteria, puts the closed picture on the switch and moves the result zone back up.
    palette->GetCriteria().SetRowsInUse(3);
    palette->ResetCriteria(1);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{kProjectType}));
    EXPECT_EQ(palette->AreCriteriaShown(), 0);
    EXPECT_EQ(static_cast<IxImageButton *>(
                  palette->GetControlManager().FindControl(view_pal_element_browser::kCriteriaSwitch))
                  ->GetValue(),
              P::kCriteriaClosedIcon);
    EXPECT_EQ(Top(palette->GetControlManager().FindControl(view_pal_element_browser::kGroupTree)),
              palette->GetResultTop());
    EXPECT_FALSE(Widget(P::CriterionWidgetId(1, 0))->IsVisible(true));

    // A single project type is implicit: two rows stay in use.
    ECriteriaData &type = palette->GetCriteria().Row(0);
    type.valueList.Clear();
    ASSERT_EQ(type.valueList.Add(ZTWString(u"Flyer"), 1), 0);
    // The one type hides row 0, so a second row has to stay in use or no criterion would be left
    // to fill in.
    palette->ResetCriteria(0);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{kProjectType, kCampaign}));
}

TEST_F(PalElementBrowserRowsTest, ARowShowsThePopupsOfItsKindInOrder) {
    using namespace element_criteria;
    // Column 0 is the kind popup, 1 and 3 are labels, 2 and 4 the first and second popup, 5 the
    // operator, 6 the value popup, 7 the text box, 8 the ignore-case button, 9 add and 10 remove.
    // A section takes its value from a list and shows 6; an element name is typed and shows 7 and
    // 8. The element field case leaves 6 to 8 unchecked.
    const struct {
        int32_t kind;
        std::vector<int32_t> shown, hidden;
    } cases[] = {
        {kSection, {0, 1, 2, 3, 5, 6, 9, 10}, {4, 7, 8}},
        {kElementField, {0, 1, 2, 4, 5, 9, 10}, {3}},
        {kFullText, {0, 2, 5, 7, 9, 10}, {1, 3, 4, 6}},
        {kElementName, {0, 5, 7, 8, 9, 10}, {1, 2, 3, 4, 6}},
    };
    for (const auto &c : cases) {
        ECriteriaData &row = palette->GetCriteria().Row(1);
        row.Reset(c.kind);
        // SetValueMode settles from the kind whether the value comes from a list or from the text
        // box. It has to run before the layout, which shows column 6 or column 7 accordingly.
        element_criteria_rows::SetValueMode(row);
        ASSERT_NE(palette->LayoutCriteriaRows(1, 1), 0);
        for (int32_t column : c.shown)
            EXPECT_TRUE(Widget(P::CriterionWidgetId(1, column))->IsVisible(true)) << c.kind << "/" << column;
        for (int32_t column : c.hidden)
            EXPECT_FALSE(Widget(P::CriterionWidgetId(1, column))->IsVisible(true)) << c.kind << "/" << column;
        // Left to right: kind, its popups, operator, value, the row's buttons.
        const Frame kind = FrameOf(palette->GetCriterionControl(1, 0));
        const Frame op = FrameOf(palette->GetCriterionControl(1, 5));
        const Frame value = FrameOf(palette->GetCriterionControl(1, 6));
        const Frame text = FrameOf(palette->GetCriterionControl(1, 7));
        const Frame add = FrameOf(palette->GetCriterionControl(1, 9));
        const Frame remove = FrameOf(palette->GetCriterionControl(1, 10));
        EXPECT_GT(op.left, kind.right) << c.kind;
        EXPECT_GT(value.left, op.right) << c.kind;
        // Value popup and text box share one place, the box a point lower. The cases above show
        // one or the other, so the rest of the row need not move when the value mode changes.
        EXPECT_EQ(text.left, value.left);
        EXPECT_EQ(text.top, value.top + 1);
        EXPECT_EQ(text.right - text.left, value.right - value.left);
        EXPECT_GT(add.left, value.right) << c.kind;
        EXPECT_EQ(remove.left, add.right + 4);
        EXPECT_EQ(kind.top, op.top);
    }
    // Ignore case decided by the central configuration: its button is not offered.
    palette->GetCriteria().SetIgnoreCaseMode(2);
    ASSERT_NE(palette->LayoutCriteriaRows(1, 1), 0);
    EXPECT_FALSE(Widget(P::CriterionWidgetId(1, 8))->IsVisible(true));
    // Rows beyond those in use stay hidden.
    ASSERT_NE(palette->LayoutCriteriaRows(4, 4), 0);
    for (int32_t column = 0; column < P::kColumns; ++column)
        EXPECT_FALSE(Widget(P::CriterionWidgetId(4, column))->IsVisible(true)) << column;
}

TEST_F(PalElementBrowserRowsTest, TheChosenOperatorIsTheEntryOfTheRowsOperatorList) {
    // With no word index the scope list, number 5, stays empty and full text counts as
    // unavailable.
    element_criteria_lists::FullTextIndexes none;
    ASSERT_EQ(palette->FillOperatorLists(none), 0);
    EXPECT_EQ(palette->GetOperatorList(5).GetCount(), 0);
    EXPECT_EQ(palette->IsFullTextAvailable(), 0);
    ECriteriaData &row = palette->GetCriteria().Row(1);
    auto *popup = static_cast<IxPopup *>(palette->GetCriterionControl(1, 5));
    // An index means something only together with the row's list number: index 2 is greater-than
    // in list 3 and contains in list 1. The palette has to look the choice up in the list the row
    // names.
    const struct {
        int32_t list, index, choice;
    } cases[] = {{3, 2, element_criteria::kGreaterThan},
                 {3, 4, element_criteria::kLessThan},
                 {4, 0, element_criteria::kEquals},
                 {1, 2, element_criteria::kContains}};
    for (const auto &c : cases) {
        row.operatorList = c.list;
        // Filling the popup chooses the entry as well; the event that follows makes the palette
        // read the index and store the operator it stands for.
        popup->SetItems(palette->GetOperatorList(c.list), c.index);
        palette->OnControlEvent(P::CriterionWidgetId(1, 5), 0);
        EXPECT_EQ(row.operatorChoice, c.choice) << c.list << "/" << c.index;
    }
    // An index beyond the list changes nothing.
    row.operatorList = 0;
    // The popup stands on entry 3 of list 3 while the row names list 0, where there is no such
    // entry. Contains is what the last case above left in the row.
    popup->SetItems(palette->GetOperatorList(3), 3);
    palette->OnControlEvent(P::CriterionWidgetId(1, 5), 0);
    EXPECT_EQ(row.operatorChoice, element_criteria::kContains);

    // With a word index the scopes come with "<All>" first; filled lists stay as they are.
    element_criteria_lists::FullTextIndexes elements;
    elements.elements = true;
    ASSERT_EQ(palette->FillOperatorLists(elements), 0);
    EXPECT_EQ(palette->IsFullTextAvailable(), 1);
    // Two entries: the scope for everything and the one for the elements, whose index was switched
    // on above.
    ASSERT_EQ(palette->GetOperatorList(5).GetCount(), 2);
    EXPECT_EQ(palette->GetOperatorList(5).GetKeyAt(0), element_criteria::kScopeAll);
    EXPECT_EQ(palette->GetOperatorList(3).GetCount(), 6);
}

// An element of the South variant (variant type 5) with a component whose template exists only
// for variant type 0, one hidden by its flag, one read automatically, one without template, one
// whose template is gone; a second element without components. In this copy only.
constexpr int32_t kElement = 13400001, kEmptyElement = 13400002, kVariant = 102;
// 13400012 is marked by its kombfls of 1 and 13400013 by its komspes of 2, and the load leaves
// both out. The komspes of 4 in 13400014 does not exclude a row, nor does a missing template, so
// three of the five rows are listed.
constexpr const char kDetailRows[] =
    "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komkypkeyi, kombfls,"
    " komspes) VALUES"
    " (13400011, 102, 13400001, 0, 'Offer', 1, 0, 2489, 0, 0),"
    " (13400012, 102, 13400001, 0, 'Hidden', 1, 0, 2489, 1, 0),"
    " (13400013, 102, 13400001, 0, 'Read automatically', 1, 0, 2489, 0, 2),"
    " (13400014, 102, 13400001, 0, 'Plain', 1, 0, 0, 0, 4),"
    " (13400015, 102, 13400001, 0, 'Lost template', 1, 0, 13400099, 0, 0);";

// Runs the palette over the demo database with the rows above added. SetUp constructs the palette
// without building it, so the loading of component details can be tested without controls; tests
// that need the panel or the result list call Build.
class PalElementBrowserDetailsTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql(kDetailRows);
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        ui.app.factory = &factory;
        palette = std::make_unique<PalElementBrowser>(ui.app);
    }
    void Build() {
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(set.GetFeatures().Add(ZTWString(u"Element search"), P::kFeatureId), 0);
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        panel = ui.host.Panel(P::kWindowId);
        ASSERT_NE(panel, nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(P::kWindowId);
    }
    void TearDown() override {
        // The palette has to go before the session it reads from is closed.
        palette.reset();
        DemoSession::TearDown();
    }
    // The array holds its rows by a base type, hence the cast to komData. The keys keep the order
    // in which the components were loaded.
    std::vector<int32_t> ComponentKeys() const {
        std::vector<int32_t> out;
        const ZTObjArr &rows = palette->GetComponentRows();
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            out.push_back(static_cast<const komData *>(rows.GetAt(i))->komkeyi);
        return out;
    }
    std::vector<std::pair<int32_t, std::u16string>> TemplateNames() const {
        std::vector<std::pair<int32_t, std::u16string>> out;
        const LBArray2 &names = palette->GetComponentTemplateNames();
        for (int32_t i = 0; i < names.GetCount(); ++i)
            out.emplace_back(names.GetKeyAt(i), names.GetTextAt(i)->GetText());
        return out;
    }
    std::vector<int32_t> Selected() const {
        ZTKeyArr keys;
        EXPECT_EQ(palette->CopySelectedComponentKeys(keys), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i));
        return out;
    }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{ElementBrowserViewResources()}};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    std::unique_ptr<PalElementBrowser> palette;
    IControlView *panel = nullptr;
};

TEST_F(PalElementBrowserDetailsTest, TheUsableComponentsAreLoadedWithTheirTemplatesAndTheFirstSelected) {
    palette->SetCurrentElement(proKeyObj(kElement, kVariant));
    // Choosing the element clears the flag and reads nothing yet; LoadComponentDetails does the
    // reading, so the two steps are checked apart.
    EXPECT_EQ(palette->AreComponentsLoaded(), 0);
    ASSERT_EQ(palette->LoadComponentDetails(), 0) << log.All();
    EXPECT_EQ(palette->AreComponentsLoaded(), 1);
    EXPECT_EQ(ComponentKeys(), (std::vector<int32_t>{13400011, 13400014, 13400015}));
    // The template of variant type 0 stands in for the variant's own; a lost one keeps its key.
    EXPECT_EQ(TemplateNames(),
              (std::vector<std::pair<int32_t, std::u16string>>{{2489, u"Offer box"}, {13400099, u""}}));
    // Loading selects the first usable component by itself. 13400014 is listed as a component but
    // gave no entry to the template names, because it has no template key.
    EXPECT_EQ(Selected(), (std::vector<int32_t>{13400011}));

    // Another element: the flag clears, the next load replaces everything.
    palette->SetCurrentElement(proKeyObj(kEmptyElement, kVariant));
    EXPECT_EQ(palette->AreComponentsLoaded(), 0);
    ASSERT_EQ(palette->LoadComponentDetails(), 0);
    // The flag says that the element has been read and not that it has components: it is 1 while
    // the lists are empty.
    EXPECT_EQ(palette->AreComponentsLoaded(), 1);
    EXPECT_TRUE(ComponentKeys().empty());
    EXPECT_TRUE(TemplateNames().empty());
    EXPECT_TRUE(Selected().empty());

    palette->SetCurrentElement(proKeyObj(kElement, kVariant));
    ASSERT_EQ(palette->LoadComponentDetails(), 0);
    // Clearing has to empty the rows, the template names and the selection together, so that no
    // selected key is left without its row.
    palette->ClearComponentDetails();
    EXPECT_TRUE(ComponentKeys().empty());
    EXPECT_TRUE(TemplateNames().empty());
    EXPECT_TRUE(Selected().empty());
}

// The last result row named so, -1 when none is.
int32_t RowNamed(EleListBoxData &list, const char16_t *name) {
    int32_t found = -1;
    for (int32_t r = 0; r < list.GetRowCount(); ++r)
        if (list.GetCellText(EleListBoxData::kName, list.GetRowKey(r)) == ZTWString(name))
            found = r;
    return found;
}

// Follows an element from the result list to its details and out again: the rows are handed to the
// palette, one is picked in the host's list, its components appear, the columns are moved and the
// logout empties both lists. The current element links these stages and is checked along the way.
TEST_F(PalElementBrowserDetailsTest, FoundElementsAreListedAndTheSelectedOneShowsItsComponentsUntilLogout) {
    ASSERT_NO_FATAL_FAILURE(Build());
    testsupport::SectionSettings settings;
    settings.values = {{u"ShowComponentList", u"1"}};
    palette->LoadSettings(settings);
    ZTObjArr rows;
    // The rows are loaded by key through the manager, so the list can be tested without a search.
    for (const auto &[element, variant] : {std::pair{2000, 100}, std::pair{2001, 100}}) {
        proData row;
        ASSERT_EQ(ClientProMgr(factory).LoadByKey(proKeyObj(element, variant), row), 0) << log.All();
        ASSERT_EQ(rows.Add(row), 0);
    }
    palette->SetCurrentElement(proKeyObj(kElement, kVariant));
    // Without a project type loaded every row stays; a new result has no current element.
    ASSERT_EQ(palette->SetResultElements(rows), 0) << log.All();
    // The result model exists once the controls do, so Build has to come before this.
    EleListBoxData *list = palette->GetResultListData();
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_EQ(palette->GetCurrentElement().prokeyi, 0);

    // The user picks the roses in the list.
    const int32_t roses = RowNamed(*list, u"Roses");
    ASSERT_GE(roses, 0);
    // The selection goes through the data provider of the host's list widget, the way a user's
    // click arrives, and not through the palette's model. The palette has to learn of it from the
    // host.
    InterfacePtr<IInListBoxDataProvider> provider(hostsim::ui::FindInTree(panel, view_pal_element_browser::kResultList),
                                                  IInListBoxDataProvider::kDefaultIID);
    ASSERT_TRUE(provider);
    provider->SelectRow(roses, 0, 1, 1);
    // Selecting sets the current element and, because the settings above show the component list,
    // loads its components in the same step.
    EXPECT_EQ(palette->GetCurrentElement().prokeyi, 2001);
    EXPECT_EQ(palette->GetCurrentElement().prokavkeyi, 100);
    EXPECT_EQ(palette->AreComponentsLoaded(), 1);
    const ZTObjArr &components = palette->GetComponentRows();
    ASSERT_GT(components.GetCount(), 0);
    bool text = false;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *row = static_cast<const komData *>(components.GetAt(i));
        // The rows must belong to the selected element. The component 3001 is looked for by key,
        // so neither its position nor the number of components matters.
        EXPECT_EQ(row->komprokeyi, 2001);
        text = text || row->komkeyi == 3001;
    }
    EXPECT_TRUE(text);
    EXPECT_EQ(palette->GetComponentListData()->GetRowCount(), components.GetCount());
    // The first component is selected: its assets can go to the light table.
    IxControlManager &controls = palette->GetControlManager();
    EXPECT_EQ(controls.FindControl(view_pal_element_browser::kComponentLightTable)->IsEnabled(), 1);

    // The name column moved to the front orders the list by name.
    const int32_t namePosition = list->GetColumnPosition(EleListBoxData::kName);
    // At position 0 the move below would change nothing, and the order by name would prove
    // nothing.
    ASSERT_GT(namePosition, 0);
    ASSERT_EQ(list->MoveColumn(namePosition, 0), 0);
    palette->OnControlEvent(view_pal_element_browser::kResultList, P::kColumnsMoved);
    // The sort column follows the column in front: with the name moved to position 0, Roses comes
    // before Tulips.
    EXPECT_EQ(list->GetColumnIdAt(list->GetSortColumn()), EleListBoxData::kName);
    EXPECT_EQ(list->GetCellText(EleListBoxData::kName, list->GetRowKey(0)), ZTWString(u"Roses"));
    EXPECT_EQ(list->GetCellText(EleListBoxData::kName, list->GetRowKey(1)), ZTWString(u"Tulips"));
    // Moving columns selects nothing.
    EXPECT_EQ(palette->GetCurrentElement().prokeyi, 2001);

    // No user logged in any more: the list and the details are emptied.
    palette->ClearAfterLogout();
    // This fixture does not set the app's login flag, so ClearAfterLogout empties the lists. With
    // the flag set the same call keeps the result rows and refreshes the buttons, as the button
    // test further down shows.
    EXPECT_EQ(list->GetRowCount(), 0);
    EXPECT_EQ(palette->GetCurrentElement().prokeyi, 0);
    EXPECT_EQ(palette->GetComponentRows().GetCount(), 0);
    EXPECT_EQ(palette->GetComponentListData()->GetRowCount(), 0);
    EXPECT_EQ(controls.FindControl(view_pal_element_browser::kComponentLightTable)->IsEnabled(), 0);
    EXPECT_EQ(controls.FindControl(view_pal_element_browser::kLightTable)->IsEnabled(), 0);
}

// Read by the lambda in WithModules, which captures nothing and so needs a variable at namespace
// scope. It is null until a fixture sets it and is set back to null before the manager it points
// to is destroyed.
IxModuleManager *g_modules = nullptr;
// The host's session data with the test's module manager.
IxSessionData WithModules() {
    // A copy of the data in the slot with one member replaced, so the rest of the session stays as
    // the host gave it.
    IxSessionData data = IxSessionDataSlot.Get();
    data.moduleManager = [] { return g_modules; };
    return data;
}

// The administrator with his rights and the element module registered, the flyers the current
// project type of the palette's catalogue context, the demo texts for the alerts.
class PalElementBrowserFindTest : public PalElementBrowserDetailsTest {
protected:
    void SetUp() override {
        // Calls the demo session's set-up directly and passes over the one in between, which would
        // add the component rows and log in the editor. Seed has to run before the login here, so
        // that its rows are in place when the catalogue is read.
        demosession::DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        Seed();
        // The texts are loaded and installed before an alert can be raised, because the tests
        // compare alerts with the wording from them.
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTSetApplicationTextHandler(&texts);
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "ADMIN", "Admin-Pass1"), 0) << log.All();
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"ADMIN"))), 0) << log.All();
        ui.app.factory = &factory;
        ui.app.SetLoggedIn(1);
        // From here on the session's module manager is found. The element module registered in it
        // is where the palette leaves the size of a drag, which the drag test reads back.
        g_modules = &modules;
        modules.Add(&module);
        module.SetApp(&ui.app);
        ASSERT_EQ(module.ReadConfiguration(), 0);
        palette = std::make_unique<PalElementBrowser>(ui.app);
        ASSERT_NO_FATAL_FAILURE(Build());
        ASSERT_EQ(palette->GetCatalog()->Init(), 0) << log.All();
        // Project type 1 is made current by hand, and the same type is entered in row 0 as the
        // single choice. A search then has its project type although InitCriteria has not run.
        palette->GetCatalog()->SelectCatalogType(1);
        ASSERT_EQ(palette->GetCatalog()->GetCatalogTypeKey(), 1);
        ECriteriaData &type = palette->GetCriteria().Row(0);
        type.valueKey = 1;
        ASSERT_EQ(type.valueList.Add(ZTWString(u"Flowers"), 1), 0);
        // As the module does after the login.
        palette->UpdateButtonStates();
        // Alerts are collected in one shared list, so whatever the set-up or an earlier test left
        // is dropped before this test looks at it.
        uitesthooks::Alerts().clear();
    }
    void TearDown() override {
        // Taken down in the order of use: first the palette, then the module, the manager's
        // pointer and the texts. The base's TearDown resets the palette once more, which does
        // nothing to an empty pointer, and then closes the session.
        palette.reset();
        modules.Remove(&module);
        module.SetApp(nullptr);
        g_modules = nullptr;
        ZTSetApplicationTextHandler(nullptr);
        PalElementBrowserDetailsTest::TearDown();
    }
    // Rows the demo database lacks, added before the login.
    virtual void Seed() {}
    // Row 1 of the criteria asks for element names containing text, as the user sets it up.
    ECriteriaData &NameContains(const char16_t *text) {
        // Hands back a reference into the criteria, so a test can change the text later and search
        // again. ignoreCase is 1 because the tests type ros in lower case and expect the Roses.
        element_criteria::ElementCriteria &criteria = palette->GetCriteria();
        criteria.SetRowsInUse(2);
        ECriteriaData &name = criteria.Row(1);
        name.Reset(element_criteria::kElementName);
        name.operatorChoice = element_criteria::kContains;
        name.text = ZTWString(text);
        name.ignoreCase = 1;
        return name;
    }
    std::vector<std::pair<int32_t, int32_t>> Listed() {
        std::vector<std::pair<int32_t, int32_t>> out;
        ZTObjPtrArr rows;
        LBArray2 names;
        EXPECT_EQ(palette->GetResultListData()->GetLoadedElements(rows, names), 0);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto *row = static_cast<const proData *>(rows.GetAt(i));
            out.emplace_back(row->prokeyi, row->prokavkeyi);
        }
        // Sorted by key and variant, so the expectations do not depend on the column the list is
        // ordered by.
        std::sort(out.begin(), out.end());
        return out;
    }

    AppTxtHand texts;
    ModElement module;
    IxModuleManager modules;
    // The slot is filled while the fixture is constructed, when g_modules is still null. That
    // works because the lambda reads the pointer at the time of the call.
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, WithModules()};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    testsupport::ScopedSlot<ElementSearchServices> withRights{ElementSearchServicesSlot,
                                                              SearchIndexElementSearchServices()};
};

// Three searches on one palette: one that finds, one with an invalid row and one without matches.
// The list from the first has to survive the other two, so a result gives way only to a new one.
TEST_F(PalElementBrowserFindTest, FindListsTheElementsOfTheCriteriaAndKeepsThemWhenNothingIsSearched) {
    element_criteria::ElementCriteria &criteria = palette->GetCriteria();
    // The text matches element 2001 in the variants 100 and 101; the variants of an element are
    // listed as rows of their own.
    ECriteriaData &name = NameContains(u"ros");
    // As the user presses "Find".
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_element_browser::kFind)) << log.All();
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
    EXPECT_EQ(Listed(), (std::vector<std::pair<int32_t, int32_t>>{{2001, 100}, {2001, 101}}));
    EXPECT_EQ(palette->GetCurrentElement().prokeyi, 0);

    // A working page that is no number: told once, the list stays.
    criteria.SetRowsInUse(3);
    // Reset starts the row over for its new kind, so operator and text have to be set after it.
    criteria.Row(2).Reset(element_criteria::kWorkingPage);
    criteria.Row(2).operatorChoice = element_criteria::kEquals;
    criteria.Row(2).text = ZTWString(u"1a");
    palette->OnControlEvent(view_pal_element_browser::kFind, 0);
    EXPECT_EQ(uitesthooks::Alerts(), (std::vector<std::string>{"Invalid search criterium."}));
    EXPECT_EQ(Listed(), (std::vector<std::pair<int32_t, int32_t>>{{2001, 100}, {2001, 101}}));

    // Nothing found: told, the list stays.
    uitesthooks::Alerts().clear();
    // Going back to two rows leaves the working page out of the next search without clearing its
    // record.
    criteria.SetRowsInUse(2);
    name.text = ZTWString(u"no such element");
    palette->OnControlEvent(view_pal_element_browser::kFind, 0);
    EXPECT_EQ(uitesthooks::Alerts(),
              (std::vector<std::string>{"No elements matching the entered search criteria were found."}));
    EXPECT_EQ(Listed(), (std::vector<std::pair<int32_t, int32_t>>{{2001, 100}, {2001, 101}}));
}

// The controls of the palette by widget id, enabled or not.
std::vector<std::pair<int32_t, int32_t>> EnabledOf(PalElementBrowser &palette, const std::vector<int32_t> &ids) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t id : ids) {
        IxControl *control = palette.GetControlManager().FindControl(id);
        // -1 marks a control that is not there, so it cannot be mistaken for a disabled one.
        out.emplace_back(id, control ? control->IsEnabled() : -1);
    }
    return out;
}

// Walks one palette through login, search, selection and logout and compares the same 17 buttons
// at the main stages. The flag rows build on each other, so a stage cannot be moved without
// changing the expectations after it.
TEST_F(PalElementBrowserFindTest, TheButtonsFollowTheLoginTheResultsAndTheSelection) {
    const std::vector<int32_t> ids{view_pal_element_browser::kEditElement,   view_pal_element_browser::kFind,
                                   view_pal_element_browser::kLightTable,    view_pal_element_browser::kSelectAll,
                                   view_pal_element_browser::kCopyElements,  view_pal_element_browser::kProjectElements,
                                   view_pal_element_browser::kElementLink,   view_pal_element_browser::kCriteriaSwitch,
                                   view_pal_element_browser::kPrevious,      view_pal_element_browser::kNext,
                                   view_pal_element_browser::kSave,          view_pal_element_browser::kDelete,
                                   view_pal_element_browser::kReset,         view_pal_element_browser::kSearchName,
                                   view_pal_element_browser::kSavedSearches, view_pal_element_browser::kListSwitch,
                                   view_pal_element_browser::kThumbSwitch};
    using Row = std::vector<std::pair<int32_t, int32_t>>;
    // Pairs flags with ids by position, so a call must bring exactly 17 flags. Their order is
    // edit, find, light table, select all, copy, project, link, criteria switch, previous, next,
    // save, delete, reset, search name, saved searches, list switch and thumbnail switch.
    auto expect = [&](std::initializer_list<int32_t> flags) {
        Row out;
        auto flag = flags.begin();
        for (int32_t id : ids)
            out.emplace_back(id, *flag++);
        return out;
    };
    // Logged in, nothing found yet, no front document, no history, no name typed.
    EXPECT_EQ(EnabledOf(*palette, ids), expect({0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 1}));

    NameContains(u"ros");
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_element_browser::kFind)) << log.All();
    ASSERT_EQ(Listed().size(), 2u);
    // Found, nothing selected: only "Select all" is added.
    EXPECT_EQ(EnabledOf(*palette, ids), expect({0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 1}));

    InterfacePtr<IInListBoxDataProvider> provider(hostsim::ui::FindInTree(panel, view_pal_element_browser::kResultList),
                                                  IInListBoxDataProvider::kDefaultIID);
    ASSERT_TRUE(provider);
    provider->SelectRow(0, 0, 1, 1);
    // One element selected: edit and the light table; copying needs a front document.
    EXPECT_EQ(EnabledOf(*palette, ids), expect({1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 1}));
    // The second SelectRow adds to the selection. Edit goes off because it needs exactly one
    // element, while the light table takes several.
    provider->SelectRow(1, 0, 1, 1);
    EXPECT_EQ(palette->GetResultListData()->GetRowCount(), 2);
    EXPECT_EQ(EnabledOf(*palette, {view_pal_element_browser::kEditElement, view_pal_element_browser::kLightTable}),
              (Row{{view_pal_element_browser::kEditElement, 0}, {view_pal_element_browser::kLightTable, 1}}));
    // "Select all" selects both rows: no single element to edit, no current element.
    provider->ClearSelection(1);
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_element_browser::kSelectAll));
    ZTObjPtrArr selected;
    ASSERT_EQ(palette->GetResultListData()->GetSelectedElements(selected), 0);
    EXPECT_EQ(selected.GetCount(), 2);
    EXPECT_EQ(palette->GetCurrentElement().prokeyi, 0);
    // The keys the components module reads: both rows, in selection order.
    ZTObjArr keys;
    ASSERT_EQ(palette->GetSelectedElementKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const auto *row = static_cast<const proData *>(selected.GetAt(i));
        const auto *key = static_cast<const proKeyObj *>(keys.GetAt(i));
        EXPECT_EQ(std::make_pair(key->prokeyi, key->prokavkeyi), std::make_pair(row->prokeyi, row->prokavkeyi)) << i;
    }

    // Logged out with the selection kept: the light table and the switches only.
    ui.app.SetLoggedIn(0);
    palette->UpdateButtonStates();
    EXPECT_EQ(EnabledOf(*palette, ids), expect({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}));
    // Logged in again, the module's clearing keeps the list and refreshes the buttons only.
    ui.app.SetLoggedIn(1);
    palette->ClearAfterLogout();
    EXPECT_EQ(palette->GetResultListData()->GetRowCount(), 2);
    // Both rows are still selected after the new login: the light table and select all are on, and
    // edit stays off because there are two.
    EXPECT_EQ(EnabledOf(*palette, ids), expect({0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 1}));
}

TEST_F(PalElementBrowserFindTest, TheRowButtonsFollowTheRowsInUseAndTheProjectTypes) {
    // At eight rows no row can be added. With two types the rows from 1 up to the last in use can
    // be removed. A single type hides row 0, so row 1 is the first the user sees and has to stay:
    // three rows in use then leave a remove button for row 2 alone.
    const struct {
        int32_t rows, types;
        int32_t add;
        std::vector<int32_t> remove;
    } cases[] = {
        {8, 1, 0, {0, 0, 1, 1, 1, 1, 1, 1}}, {8, 2, 0, {0, 1, 1, 1, 1, 1, 1, 1}}, {1, 2, 1, {0, 0, 0, 0, 0, 0, 0, 0}},
        {2, 2, 1, {0, 1, 0, 0, 0, 0, 0, 0}}, {2, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0}}, {3, 1, 1, {0, 0, 1, 0, 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        ECriteriaData &type = palette->GetCriteria().Row(0);
        type.valueList.Clear();
        for (int32_t t = 1; t <= c.types; ++t)
            ASSERT_EQ(type.valueList.Add(ZTWString(u"Type"), t), 0);
        palette->GetCriteria().SetRowsInUse(c.rows);
        palette->UpdateButtonStates();
        std::vector<int32_t> remove;
        for (int32_t row = 0; row < P::kRows; ++row) {
            // The add button has the same state in the eight rows, used or not, since the limit
            // concerns the grid as a whole.
            EXPECT_EQ(palette->GetCriterionControl(row, 9)->IsEnabled(), c.add) << c.rows << "/" << row;
            remove.push_back(palette->GetCriterionControl(row, 10)->IsEnabled());
        }
        EXPECT_EQ(remove, c.remove) << c.rows << " rows, " << c.types << " types";
    }
}

// What the palette writes for a drag of a control: the payload's kind and keys; kind 0 when it
// writes nothing.
struct Dragged {
    int32_t kind = 0;
    std::vector<std::pair<int32_t, int32_t>> keys;
};
Dragged DragOf(PalElementBrowser &palette, int32_t control) {
    ZTBuffer buffer;
    IxStorageWriter writer(&buffer);
    palette.FillDragData(control, writer);
    Dragged out;
    // A drag the palette declines leaves the buffer empty, and an empty buffer has no type to
    // read.
    if (buffer.GetSize() == 0)
        return out;
    IxStorageReader reader(&buffer);
    out.kind = reader.GetType();
    // The kind is read from the buffer first and the message made for it, so one function serves
    // element and component payloads. The keys then tell by their class which of the two they are.
    DataSetArrMessage payload(out.kind);
    EXPECT_EQ(reader.Read(payload), 0);
    for (int32_t i = 0; i < payload.m_keys.GetCount(); ++i) {
        if (const auto *element = dynamic_cast<const proKeyObj *>(payload.m_keys.GetAt(i)))
            out.keys.emplace_back(element->prokeyi, element->prokavkeyi);
        else if (const auto *component = dynamic_cast<const komKeyObj *>(payload.m_keys.GetAt(i)))
            out.keys.emplace_back(component->komkeyi, component->komkavkeyi);
    }
    return out;
}

// Without a database document in front nothing is dragged. The payload of one selected element
// is that element with a 50-point size left in the element module; several elements give none.
// The components go in the order loaded, as a copy text (15) when the first selected one is a
// text of kind 1 without link, else as components (14), the size the union of their layouts.
TEST_F(PalElementBrowserFindTest, DragsCarryOneElementOrTheSelectedComponentsAsTheirKindAsks) {
    NameContains(u"ros");
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_element_browser::kFind)) << log.All();
    ASSERT_EQ(Listed().size(), 2u) << ::testing::PrintToString(uitesthooks::Alerts());
    // With the component list shown, selecting an element loads its components, which the second
    // half of this test drags.
    ASSERT_EQ(palette->ToggleComponentList(), 0);
    InterfacePtr<IInListBoxDataProvider> provider(hostsim::ui::FindInTree(panel, view_pal_element_browser::kResultList),
                                                  IInListBoxDataProvider::kDefaultIID);
    ASSERT_TRUE(provider);
    // The roses of the base variant, whose text the north has not.
    EleListBoxData *list = palette->GetResultListData();
    const int32_t roses = RowNamed(*list, u"Roses");
    ASSERT_GE(roses, 0);
    provider->SelectRow(roses, 0, 1, 1);
    const proKeyObj rose = palette->GetCurrentElement();
    ASSERT_EQ(rose.prokeyi, 2001);
    ASSERT_EQ(rose.prokavkeyi, 100);
    // CanStartDrag asks for a database document in front, and there is none. FillDragData writes
    // its payload all the same, which is how the payloads below are checked without a document.
    for (int32_t control : {view_pal_element_browser::kResultList, view_pal_element_browser::kGroupTree,
                            view_pal_element_browser::kComponentList, view_pal_element_browser::kThumbnails})
        EXPECT_EQ(palette->CanStartDrag(control), 0) << control;

    Dragged element = DragOf(*palette, view_pal_element_browser::kResultList);
    EXPECT_EQ(element.kind, 23);
    EXPECT_EQ(element.keys, (std::vector<std::pair<int32_t, int32_t>>{{2001, rose.prokavkeyi}}));
    ZTRealRect bounds;
    ASSERT_EQ(module.GetDragBounds(bounds), 0);
    EXPECT_EQ(bounds.Width(), 50.0);
    EXPECT_EQ(bounds.Height(), 50.0);
    EXPECT_EQ(DragOf(*palette, view_pal_element_browser::kGroupTree).kind, 23);
    EXPECT_EQ(DragOf(*palette, view_pal_element_browser::kCriteriaSwitch).kind, 0);
    // Two rows are listed, so 1 - roses is the other one. Selecting it adds it to the selection,
    // and a payload for two elements is declined.
    provider->SelectRow(1 - roses, 0, 1, 1);
    EXPECT_EQ(DragOf(*palette, view_pal_element_browser::kResultList).kind, 0) << "two elements";
    provider->ClearSelection(1);
    provider->SelectRow(roses, 0, 1, 1);
    ASSERT_EQ(palette->GetCurrentElement().prokavkeyi, 100);

    // 3002 alone goes as a copy text, kind 15; 3001 alone and the pair with 3003 go as components,
    // kind 14. An empty selection writes nothing, which DragOf reports as kind 0.
    const struct {
        std::vector<int32_t> selected;
        int32_t kind;
        std::vector<int32_t> keys;
    } cases[] = {
        {{3001}, 14, {3001}},
        {{3002}, 15, {3002}},
        {{3001, 3003}, 14, {3001, 3003}},
        {{}, 0, {}},
    };
    for (const auto &c : cases) {
        ZTKeyArr keys;
        for (int32_t key : c.selected)
            ASSERT_EQ(keys.Add(key), 0);
        // The keys are selected on the model; the list's control event then makes the palette take
        // up the new selection before the drag is asked for.
        palette->GetComponentListData()->SelectKeys(keys);
        palette->OnControlEvent(view_pal_element_browser::kComponentList, 0);
        const Dragged components = DragOf(*palette, view_pal_element_browser::kComponentList);
        EXPECT_EQ(components.kind, c.kind) << c.selected.size();
        std::vector<int32_t> got;
        for (const auto &key : components.keys)
            got.push_back(key.first);
        EXPECT_EQ(got, c.keys);
    }
    // Stored layouts of one frame each for the text and the headline, read as the host's layout
    // objects read them: one alone gives its frame, both their union; the price tag, which has
    // none and comes first in the list, is the error and leaves the union starting at the origin.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    for (const auto &[component, frame] :
         {std::pair{3001, ZTRealRect(10, 20, 70, 60)}, std::pair{3003, ZTRealRect(50, 40, 130, 90)}}) {
        IxLayObj stored;
        ASSERT_NE(stored.GetImpl(), nullptr);
        // The cast holds because the family put into the slot above makes IxLayObjInImpl the
        // implementation behind an IxLayObj.
        ASSERT_EQ(static_cast<IxLayObjInImpl *>(stored.GetImpl())
                      ->pageItems.AddCopy(pageitemfixtures::Frame(1, frame.left, frame.top, frame.right, frame.bottom)),
                  0);
        ZTBinary bytes;
        ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*stored.GetData(), bytes), 0);
        // The layout's bytes go into the statement as a hexadecimal literal, the high four bits of
        // a byte first: 79 becomes 4F.
        std::string hex;
        for (uint32_t b = 0; b < bytes.GetSize(); ++b) {
            static const char digits[] = "0123456789ABCDEF";
            hex += digits[bytes.GetData()[b] >> 4];
            hex += digits[bytes.GetData()[b] & 15];
        }
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" + std::to_string(component) +
            ", 2, 100, X'" + hex + "')");
    }
    // The union takes the least left and top and the greatest right and bottom: (10, 20, 70, 60)
    // with (50, 40, 130, 90) gives (10, 20, 130, 90). The pair with 3002 returns the not-found
    // code and still leaves a size, one that begins at 0, 0.
    const struct {
        std::vector<int32_t> selected;
        int32_t rc;
        ZTRealRect bounds;
    } sizes[] = {
        {{3001}, 0, ZTRealRect(10, 20, 70, 60)},
        {{3001, 3003}, 0, ZTRealRect(10, 20, 130, 90)},
        {{3001, 3002}, VESKNGERR_BLO_NOTFOUND, ZTRealRect(0, 0, 70, 60)},
    };
    for (const auto &c : sizes) {
        ZTKeyArr keys;
        for (int32_t key : c.selected)
            ASSERT_EQ(keys.Add(key), 0);
        palette->GetComponentListData()->SelectKeys(keys);
        palette->OnControlEvent(view_pal_element_browser::kComponentList, 0);
        EXPECT_EQ(palette->SetComponentDragBounds(), c.rc) << c.selected.size();
        EXPECT_EQ(module.GetDragBounds(bounds), 0);
        // The edges have been through a stored layout and back, so they are compared with a small
        // tolerance instead of exactly.
        EXPECT_NEAR(bounds.left, c.bounds.left, 1e-6) << c.selected.size();
        EXPECT_NEAR(bounds.top, c.bounds.top, 1e-6) << c.selected.size();
        EXPECT_NEAR(bounds.right, c.bounds.right, 1e-6) << c.selected.size();
        EXPECT_NEAR(bounds.bottom, c.bounds.bottom, 1e-6) << c.selected.size();
    }
}

// 1001 elements answer the criteria in this copy: the first 1000 are listed and the user is told
// of the limit.
TEST_F(PalElementBrowserFindTest, MoreThanAThousandFoundListsAThousandAndTellsTheLimit) {
    // The recursive query counts i from 1 to 1001 and makes the elements 13410001 to 13411001,
    // named Lily 1 to Lily 1001, which is one more than the limit.
    Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1001) INSERT INTO pro (prokeyi, "
        "prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) SELECT 13410000 + "
        "i, "
        "100, 10, 'Lily ' || i, 3, 3, 1, 0, 0, 0 FROM n");
    NameContains(u"Lily");
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_element_browser::kFind)) << log.All();
    EXPECT_EQ(Listed().size(), 1000u);
    EXPECT_EQ(uitesthooks::Alerts(),
              std::vector<std::string>{"The maximum number of elements (1000) has been exceeded by search."});
}

// The temporary documents' module as the palette asks it: the components it was asked to open.
class OpeningTempDocs : public IxModule, public testsupport::TempDocUIModuleDouble {
public:
    OpeningTempDocs() : IxModule(IModTempDocUI::kModuleId) {}
    // Notes key and variant of the element and of the component before answering, so a call is on
    // record whatever code it returns.
    int32_t OpenComponent(const proKeyObj &element, const komKeyObj &component) override {
        opened.push_back({element.prokeyi, element.prokavkeyi, component.komkeyi, component.komkavkeyi});
        return answer;
    }
    std::vector<std::vector<int32_t>> opened;
    int32_t answer = 0;
};

// "Edit component in temporary document" opens exactly one selected component of the current
// element and hands its code back; two selected or none open nothing, nor does a palette
// without the module.
TEST_F(PalElementBrowserFindTest, OneSelectedComponentOpensInATemporaryDocument) {
    NameContains(u"Roses");
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_element_browser::kFind)) << log.All();
    ASSERT_EQ(palette->ToggleComponentList(), 0);
    InterfacePtr<IInListBoxDataProvider> provider(hostsim::ui::FindInTree(panel, view_pal_element_browser::kResultList),
                                                  IInListBoxDataProvider::kDefaultIID);
    ASSERT_TRUE(provider);
    EleListBoxData *list = palette->GetResultListData();
    const int32_t roses = RowNamed(*list, u"Roses");
    ASSERT_GE(roses, 0);
    provider->SelectRow(roses, 0, 1, 1);
    ASSERT_EQ(palette->GetCurrentElement().prokavkeyi, 100);

    // Replaces the selection on the model and sends the list's event, so the palette works with
    // the new selection on the next call.
    const auto select = [&](std::initializer_list<int32_t> components) {
        ZTKeyArr keys;
        for (int32_t key : components)
            EXPECT_EQ(keys.Add(key), 0);
        palette->GetComponentListData()->SelectKeys(keys);
        palette->OnControlEvent(view_pal_element_browser::kComponentList, 0);
    };
    select({3001});
    // Without the module the call answers 0. The double is registered after it, so its record
    // starts with the next call.
    EXPECT_EQ(palette->EditComponentInTempDoc(), 0) << "no module";
    OpeningTempDocs tempDocs;
    modules.Add(&tempDocs);
    EXPECT_EQ(palette->EditComponentInTempDoc(), 0);
    // The module's code has to come back to the caller unchanged, and the component counts as
    // asked for all the same.
    tempDocs.answer = 0x70019;
    select({3002});
    EXPECT_EQ(palette->EditComponentInTempDoc(), 0x70019);
    tempDocs.answer = 0;
    select({3001, 3003});
    EXPECT_EQ(palette->EditComponentInTempDoc(), 0);
    select({});
    EXPECT_EQ(palette->EditComponentInTempDoc(), 0);
    modules.Remove(&tempDocs);
    // Five calls leave two entries: the one without the module and those with two or no components
    // opened nothing. The fourth number is the component's own variant, 0 for 3002, and not that
    // of the element.
    EXPECT_EQ(tempDocs.opened, (std::vector<std::vector<int32_t>>{{2001, 100, 3001, 100}, {2001, 100, 3002, 0}}));
}

// "Place components" without the components module does nothing and shows nothing, as every
// other action without its module; it once reported "Insufficient RAM.".
TEST_F(PalElementBrowserFindTest, PlacingComponentsWithoutTheComponentsModuleDoesNothing) {
    NameContains(u"Roses");
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_element_browser::kFind)) << log.All();
    ASSERT_EQ(palette->ToggleComponentList(), 0);
    InterfacePtr<IInListBoxDataProvider> provider(hostsim::ui::FindInTree(panel, view_pal_element_browser::kResultList),
                                                  IInListBoxDataProvider::kDefaultIID);
    ASSERT_TRUE(provider);
    const int32_t roses = RowNamed(*palette->GetResultListData(), u"Roses");
    ASSERT_GE(roses, 0);
    provider->SelectRow(roses, 0, 1, 1);
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(3001), 0);
    palette->GetComponentListData()->SelectKeys(keys);
    palette->OnControlEvent(view_pal_element_browser::kComponentList, 0);
    ZTObjArr selected;
    ASSERT_EQ(palette->GetSelectedComponentKeys(selected), 0);
    ASSERT_EQ(selected.GetCount(), 1);
    uitesthooks::Alerts().clear();
    // Placing is tried by a direct call with the collected keys and then by the button, so the
    // button's own handling is covered as well.
    EXPECT_EQ(palette->PlaceSelectedComponents(selected), 0);
    palette->OnControlEvent(view_pal_element_browser::kPlaceComponents, 0);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// The pictures module as the asset export reaches it: the keys and list mode it was handed.
class ExportingPictures : public IxModule, public testsupport::PictUIModuleDouble {
public:
    ExportingPictures() : IxModule(1010) {}
    int32_t ExportImages(const ZTKeyArr &keys, int32_t listMode) override {
        // The first number is the list mode and the keys follow: 0, 14900812 is mode 0 with one
        // image, and a lone 0 is a call with an empty key list.
        std::vector<int32_t> got{listMode};
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            got.push_back(keys.GetAt(i));
        exported.push_back(got);
        return answer;
    }
    std::vector<std::vector<int32_t>> exported;
    int32_t answer = 0;
};

// "Export assets of elements": the dialog's choice decides the assets, which go to the pictures
// module in list mode 0 (Cancel sends none); the log is made afresh under the local application
// folder with CR LF line ends; the user is told of a cancel, of logged problems and of nothing
// found, and of nothing else.
TEST_F(PalElementBrowserFindTest, ExportedAssetsFollowTheDialogAndTheLogIsNamedWhenItHoldsProblems) {
    testsupport::TempFolder home{"vesk-asset-export"};
    ASSERT_TRUE(home.Ok());
    // The log lies under the local application folder, which this variable moves into the
    // temporary folder, so the test stays away from the files of whoever runs it.
    testsupport::ScopedEnv dataHome("XDG_DATA_HOME", home.Path());
    ConfigW ini((home.Path() + "/ZI6.ini").c_str());
    UiIniConfig settings(ini);
    // The settings hook is pointed at an INI file in the temporary folder, so the dialog does not
    // start from settings found on the machine.
    uitesthooks::SettingsInUse() = &settings;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, ElementDialogViewResources());
    ExportingPictures pictures;
    modules.Add(&pictures);
    // A failed ASSERT returns from the middle of the test. This guard is declared after the module
    // and the settings, so it is destroyed before them and takes both out of the shared places in
    // time.
    struct Unregister {
        IxModuleManager &modules;
        IxModule *module;
        ~Unregister() {
            modules.Remove(module);
            uitesthooks::SettingsInUse() = nullptr;
        }
    } unregister{modules, &pictures};
    const std::string logPath = home.Path() + "/zentavia/CS/AssetExport.log";
    ZTWPath shownLog;
    // The expected alert is built from the path as the palette gives it, while logPath above is
    // where the file must lie on disk.
    ASSERT_EQ(PalElementBrowser::GetAssetExportLogPath(shownLog), 0);
    const std::u16string readTheLog =
        u"Please read the (error) messages in " + std::u16string(shownLog.GetPathText(3).GetText()) + u".";
    const std::string readTheLogText = testsupport::Narrow(ZTWString(readTheLog.c_str()));

    struct Case {
        const char *name;
        std::vector<int32_t> elements;
        std::vector<WidgetID> clicks; // then OK; none at all: Cancel
        int32_t answer;
        const char *sql;
        std::vector<std::vector<int32_t>> exported;
        std::vector<std::string> alerts;
        size_t logLines;
    };
    // A cancelled dialog leads to no export call, an element without assets to a call without keys
    // and a message. Three elements together yield the key 14900812, handed over once. The last
    // case renames a column so that reading the formats fails; nothing renames it back, so it has
    // to stay last.
    const Case cases[] = {
        {"cancelled dialog", {14900601}, {}, 0, nullptr, {}, {}, 0},
        {"assigned assets",
         {14900601, 14900602, 14900603},
         {view_export_ele_images::kAssetAssignments},
         0,
         nullptr,
         {{0, 14900812}},
         {},
         0},
        {"cancelled in the pictures module",
         {14900601, 14900602, 14900603},
         {},
         0x70001,
         nullptr,
         {{0, 14900812}},
         {readTheLogText},
         0},
        {"an element without assets", {2001}, {}, 0, nullptr, {{0}}, {"No assets found"}, 0},
        {"unreadable formats",
         {14900601, 14900602, 14900603},
         {view_export_ele_images::kJPEG},
         0,
         "ALTER TABLE bld RENAME COLUMN bldftyc TO bldftyc_gone",
         {{0}},
         {readTheLogText},
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.sql)
            Sql(c.sql);
        ZTObjArr keys;
        // Element 2001 is taken in variant 100 and the others in 14900001; a key consists of both
        // numbers.
        for (int32_t element : c.elements)
            ASSERT_EQ(keys.Add(proKeyObj(element, element == 2001 ? 100 : 14900001)), 0);
        // The list is filled and selected through the model, because the export works on the
        // selected elements and needs no search before it.
        ASSERT_EQ(palette->GetResultListData()->SetElements(keys), 0) << log.All();
        ASSERT_EQ(palette->GetResultListData()->SelectElements(keys), 0);
        pictures.exported.clear();
        pictures.answer = c.answer;
        uitesthooks::Alerts().clear();
        const bool cancel = std::string(c.name) == "cancelled dialog";
        // The step is set up before the export is started: the dialog holds up the call that opens
        // it, so the clicks must be waiting by then.
        ui.Step([&](IWindow *window) {
            for (WidgetID id : c.clicks)
                uidialoghost::Click(window, id);
            dialoghost::Click(window, cancel ? 0x603 : 0x602);
        });
        palette->OnControlEvent(view_pal_element_browser::kExport, 0);
        EXPECT_EQ(pictures.exported, c.exported);
        EXPECT_EQ(uitesthooks::Alerts(), c.alerts);
        if (cancel)
            continue;
        // Read in binary mode so that the line ends arrive as they were written; equal counts of
        // LF and CR then speak for CR LF pairs.
        std::ifstream in(logPath, std::ios::binary);
        ASSERT_TRUE(in.good()) << logPath;
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(size_t(std::count(text.begin(), text.end(), '\n')), c.logLines) << text;
        EXPECT_EQ(size_t(std::count(text.begin(), text.end(), '\r')), c.logLines) << text;
    }
}

// The element data module as "Copy elements" reaches it: the copies asked for; a refusal may
// leave a detail text with the error handler, as a server fault does.
class CopyingEleArtData : public IxModule, public testsupport::EleArtDataModuleDouble {
public:
    CopyingEleArtData() : IxModule(ModuleIds::kModEleArtData) {}
    // The call is noted before the answer, so a refused copy is counted too. The detail text
    // reaches the error handler before the code is returned, because the palette looks for it as
    // soon as it has the code.
    int32_t CopyElementIntoDocument(const IxUIDRef &, const proKeyObj &element, double, double) override {
        copied.push_back({element.prokeyi, element.prokavkeyi});
        if (errors && !detail.empty())
            errors->SetErrorText(detail.c_str(), answer);
        return answer;
    }
    std::vector<std::pair<int32_t, int32_t>> copied;
    int32_t answer = 0;
    std::string detail;
    // Not owned. While it is null no detail text is set, and the answer alone goes back.
    AppErrHand *errors = nullptr;
};

// "Copy elements" hands the one selected element to the element data module; a refusal whose
// detail names a source document locked by another user is told as that and nothing else, any
// other failure as the error it is; nothing is copied without a front document or with two
// selected.
TEST_F(PalElementBrowserFindTest, TheSelectedElementIsCopiedAndALockedSourceIsToldOnce) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docs{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    AppErrHand errors(nullptr);
    ui.app.errorHandler = &errors;
    CopyingEleArtData data;
    data.errors = &errors;
    modules.Add(&data);
    // Takes the module and the error handler out before data and errors are destroyed, also when
    // an ASSERT ends the test early. For this it has to be declared after both.
    struct Unregister {
        IxModuleManager &modules;
        IxModule *module;
        uidialoghost::TestApp &app;
        ~Unregister() {
            modules.Remove(module);
            app.errorHandler = nullptr;
        }
    } unregister{modules, &data, ui.app};
    NameContains(u"ros");
    ASSERT_TRUE(ui.host.ClickInPanel(P::kWindowId, view_pal_element_browser::kFind)) << log.All();
    const auto select = [&](std::initializer_list<std::pair<int32_t, int32_t>> elements) {
        ZTObjArr keys;
        for (const auto &[key, variant] : elements)
            EXPECT_EQ(keys.Add(proKeyObj(key, variant)), 0);
        EXPECT_EQ(palette->GetResultListData()->SelectElements(keys), 0);
    };
    select({{2001, 100}});
    palette->OnControlEvent(view_pal_element_browser::kCopyElements, 0);
    EXPECT_TRUE(data.copied.empty()) << "no document in front";

    // From here a document is in front, the condition the first attempt lacked.
    IDataBase *document = ui.host.NewDocument("Autumn flyer");
    ASSERT_NE(document, nullptr);
    ui.host.FrontDocument(document);
    struct Case {
        const char *name;
        int32_t answer;
        const char *detail;
        size_t alerts;
        const char *alert;
    };
    // The two refusals return the same code 0x8009B, so the detail text alone decides which
    // message is shown. VEZError_10 is the beginning of VEZError_1005, so comparing just that part
    // would take the third case for a locked source.
    const Case cases[] = {
        {"copied", 0, "", 0, ""},
        {"locked source", 0x8009B, "ns1:VEZError_1005 document 4711 is locked by MILLER", 1,
         "The element cannot be moved as the source document is currently locked by another user."},
        {"another refusal", 0x8009B, "ns1:VEZError_10 no such variant", 1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        data.copied.clear();
        data.answer = c.answer;
        data.detail = c.detail;
        uitesthooks::Alerts().clear();
        palette->OnControlEvent(view_pal_element_browser::kCopyElements, 0);
        EXPECT_EQ(data.copied, (std::vector<std::pair<int32_t, int32_t>>{{2001, 100}}));
        // An ASSERT, since the first entry is read next and must exist. A count of 1 also shows
        // that a locked source is not reported a second time as a general error.
        ASSERT_EQ(uitesthooks::Alerts().size(), c.alerts) << ::testing::PrintToString(uitesthooks::Alerts());
        if (c.alerts && *c.alert)
            EXPECT_EQ(uitesthooks::Alerts()[0], c.alert);
        else if (c.alerts)
            EXPECT_EQ(uitesthooks::Alerts()[0].find("cannot be moved"), std::string::npos);
    }
    data.copied.clear();
    select({{2001, 100}, {2001, 101}});
    palette->OnControlEvent(view_pal_element_browser::kCopyElements, 0);
    EXPECT_TRUE(data.copied.empty()) << "two selected";
}

// The administrator's INI file in a temporary folder, as the plug-in's start opens it.
class PalElementBrowserQueryTest : public PalElementBrowserFindTest {
protected:
    void SetUp() override {
        PalElementBrowserFindTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Ok());
        // The file lies in a folder of its own for the test, so searches saved by one test do not
        // turn up in another.
        ini = std::make_unique<ConfigW>((folder.Path() + "/VeskCS.ini").c_str());
        ui.app.SetConfig(ini.get());
        // As after the login: the rows set up from the catalogue, the flyers picked in row 0.
        palette->InitCriteria();
        // The type is found by its key and not at a fixed position. It is then picked through
        // popup and event as a user would do it, which also makes it the current type of the
        // catalogue.
        const int32_t flyers = palette->GetCriteria().Row(0).valueList.FindKey(1);
        ASSERT_GE(flyers, 0);
        static_cast<IxPopup *>(palette->GetCriterionControl(0, 6))->SetSelectedIndex(flyers);
        palette->OnControlEvent(P::CriterionWidgetId(0, 6), 0);
        ASSERT_EQ(palette->GetCriteria().Row(0).valueKey, 1);
        ASSERT_EQ(palette->GetCatalog()->GetCatalogTypeKey(), 1);
    }
    void TearDown() override {
        // The app lets go of the INI file before the base takes the session down; ini itself is
        // freed with the fixture.
        ui.app.SetConfig(nullptr);
        PalElementBrowserFindTest::TearDown();
    }
    // Unlike NameContains this also settles the value mode and names operator list 1, so the row
    // agrees with what picking kind and operator in the popups would have set.
    void SearchName(const char16_t *text) {
        element_criteria::ElementCriteria &criteria = palette->GetCriteria();
        criteria.SetRowsInUse(2);
        ECriteriaData &name = criteria.Row(1);
        name.Reset(element_criteria::kElementName);
        name.operatorChoice = element_criteria::kContains;
        element_criteria_rows::SetValueMode(name);
        name.operatorList = 1;
        name.text = ZTWString(text);
        name.ignoreCase = 1;
    }
    // One text per row in use, made by the row's own ToText, so rows can be compared before and
    // after in one step.
    std::vector<std::u16string> RowTexts() {
        std::vector<std::u16string> out;
        const element_criteria::ElementCriteria &criteria = palette->GetCriteria();
        for (int32_t row = 0; row < criteria.GetRowsInUse(); ++row)
            out.push_back(criteria.Row(row).ToText().GetText());
        return out;
    }
    void TypeName(const char16_t *text) {
        auto *edit =
            static_cast<IxEdit *>(palette->GetControlManager().FindControl(view_pal_element_browser::kSearchName));
        ASSERT_NE(edit, nullptr);
        // The event follows the text, because the palette reads the box then and sets the Save
        // button by it.
        edit->SetText(ZTWString(text));
        palette->OnControlEvent(view_pal_element_browser::kSearchName, 0);
    }
    int32_t Enabled(int32_t id) { return palette->GetControlManager().FindControl(id)->IsEnabled(); }

    testsupport::TempFolder folder{"vesk-browser-queries"};
    std::unique_ptr<ConfigW> ini;
};

// Takes a saved search through its whole life: run, saved under a typed name, reset, chosen again,
// refused under a bad name and deleted. The last part stores rows that the list of names does not
// mention and deletes them as well.
TEST_F(PalElementBrowserQueryTest, ASavedSearchComesBackFromThePopupAfterAReset) {
    // Run first, so that the last search holds these rows too.
    SearchName(u"Ros");
    palette->OnControlEvent(view_pal_element_browser::kFind, 0);
    ASSERT_FALSE(Listed().empty());
    // Kept before saving; the rows that come back from the popup have to match it.
    const std::vector<std::u16string> saved = RowTexts();
    TypeName(u"Roses");
    ASSERT_EQ(Enabled(view_pal_element_browser::kSave), 1);
    palette->OnControlEvent(view_pal_element_browser::kSave, 0);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
    ASSERT_EQ(palette->GetQueryNames().GetCount(), 1);
    EXPECT_EQ(*palette->GetQueryNames().GetTextAt(0), ZTWString(u"Roses"));
    auto *popup =
        static_cast<IxPopup *>(palette->GetControlManager().FindControl(view_pal_element_browser::kSavedSearches));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetCount(), 1);
    EXPECT_EQ(Enabled(view_pal_element_browser::kSavedSearches), 1);

    // Reset: empty rows, not the last search run; the saved one is chosen from the popup.
    palette->OnControlEvent(view_pal_element_browser::kReset, 0);
    EXPECT_EQ(palette->GetCriteria().Row(1).kind, element_criteria::kCampaign);
    EXPECT_TRUE(palette->GetCriteria().Row(1).text.IsEmpty());
    // The name box is emptied, so Roses in it further down has to come from the choice in the
    // popup.
    TypeName(u"");
    popup->SetSelectedIndex(0);
    palette->OnControlEvent(view_pal_element_browser::kSavedSearches, 0);
    EXPECT_EQ(RowTexts(), saved);
    ZTWString typed;
    static_cast<IxEdit *>(palette->GetControlManager().FindControl(view_pal_element_browser::kSearchName))
        ->GetText(typed);
    EXPECT_EQ(typed, ZTWString(u"Roses"));

    // A name that would split the list of names is refused; nothing stored changes.
    TypeName(u"Red;White");
    // The semicolon separates the names in the stored list, so Red;White would come back as two
    // searches.
    palette->OnControlEvent(view_pal_element_browser::kSave, 0);
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u);
    EXPECT_EQ(palette->GetQueryNames().GetCount(), 1);

    // Deleted: the name leaves the list and the popup is off.
    TypeName(u"Roses");
    // Delete goes by the name typed in the box and not by the popup's choice; the unlisted name
    // further down relies on that.
    palette->OnControlEvent(view_pal_element_browser::kDelete, 0);
    EXPECT_EQ(palette->GetQueryNames().GetCount(), 0);
    EXPECT_EQ(Enabled(view_pal_element_browser::kSavedSearches), 0);

    // Rows stored under a name that is not listed are deleted all the same.
    {
        // SaveQuery writes the rows without adding the name to the list, which gives the unlisted
        // state. The block ends this settings object before the palette works on the same section.
        UiIniConfig settings(*ini);
        ASSERT_EQ(settings.SetSection(ZTWString(u"PalElementBrowser")), 0);
        ASSERT_EQ(element_queries::SaveQuery(settings, ZTWString(u"Ghost"), palette->GetCriteria(), 1), 0);
        ZTWString stored;
        ASSERT_GT(settings.GetString(ZTWString(u"GhostNumber"), stored, u""), 0);
    }
    TypeName(u"Ghost");
    palette->OnControlEvent(view_pal_element_browser::kDelete, 0);
    // A new settings object reads the section again. GhostNumber goes with the count of rows and
    // Ghost0 with the first row; both have to be gone, not just the count.
    UiIniConfig settings(*ini);
    ASSERT_EQ(settings.SetSection(ZTWString(u"PalElementBrowser")), 0);
    ZTWString left;
    EXPECT_EQ(settings.GetString(ZTWString(u"GhostNumber"), left, u""), 0) << "the stored rows are gone";
    EXPECT_EQ(settings.GetString(ZTWString(u"Ghost0"), left, u""), 0);
}

// After a name is saved or deleted the refilled popup shows its first entry chosen.
TEST_F(PalElementBrowserQueryTest, SavingOrDeletingANameChoosesTheFirstSavedSearch) {
    auto *popup =
        static_cast<IxPopup *>(palette->GetControlManager().FindControl(view_pal_element_browser::kSavedSearches));
    ASSERT_NE(popup, nullptr);
    SearchName(u"Ros");
    TypeName(u"Roses");
    palette->OnControlEvent(view_pal_element_browser::kSave, 0);
    TypeName(u"Tulips");
    palette->OnControlEvent(view_pal_element_browser::kSave, 0);
    ASSERT_EQ(popup->GetCount(), 2);
    EXPECT_EQ(popup->GetSelectedIndex(), 0);
    TypeName(u"Roses");
    palette->OnControlEvent(view_pal_element_browser::kDelete, 0);
    // The refill after the delete leaves Tulips alone at position 0 and the choice there, so the
    // popup does not point past its end.
    ASSERT_EQ(popup->GetCount(), 1);
    EXPECT_EQ(*palette->GetQueryNames().GetTextAt(0), ZTWString(u"Tulips"));
    EXPECT_EQ(popup->GetSelectedIndex(), 0);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// Two valid searches and one invalid one fill the history, and the rows are compared as text on
// the way back and forth. The logout at the end clears the palette but not the INI file, which the
// last search comes back from.
TEST_F(PalElementBrowserQueryTest, TheHistoryWalksBackAndForthAndTheLastSearchReturnsAfterALogin) {
    // The history keeps the rows as the user set them, before the central configuration's
    // ignore-case mode overrides their flags for the search.
    SearchName(u"Ros");
    // Kept as text, because the same row records are filled again for the next search.
    const std::vector<std::u16string> first = RowTexts();
    palette->OnControlEvent(view_pal_element_browser::kFind, 0);
    SearchName(u"Tul");
    const std::vector<std::u16string> second = RowTexts();
    palette->OnControlEvent(view_pal_element_browser::kFind, 0);
    EXPECT_NE(first, second);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
    ASSERT_EQ(palette->GetHistory().GetCount(), 2);
    // After a search the position stands on the newest entry, so there is a way back but none
    // forward.
    EXPECT_EQ(Enabled(view_pal_element_browser::kPrevious), 1);
    EXPECT_EQ(Enabled(view_pal_element_browser::kNext), 0);

    palette->OnControlEvent(view_pal_element_browser::kPrevious, 0);
    // The first of two entries has been reached, so the two buttons change their states over.
    EXPECT_EQ(RowTexts(), first);
    EXPECT_EQ(Enabled(view_pal_element_browser::kPrevious), 0);
    EXPECT_EQ(Enabled(view_pal_element_browser::kNext), 1);
    // At the first entry "<" stays put.
    palette->OnControlEvent(view_pal_element_browser::kPrevious, 0);
    EXPECT_EQ(RowTexts(), first);
    palette->OnControlEvent(view_pal_element_browser::kNext, 0);
    EXPECT_EQ(RowTexts(), second);

    // Criteria that passed the check are stored before they are translated: an invalid row is
    // told, but its criteria enter the history and become the last search.
    palette->GetCriteria().SetRowsInUse(3);
    palette->GetCriteria().Row(2).Reset(element_criteria::kWorkingPage);
    palette->GetCriteria().Row(2).text = ZTWString(u"1a");
    palette->OnControlEvent(view_pal_element_browser::kFind, 0);
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u) << "Invalid search criterium.";
    // The invalid search is the third entry although it listed nothing, and its rows are the ones
    // the login below brings back.
    EXPECT_EQ(palette->GetHistory().GetCount(), 3);

    // Logout and login: the last search run is set up again.
    ui.app.SetLoggedIn(0);
    // The login flag is taken away first, because ClearAfterLogout asks for it; with the flag
    // still set the result list would be kept.
    palette->ResetCriteria(1);
    palette->ClearAfterLogout();
    EXPECT_EQ(palette->GetResultListData()->GetRowCount(), 0);
    ui.app.SetLoggedIn(1);
    palette->InitCriteria();
    // Three rows with Tul and the invalid working page are those of the last search. The reset at
    // logout started the rows over in the palette without overwriting what was stored.
    ASSERT_EQ(palette->GetCriteria().GetRowsInUse(), 3);
    EXPECT_EQ(palette->GetCriteria().Row(1).text, ZTWString(u"Tul"));
    EXPECT_EQ(palette->GetCriteria().Row(2).kind, element_criteria::kWorkingPage);
}

// The texts switched to German as the context's receiver does before it tells the palette: the
// operator lists are German, the name row keeps "contains" chosen, and the kinds carry the names
// the flyers give the element name in the new content language; English brings the English
// name back. Before its controls exist the palette ignores the change.
TEST_F(PalElementBrowserQueryTest, ANewLanguageRebuildsTheOperatorsKeepingEachChoiceAndRenamesTheKinds) {
    constexpr int32_t kGerman = 2, kEnglish = 3;
    // The flyers' names of the element name, and a German interface text of "contains" (text 775
    // of block 6) kept in the database, loaded as the login loads them.
    Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES "
        "(2, 1, 900, 'probezc', 'Blumenname', '', ''), (3, 1, 900, 'probezc', 'Flower name', '', ''), "
        "(2, 393991, 1001, '', 'enthält', 'OP_CONTAINS', '')");
    // The object key 393991 above holds block and text number in one: 6 * 65536 + 775.
    // LoadTranslations brings the stored rows to the text provider; without this step the German
    // word for contains could not be found there.
    ASSERT_EQ(LanguageMgr(factory).LoadTranslations(&texts.GetProvider()), 0) << log.All();
    SearchName(u"Ros");
    // Brings the popups of the rows up to date, so that the operator popup has a choice to keep.
    palette->RefreshCriteriaRows(0, 1);
    auto *operators = static_cast<IxPopup *>(palette->GetCriterionControl(1, 5));
    const int32_t contains = palette->GetOperatorList(1).FindKey(element_criteria::kContains);
    ASSERT_GE(contains, 0);
    ASSERT_EQ(operators->GetSelectedIndex(), contains);
    // This local hides the fixture's texts, so the language is switched through this->texts below.
    const auto texts = [](const LBArray2 &list) {
        std::vector<std::u16string> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(list.GetTextAt(i)->GetText());
        return out;
    };
    const std::vector<std::u16string> english = texts(palette->GetOperatorList(1));
    // Looks the name up by the kind's key, since its position in the list is not part of the
    // check.
    const auto kindName = [this] {
        const LBArray2 &kinds = palette->GetKindList(1);
        const int32_t at = kinds.FindKey(element_criteria::kElementName);
        return at >= 0 ? std::u16string(kinds.GetTextAt(at)->GetText()) : std::u16string();
    };

    // The text handler changes first: OnLanguageChanged refills the lists with its texts and would
    // otherwise fetch the old language again.
    ASSERT_EQ(this->texts.SetLanguage(kGerman), 0);
    LanguageContext language;
    language.m_contentLanguage.lankeyi = kGerman;
    language.m_languageCode = kGerman;
    palette->OnLanguageChanged(language);
    // The expected list is filled straight from FillOperatorList, now in German. The one literal
    // word checked below shows that the stored translation took effect and not just that two lists
    // agree.
    LBArray2 german;
    ASSERT_EQ(element_criteria_lists::FillOperatorList(1, element_criteria_lists::FullTextIndexes(), german), 0);
    EXPECT_EQ(texts(palette->GetOperatorList(1)), texts(german));
    ASSERT_EQ(german.GetCount(), palette->GetOperatorList(1).GetCount());
    EXPECT_EQ(std::u16string(german.GetTextAt(contains)->GetText()), u"enthält");
    // The index keeps its meaning because the list has the same length and order in both
    // languages, so the record's operator need not change.
    EXPECT_EQ(operators->GetSelectedIndex(), contains);
    EXPECT_EQ(operators->GetCount(), german.GetCount());
    EXPECT_EQ(palette->GetCriteria().Row(1).operatorChoice, element_criteria::kContains);
    EXPECT_EQ(palette->GetLanguage().lankeyi, kGerman);
    EXPECT_EQ(kindName(), u"Blumenname");

    ASSERT_EQ(this->texts.SetLanguage(kEnglish), 0);
    language.m_contentLanguage.lankeyi = kEnglish;
    language.m_languageCode = kEnglish;
    palette->OnLanguageChanged(language);
    EXPECT_EQ(texts(palette->GetOperatorList(1)), english);
    EXPECT_EQ(operators->GetSelectedIndex(), contains);
    EXPECT_EQ(kindName(), u"Flower name");

    // A second palette on the same app that is not built: its language key has to stay 0 and its
    // operator list empty.
    PalElementBrowser unbuilt(ui.app);
    unbuilt.OnLanguageChanged(language);
    EXPECT_EQ(unbuilt.GetLanguage().lankeyi, 0);
    EXPECT_EQ(unbuilt.GetOperatorList(1).GetCount(), 0);
}

TEST_F(PalElementBrowserFindTest, AKindPickedInARowsPopupSetsTheRowUpForIt) {
    // The kinds on offer come from the catalogue, so the criteria are set up first; the toggle
    // then shows the rows, which the checks on visibility need.
    palette->InitCriteria();
    palette->ToggleCriteria();
    palette->GetCriteria().SetRowsInUse(2);
    auto *kinds = static_cast<IxPopup *>(palette->GetCriterionControl(1, 0));
    const LBArray2 &list = palette->GetKindList(1);
    ASSERT_GT(list.GetCount(), 10);
    // The kind decides where the value comes from, which operator list applies and how many
    // operators that gives. A project is chosen from a list and has the 2 operators of list 2; a
    // working page is typed and has the 6 of list 3.
    const struct {
        int32_t kind, valueFromList, operatorList;
        int32_t operators;
    } cases[] = {
        {element_criteria::kElementName, 0, 1, 3},
        {element_criteria::kProject, 1, 2, 2},
        {element_criteria::kWorkingPage, 0, 3, 6},
    };
    for (const auto &c : cases) {
        const int32_t index = list.FindKey(c.kind);
        ASSERT_GE(index, 0) << c.kind;
        kinds->SetSelectedIndex(index);
        palette->OnControlEvent(P::CriterionWidgetId(1, 0), 0);
        const ECriteriaData &row = palette->GetCriteria().Row(1);
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_EQ(row.valueFromList, c.valueFromList) << c.kind;
        EXPECT_EQ(row.operatorList, c.operatorList) << c.kind;
        EXPECT_EQ(row.operatorChoice, element_criteria::kEquals) << c.kind;
        EXPECT_EQ(static_cast<IxPopup *>(palette->GetCriterionControl(1, 5))->GetCount(), c.operators) << c.kind;
        auto *values = static_cast<IxPopup *>(palette->GetCriterionControl(1, 6));
        // For a typed value the popup has to be empty and hidden; otherwise it holds as many
        // entries as the record's value list.
        EXPECT_EQ(values->GetCount(), c.valueFromList ? row.valueList.GetCount() : 0) << c.kind;
        EXPECT_EQ(values->IsVisible(), c.valueFromList) << c.kind;
    }
    // The kind the row has, picked again, starts the row over.
    ECriteriaData &row = palette->GetCriteria().Row(1);
    row.text = ZTWString(u"12");
    row.operatorChoice = element_criteria::kContains;
    // The popup still stands on the working page from the last case, so this event picks the same
    // kind again. The text and the operator set by hand above have to be gone after it.
    palette->OnControlEvent(P::CriterionWidgetId(1, 0), 0);
    EXPECT_EQ(row.kind, element_criteria::kWorkingPage);
    EXPECT_TRUE(row.text.IsEmpty());
    EXPECT_EQ(row.operatorChoice, element_criteria::kEquals);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// A campaign of the flyers that holds one project of them.
class PalElementBrowserCampaignTest : public PalElementBrowserFindTest {
protected:
    void Seed() override {
        // Adds campaign 13490512 to project type 1 and puts project 10 into it. The narrowed list
        // in the test depends on other projects staying outside.
        Sql("INSERT INTO sai (saikeyi, saiktykeyi, saibezc) VALUES (13490512, 1, 'alpha offers');"
            "UPDATE kat SET katsaikeyi = 13490512 WHERE katkeyi = 10;");
    }
    void PickKind(int32_t row, int32_t kind) {
        // The kind list of row 1 serves for row 2 as well. Kinds are looked up by key, so their
        // order does not matter.
        const int32_t index = palette->GetKindList(1).FindKey(kind);
        ASSERT_GE(index, 0) << kind;
        static_cast<IxPopup *>(palette->GetCriterionControl(row, 0))->SetSelectedIndex(index);
        palette->OnControlEvent(P::CriterionWidgetId(row, 0), 0);
        ASSERT_EQ(palette->GetCriteria().Row(row).kind, kind);
    }
    // Counts the entries of the value popup and not those of the record's list, so it tells what
    // the user is offered.
    int32_t Offered(int32_t row) { return static_cast<IxPopup *>(palette->GetCriterionControl(row, 6))->GetCount(); }
};

// The project row above the only campaign row, narrowed by its campaign, offers every project
// again once the campaign row is removed.
TEST_F(PalElementBrowserCampaignTest, RemovingTheLastCampaignRowOffersEveryProjectInTheRowsAbove) {
    palette->InitCriteria();
    palette->ToggleCriteria();
    palette->GetCriteria().SetRowsInUse(3);
    ASSERT_NO_FATAL_FAILURE(PickKind(1, element_criteria::kProject));
    ASSERT_NO_FATAL_FAILURE(PickKind(2, element_criteria::kCampaign));
    // Taken while the campaign row has no campaign chosen yet, so it is the full number of
    // projects.
    const int32_t every = Offered(1);
    const int32_t alpha = palette->GetCriteria().Row(2).valueList.FindKey(13490512);
    ASSERT_GE(alpha, 0);
    static_cast<IxPopup *>(palette->GetCriterionControl(2, 6))->SetSelectedIndex(alpha);
    palette->OnControlEvent(P::CriterionWidgetId(2, 6), 0);
    EXPECT_EQ(palette->GetCriteria().Row(2).text, ZTWString(u"alpha offers"));
    const int32_t narrowed = Offered(1);
    // Without a real narrowing the check after the removal would pass although nothing had to be
    // restored.
    ASSERT_LT(narrowed, every);

    palette->OnControlEvent(P::CriterionWidgetId(2, 10), 0);
    EXPECT_EQ(palette->GetCriteria().GetRowsInUse(), 2);
    EXPECT_EQ(Offered(1), every);
    // Popup and record have to hold the same entries, since an index chosen in the one is looked
    // up in the other.
    EXPECT_EQ(Offered(1), palette->GetCriteria().Row(1).valueList.GetCount());
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

TEST_F(PalElementBrowserFindTest, TheSetUpHidesTheRowOfTheOnlyProjectType) {
    // The controls start hidden, so they are shown by hand first; otherwise the check below would
    // pass even if InitCriteria left them alone.
    for (int32_t column = 0; column < P::kColumns; ++column)
        palette->GetCriterionControl(0, column)->Show(1);
    palette->InitCriteria();
    ASSERT_EQ(palette->GetCriteria().Row(0).valueList.GetCount(), 1);
    for (int32_t column = 0; column < P::kColumns; ++column)
        EXPECT_FALSE(palette->GetCriterionControl(0, column)->IsVisible()) << column;
    EXPECT_GE(palette->GetCriteria().GetRowsInUse(), 2);
}

TEST_F(PalElementBrowserFindTest, ARowsLabelsNameItsFirstListAndItsKind) {
    palette->InitCriteria();
    palette->ToggleCriteria();
    // Applies the first entry of row 0, the project type, which decides the element and article
    // types and with them the kinds offered in row 1.
    ASSERT_EQ(palette->SetCriterionKind(0, 0), 0);
    palette->GetCriteria().SetRowsInUse(2);
    const LBArray2 &kinds = palette->GetKindList(1);
    // Project type 1 has one element type and no article type: neither kind is offered.
    EXPECT_LT(kinds.FindKey(element_criteria::kElementType), 0);
    EXPECT_LT(kinds.FindKey(element_criteria::kArticleType), 0);
    // Column 1 names what the first popup lists, and column 3 carries the name of the kind itself.
    // Where kindLabel is false, column 3 is left unchecked.
    const struct {
        int32_t kind;
        const char16_t *firstLabel;
        bool kindLabel;
    } cases[] = {
        {element_criteria::kElementField, u"Element type", false},
        {element_criteria::kArticleField, u"Article type", false},
        {element_criteria::kPriceField, u"Article type", false},
        {element_criteria::kSection, u"Project", true},
        {element_criteria::kDocumentStatus, u"Working plan", true},
        {element_criteria::kFolioVersion, u"Project", true},
    };
    for (const auto &c : cases) {
        const int32_t index = kinds.FindKey(c.kind);
        ASSERT_GE(index, 0) << c.kind;
        static_cast<IxPopup *>(palette->GetCriterionControl(1, 0))->SetSelectedIndex(index);
        palette->OnControlEvent(P::CriterionWidgetId(1, 0), 0);
        ASSERT_EQ(palette->GetCriteria().Row(1).kind, c.kind);
        // ShownText reads the widget in the panel, so the label is checked as the user sees it and
        // not as the palette meant it.
        EXPECT_EQ(hostsim::user::ShownText(panel, P::CriterionWidgetId(1, 1)), std::u16string(c.firstLabel)) << c.kind;
        if (c.kindLabel)
            EXPECT_EQ(hostsim::user::ShownText(panel, P::CriterionWidgetId(1, 3)),
                      std::u16string(kinds.GetTextAt(index)->GetText()))
                << c.kind;
    }
}

// Two element types of project type 1: the first with a menu field at index 4, the second with
// one plain field.
class PalElementBrowserFieldRowsTest : public PalElementBrowserFindTest {
protected:
    static constexpr int32_t kMenuType = 13490080, kPlainType = 13490081;
    // The field provf5c has index 4, counted from 0, and points to menu 3491 with the two entries
    // red and Blue. The second type has just provf1c, so mixing up the two types would find no
    // field at index 4.
    void Seed() override {
        Sql(R"(
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (13490080, 1, 'Gapped');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (13490081, 1, 'Plain');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (13490080, 2, 'provf2c', 0, '', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (13490080, 2, 'provf5c', 3491, 'Colour', 2, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (13490081, 2, 'provf1c', 0, 'Height', 3, 0, 40, 0, '', '', '');
INSERT INTO mnu (mnukeys, mnuktykeyi, mnutyps, mnubezc) VALUES (3491, 1, 1, 'Bloom colours');
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (13490091, 0, 3491, 0, 1, 'red', 'red', 0, NULL);
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (13490092, 0, 3491, 0, 2, 'Blue', 'blue', 0, NULL);
)");
    }
    // The row made an element-field row of the type, as the user picks kind and type.
    void FieldRow(int32_t row, int32_t type) {
        // Picks the kind in column 0 and then the type in column 2, sending the event after each.
        // The order matters, because the first event fills the list of types that the second pick
        // is looked up in.
        const LBArray2 &kinds = palette->GetKindList(1);
        static_cast<IxPopup *>(palette->GetCriterionControl(row, 0))
            ->SetSelectedIndex(kinds.FindKey(element_criteria::kElementField));
        palette->OnControlEvent(P::CriterionWidgetId(row, 0), 0);
        const ECriteriaData &record = palette->GetCriteria().Row(row);
        ASSERT_EQ(record.kind, element_criteria::kElementField);
        const int32_t index = record.firstList.FindKey(type);
        ASSERT_GE(index, 0) << type;
        static_cast<IxPopup *>(palette->GetCriterionControl(row, 2))->SetSelectedIndex(index);
        palette->OnControlEvent(P::CriterionWidgetId(row, 2), 0);
        ASSERT_EQ(record.firstKey, type);
    }
};

TEST_F(PalElementBrowserFieldRowsTest, AFieldPickedInARowTakesTheMenuOfItsOwnTypeWhateverAnotherRowLoaded) {
    palette->InitCriteria();
    palette->ToggleCriteria();
    // Project type 1 chosen in row 0 lists its element types.
    ASSERT_EQ(palette->SetCriterionKind(0, 0), 0);
    palette->GetCriteria().SetRowsInUse(3);
    // Three element types now: the element-type kind is offered.
    EXPECT_GE(palette->GetKindList(1).FindKey(element_criteria::kElementType), 0);
    // Row 1 takes the menu type first and row 2 the plain type after it, so the field in row 1 is
    // picked while the other type's fields were the last ones loaded.
    ASSERT_NO_FATAL_FAILURE(FieldRow(1, kMenuType));
    ASSERT_NO_FATAL_FAILURE(FieldRow(2, kPlainType));
    // Row 2 left the shared descriptor with the plain type's fields.
    const ECriteriaData &record = palette->GetCriteria().Row(1);
    const int32_t colour = record.secondList.FindKey(4);
    ASSERT_GE(colour, 0);
    static_cast<IxPopup *>(palette->GetCriterionControl(1, 4))->SetSelectedIndex(colour);
    palette->OnControlEvent(P::CriterionWidgetId(1, 4), 0);
    // Key 4 is the Colour field. It has a menu, so the value comes from a list with the menu's 2
    // entries, operator list 2 applies, and the value popup takes the place of the text box.
    EXPECT_EQ(record.secondKey, 4);
    EXPECT_EQ(record.valueFromList, 1);
    EXPECT_EQ(record.operatorList, 2);
    EXPECT_EQ(record.valueList.GetCount(), 2);
    auto *values = static_cast<IxPopup *>(palette->GetCriterionControl(1, 6));
    EXPECT_EQ(values->GetCount(), 2);
    EXPECT_TRUE(values->IsVisible());
    EXPECT_FALSE(palette->GetCriterionControl(1, 7)->IsVisible());
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

} // namespace pal_element_browser_test

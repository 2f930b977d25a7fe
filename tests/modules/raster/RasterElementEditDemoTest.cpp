// The element-layout editor's rules and relations over the demo template's zebra: what the
// working data hold comes into the editor, and what the editor holds goes back on storing; a
// layout read from a document stored from the editor, new and then rebuilt.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/LBArray2.h"
#include "datamodel/ktyData.h"
#include "datamodel/kypData.h"
#include "datamodel/pruData.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "modules/raster/commands/RasterElementRead.h"
#include "modules/raster/editing/RasterElementEdit.h"
#include "modules/raster/editors/DlgEditRasterElement.h"
#include "modules/raster/editors/RasterEditorViews.h"
#include "modules/raster/rkp/PalRkpRules.h"
#include "base/core/list/MCListBas2.h"
#include "modules/raster/rkp/PalRkpAssetRules.h"
#include "modules/raster/rkp/PalRkpFTRules.h"
#include "modules/raster/rkp/PalRkpLogoIdent.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxWindowManager.h"
#include "tests/managers/support/ShippedTexts.h"
#include "modules/raster/rkp/RkpPageViews.h"
#include "data/views/PalRkpBasic.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "ix/core/IxPlugin.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/TestText.h"
#include "modules/raster/palettes/ElementLayoutPreview.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjTreeCtrl.h"
#include "app/contracts/CompTemplateContext.h"
#include "modules/raster/LogoIdentText.h"
#include "modules/raster/editing/KypTree.h"
#include "modules/raster/rkp/RuleListData.h"
#include "modules/templates/CompTemplateKinds.h"
#include "modules/templates/KypTreeKeyObj.h"
#include <set>

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

namespace raster_element_edit_demo_test {

// Keys of the demo rows the tests rely on: one template, its layout zebra and two of zebra's
// components. The second component has four rule assignments, the first has one relation. The
// third component's key, 14700303, is written out where it is used.
constexpr int32_t kTemplate = 14700100;
constexpr int32_t kZebra = 14700201;
constexpr int32_t kSecondOfZebra = 14700301; // with the demo's rules
constexpr int32_t kFirstOfZebra = 14700302;

// (type, rule) of a component's assignments, sorted.
std::vector<std::pair<int32_t, int32_t>> Rules(const ZTObjArr &rows) {
    std::vector<std::pair<int32_t, int32_t>> out;
    // A row of another class, or a null entry, gives a null cast and is passed over, so it shows
    // up as a pair lacking in the comparison.
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const rozData *>(rows.GetAt(i)))
            out.emplace_back(row->rozmtys, row->rozprukeyi);
    // Pairs sort by type first and rule second, so {410, 14700402} comes before {411, 14700403}.
    // The comparisons then do not depend on the order in which the rows were delivered.
    std::sort(out.begin(), out.end());
    return out;
}

class RasterElementEditDemoTest : public demosession::EditorSession {};

// The picture resources the trees ask for; no picture is made.
std::set<int32_t> g_loadedIcons;
// Takes the icon loader's place through a slot and notes each resource asked for. The record is a
// global set: a repeated request leaves no trace, and it has to be cleared before each dialog
// whose requests are compared.
const ZTBitMapRef *RecordIcon(int32_t resource) {
    g_loadedIcons.insert(resource);
    return nullptr;
}

} // namespace raster_element_edit_demo_test

using namespace raster_element_edit_demo_test;

// The sections build on each other and cannot be reordered: the rows read at the start feed both
// editors of zebra, the rules stored from the first are what the second loads, and each later
// dialog starts from the rows the one before it left.
TEST_F(RasterElementEditDemoTest, RulesAndRelationsComeFromTheWorkingDataAndGoBackOnStoring) {
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
    RasterMgr raster(factory);
    const RasterElement *zebra = raster.GetRasterElement(rafKeyObj(kZebra), 1);
    ASSERT_NE(zebra, nullptr);
    ZTObjArr keys, rows;
    ASSERT_EQ(raster.SelectComponentsOfElement(rafKeyObj(kZebra), keys, 1), 0);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const RasterComponent *component = raster.GetRasterComponent(*static_cast<const rkpKeyObj *>(keys.GetAt(i)), 1);
        ASSERT_NE(component, nullptr);
        ASSERT_EQ(rows.Add(component->GetData()), 0);
    }
    ASSERT_EQ(rows.GetCount(), 3);

    RasterElementEdit edit(factory, zebra->GetData(), rows, rkpKeyObj(kFirstOfZebra));
    // Its own name stays free for the edited layout, the others' are taken; a new layout may take
    // none of them.
    ASSERT_EQ(edit.LoadOtherNames(), 0) << log.All();
    // "mango" and "Mango" differ in case only: the first is another layout's name and taken, the
    // second passes, so names are compared with their case.
    for (const auto &[name, valid] : std::vector<std::pair<const char16_t *, bool>>{
             {u"zebra", true}, {u"Apple", false}, {u"mango", false}, {u"Mango", true}}) {
        edit.SetTexts(ZTWString(name), u"0", u"0");
        EXPECT_EQ(edit.IsNameValid(), valid);
    }
    ZTObjArr none;
    // Built from the template's key instead of a layout's row, this editor has no name of its own
    // to exempt. That is why "zebra" is refused here although the editor above accepted it.
    RasterElementEdit fresh(factory, vgbKeyObj(kTemplate), none);
    ASSERT_EQ(fresh.LoadOtherNames(), 0);
    fresh.SetTexts(u"zebra", u"", u"");
    EXPECT_FALSE(fresh.IsNameValid());
    // Needed before the getters below have anything to return. From here on the arrays are the
    // editor's own, and changes to them reach the working data with StoreRulesAndRelations.
    edit.LoadRulesAndRelations();
    ZTObjArr ruleKeys, templates;
    ZTKeyArr types;
    ASSERT_EQ(edit.GetRuleAssignments(rkpKeyObj(kSecondOfZebra), ruleKeys, templates, types), 0);
    ASSERT_EQ(ruleKeys.GetCount(), 4);
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < types.GetCount(); ++i)
        kinds.push_back(types.GetAt(i));
    // The order of the assignments is left open and only the mix counts: two of type 410, one of
    // 411 and one of 412. The one of 412 is removed further down.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int32_t>{410, 410, 411, 412}));
    ZTObjArr relations;
    ASSERT_EQ(edit.GetRelations(rkpKeyObj(kFirstOfZebra), relations), 0);
    ASSERT_EQ(relations.GetCount(), 1);
    EXPECT_EQ(static_cast<const rkrData *>(relations.GetAt(0))->rkrrefi, 7);

    // The asset rule goes, the relation is set to "<None>", a relation comes for the third
    // component; stored, the working data hold just that.
    ZTObjArr &assignments = edit.GetRuleAssignmentArray();
    // Counted down, so that a deletion changes no index still to be visited.
    for (int32_t i = assignments.GetCount() - 1; i >= 0; --i)
        if (static_cast<const rozData *>(assignments.GetAt(i))->rozmtys == 412)
            assignments.DeleteAt(i);
    ZTObjArr &edited = edit.GetRelationArray();
    // The row stays in the editor's array with kNoRelation as its reference. Storing has to turn
    // that into no row at all, which the count of 0 further down checks.
    for (int32_t i = 0; i < edited.GetCount(); ++i)
        if (auto *row = static_cast<rkrData *>(edited.GetAt(i)); row->rkrrkpkeyi == kFirstOfZebra)
            row->rkrrefi = RasterElementEdit::kNoRelation;
    rkrData added;
    added.rkrrkpkeyi = 14700303;
    added.rkrtyps = 3;
    added.rkrrefi = kSecondOfZebra;
    ASSERT_EQ(edited.Add(added), 0);
    ASSERT_EQ(edit.StoreRulesAndRelations(), 0) << log.All();

    // One array serves all the queries below. The count of 0 straight after a query that gave
    // three rows shows that a call replaces the contents and does not append to them.
    ZTObjArr stored;
    ASSERT_EQ(raster.GetRuleAssignments(rkpKeyObj(kSecondOfZebra), stored, 1), 0);
    EXPECT_EQ(Rules(stored),
              (std::vector<std::pair<int32_t, int32_t>>{{410, 14700401}, {410, 14700402}, {411, 14700403}}));
    ASSERT_EQ(raster.GetComponentRelations(rkpKeyObj(kFirstOfZebra), stored, 1, 0), 0);
    EXPECT_EQ(stored.GetCount(), 0) << "\"<None>\" is no relation";
    ASSERT_EQ(raster.GetComponentRelations(rkpKeyObj(14700303), stored, 1, 0), 0);
    ASSERT_EQ(stored.GetCount(), 1);
    EXPECT_EQ(static_cast<const rkrData *>(stored.GetAt(0))->rkrrefi, kSecondOfZebra);
    ASSERT_EQ(raster.GetComponentRelations(rkpKeyObj(kSecondOfZebra), stored, 1, 0), 0);
    EXPECT_EQ(stored.GetCount(), 1) << "untouched";

    // The editor with rule-based placement: its Rules tab lists the component's placement rules
    // by name; moving the first down and checking the template version reach the editor's rows.
    Sql("UPDATE cnf SET cnfvalc = 'Y' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Layout' AND cnftagc = 'RuleBasedPlacement'");
    // The setting was changed by SQL, past the manager, so what the manager holds has to be
    // dropped before the dialog asks for it.
    ClientCentralConfigMgr(factory).Clear();
    uidialoghost::AppDialogHost ui;
    ui.app.factory = &factory;
    // The editor's own views and those of the pages inside its tabs are registered separately.
    // Both have to be there before the first dialog is built.
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RasterEditorViewResources());
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RkpPageViewResources());
    // The same component rows, now opened at the second component. Its rules are loaded afresh, so
    // this editor sees the three assignments stored above, without the one of type 412.
    RasterElementEdit ruled(factory, zebra->GetData(), rows, rkpKeyObj(kSecondOfZebra));
    ruled.LoadRulesAndRelations();
    // Reads the rows anew at each call and in the editor's order, so it can be compared before and
    // after a dialog to see a move or a removal.
    const auto placementRules = [&] {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < ruled.CountRuleRows(kSecondOfZebra, RasterElementEdit::kPlacementRules); ++i)
            out.push_back(ruled.GetRuleRow(kSecondOfZebra, RasterElementEdit::kPlacementRules, i)->rozprukeyi);
        return out;
    };
    // Later checks are written relative to this order, so they hold whichever of the two rules
    // comes first in the data.
    const std::vector<int32_t> before = placementRules();
    ASSERT_EQ(before.size(), 2u);
    g_loadedIcons.clear();
    // Stays in force to the end of the test, so the logo dialog further down is recorded through
    // it as well.
    testsupport::ScopedSlot<ZTTreeIconLoader> icons{ZTTreeIconLoaderSlot, RecordIcon};
    {
    // One editor at a time: its pages are known by their window ids.
    DlgEditRasterElement dialog(ruled, factory);
    // The step runs while DoModal is active and fills these by reference; they are checked once
    // the dialog has closed.
    int32_t tabs = 0;
    std::vector<std::string> listed;
    // Starts with the value that fails the check below, so a step that ends early cannot pass for
    // a disabled button.
    bool upFirst = true;
    std::vector<bool> notices, layout, assetLayout;
    ui.Step([&](IWindow *window) {
        tabs = dialog.GetRider()->GetTabCount();
        // Tabs count from 0: 1 is the placement rules, 2 the text rules, 4 the asset rules and 5
        // the logos. An ASSERT in here returns from the lambda and not from the test.
        ASSERT_TRUE(hostsim::user::SelectTab(window, DlgEditRasterElement::kTabs, 1));
        // Each node kind asks for its picture once, whether shown already or not.
        if (auto *page = dynamic_cast<PalRkpRules *>(IxWindowManager::Get()->FindWindow(PalRkpRules::kWindowId)))
            if (KypTreeCtrlData *tree = page->GetTreeControl())
                for (int32_t kind : {3352, 9002, 9003, 9004, 9005, 9006, 9007, 9008, 9009})
                    tree->GetNodeIcon(KypTreeKeyObj(kypKeyObj(), kind));
        for (const std::u16string &text : hostsim::user::DrawnTexts(window, view_rules::kRulesPanel))
            listed.push_back(testsupport::Narrow(ZTWString(text.c_str())));
        // Has to be read before any click: at this point the first row is the selected one, and
        // after the move it no longer stands first.
        upFirst = uidialoghost::Enabled(window, view_rules::kUp);
        // The tab's size reaches the page: list and tree share its width beside the split bar,
        // the buttons stand below the list.
        if (auto *page = dynamic_cast<PalRkpRules *>(IxWindowManager::Get()->FindWindow(PalRkpRules::kWindowId))) {
            int32_t width = 0, height = 0;
            page->GetSize(width, height);
            // Gives a control's frame as {left, top, right, bottom}, so index 2 minus index 0 is a
            // width and index 3 is the lower edge.
            const auto frame = [page](int32_t id) {
                std::vector<int32_t> f(4);
                page->GetControlManager().FindControl(id)->GetFrame(f[0], f[1], f[2], f[3]);
                return f;
            };
            const std::vector<int32_t> list = frame(view_rules::kRulesPanel), split = frame(view_rules::kSplitbar),
                                       tree = frame(PalRkpRules::kTree), add = frame(view_rules::kButton);
            // For a page 400 high the list ends at 335, the button row starts at 345 and the tree
            // ends at 365. The last entry wants a list at least 210 wide, unless the tree is
            // already down to 80. If the page is not found the vector stays empty and differs from
            // the six trues expected.
            layout = {list[3] == height - 65, split[0] == list[2], tree[0] == split[2], tree[3] == height - 35,
                      add[1] == height - 55 && add[0] == list[0], list[2] - list[0] >= 210 || tree[2] - tree[0] == 80};
        }
        // Both clicks work on the editor's rows through the page. The new order is checked right
        // after this dialog, the version flag only in the last loop of the test.
        uidialoghost::Click(window, view_rules::kV);
        uidialoghost::Click(window, view_rules::kCheckComponentTemplateVersionUponApplica);
        // A text category's component: the text-rule and asset-rule tabs only say why not.
        ASSERT_TRUE(hostsim::user::SelectTab(window, DlgEditRasterElement::kTabs, 2));
        // The notices are gathered in pairs, the explanation first and the page's normal control
        // second, so a refused page gives true, false.
        notices.push_back(uidialoghost::Shown(window, view_text_rules::kItIsNotPossibleToAssign));
        notices.push_back(uidialoghost::Shown(window, view_text_rules::kCopyTextTemplatesPanel));
        ASSERT_TRUE(hostsim::user::SelectTab(window, DlgEditRasterElement::kTabs, 4));
        notices.push_back(uidialoghost::Shown(window, view_asset_rules::kTheseRulesCanOnlyBeUsedWithAssetCategori));
        notices.push_back(uidialoghost::Shown(window, view_asset_rules::kIgnoreExistingComponents));
        // The tab's size reaches this page too: the list reaches 15 from its right and 60 from its
        // bottom, "+" and "-" stand 55 above the bottom where they were across.
        if (auto *page =
                dynamic_cast<PalRkpAssetRules *>(IxWindowManager::Get()->FindWindow(PalRkpAssetRules::kWindowId))) {
            int32_t width = 0, height = 0;
            page->GetSize(width, height);
            const auto frame = [page](int32_t id) {
                std::vector<int32_t> f(4);
                page->GetControlManager().FindControl(id)->GetFrame(f[0], f[1], f[2], f[3]);
                return f;
            };
            const std::vector<int32_t> list = frame(view_asset_rules::kAssetRulesPanel),
                                       add = frame(view_asset_rules::kButton),
                                       remove = frame(view_asset_rules::kRemove);
            // For a height of 300 the list ends at 240 and both buttons start at 245. The first
            // entry rules out a page that never received a size.
            assetLayout = {width > 0 && height > 0, list[2] == width - 15, list[3] == height - 60,
                           add[1] == height - 55, remove[1] == height - 55, remove[0] > add[0]};
        }
        // Closes the dialog. The id of the button pressed is what GetResult returns afterwards,
        // while DoModal's own 0 only says that the dialog ran.
        uidialoghost::Click(window, 0x602);
    });
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    EXPECT_EQ(dialog.GetResult(), 0x602);
    EXPECT_EQ(tabs, 6) << "Basic, the four rule pages and Logos";
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Keep together"), listed.end());
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Align left"), listed.end());
    EXPECT_FALSE(upFirst) << "the first rule cannot move up";
    EXPECT_EQ(layout, std::vector<bool>(6, true));
    EXPECT_EQ(notices, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(assetLayout, std::vector<bool>(6, true));
    // Nine node kinds were asked for and eight different resources recorded. The set tells which
    // pictures are wanted, not how often.
    EXPECT_EQ(g_loadedIcons, (std::set<int32_t>{20050, 20095, 20110, 20190, 20385, 20090, 20125, 20105}));
    }
    EXPECT_EQ(placementRules(), (std::vector<int32_t>{before[1], before[0]}));
    {
        // "-" on the second rule: the first row left becomes the selected one.
        DlgEditRasterElement again(ruled, factory);
        // Both start with values the checks below do not accept, so they have to be set by the
        // step.
        int32_t selected = -1, selectedRule = 0;
        ui.Step([&](IWindow *window) {
            ASSERT_TRUE(hostsim::user::SelectTab(window, DlgEditRasterElement::kTabs, 1));
            auto *page = dynamic_cast<PalRkpRules *>(IxWindowManager::Get()->FindWindow(PalRkpRules::kWindowId));
            ASSERT_NE(page, nullptr);
            MCListBas2 *list = page->GetList()->GetListControl();
            ASSERT_NE(list, nullptr);
            // After the move the list shows before[1], before[0]. Row 1 is therefore before[0],
            // and removing it leaves before[1] to be selected at row 0.
            list->SelectRow(1);
            uidialoghost::Click(window, view_rules::kRemove);
            selected = list->GetSingleSelection();
            selectedRule = page->GetList()->GetSelectedRuleKey();
            // Closes with the other button than the dialog before. The removal is still expected
            // in the editor's rows afterwards, so it takes effect at the click on "-" and does not
            // wait for the dialog's end.
            uidialoghost::Click(window, 0x603);
        });
        ASSERT_EQ(again.DoModal(), 0) << log.All();
        EXPECT_EQ(selected, 0);
        EXPECT_EQ(selectedRule, before[1]);
    }
    EXPECT_EQ(placementRules(), std::vector<int32_t>{before[1]}) << "the second rule is gone";
    // A new logo component: its stored identification is selected in the tree when the Logos
    // tab shows it, and a click on another element field replaces it.
    ZTObjArr logoRows;
    rkpData logo;
    logo.rkprakkeyi = 14700015;
    // Stored in capitals, whereas the editor writes lower case, as the "provf5c" at the end shows,
    // so finding the node has to disregard case. The digit is the number of the element field: 3
    // here, 5 after the click.
    logo.rkpcidc = ZTWString(u"PROVF3C");
    ASSERT_EQ(logoRows.Add(logo), 0);
    RasterElementEdit logoEdit(factory, vgbKeyObj(kTemplate), logoRows);
    // The field texts of the tree, in English.
    const shippedtexts::ShippedMessages fieldTexts(3, 30003);
    // The step clicks a tree node by its drawn text, so without these messages there would be no
    // such text to find.
    ASSERT_EQ(fieldTexts.loaded, 0);
    logoEdit.SetTexts(u"Logo layout", u"0", u"0");
    DlgEditRasterElement logoDialog(logoEdit, factory);
    bool chosenAtOpen = false, okAtOpen = false, treeShown = false;
    std::vector<bool> logoLayout;
    g_loadedIcons.clear();
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, DlgEditRasterElement::kName, u"Logo layout");
        ASSERT_TRUE(hostsim::user::SelectTab(window, DlgEditRasterElement::kTabs, 5));
        treeShown = uidialoghost::Shown(window, PalRkpLogoIdent::kTree);
        auto *logos = dynamic_cast<PalRkpLogoIdent *>(IxWindowManager::Get()->FindWindow(PalRkpLogoIdent::kWindowId));
        // Without the page the tree is null too, the block is skipped, and the empty logoLayout
        // fails against the three trues expected.
        if (LogoIdentTreeCtrlData *tree = logos ? logos->GetTreeControl() : nullptr) {
            for (int32_t kind : {9010, 9011, 9012, 9013, 3108, 3029, 3128, 3270})
                tree->GetNodeIcon(ZTNodeDataSet(1, ZTWString(), kind));
            // The tab's size reaches the tree: 15 inside the right edge, 30 above the bottom.
            int32_t width = 0, height = 0, f[4] = {};
            logos->GetSize(width, height);
            logos->GetControlManager().FindControl(PalRkpLogoIdent::kTree)->GetFrame(f[0], f[1], f[2], f[3]);
            logoLayout = {width > 0, f[2] == width - 15, f[3] == height - 30};
        }
        // Taken before the click below, so this flag and the next speak of the stored
        // identification alone.
        chosenAtOpen = logos && logos->IsLogoRuleChosen();
        okAtOpen = uidialoghost::Enabled(window, 0x602);
        // An EXPECT and not an ASSERT: should the text not be found, the step still goes on to the
        // click that closes the dialog. The text is matched as drawn, with its two spaces.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window, PalRkpLogoIdent::kTree, u"Element field  5"));
        uidialoghost::Click(window, 0x602);
    });
    ASSERT_EQ(logoDialog.DoModal(), 0) << log.All();
    EXPECT_EQ(logoDialog.GetResult(), 0x602);
    EXPECT_TRUE(treeShown) << "a logo category's component";
    EXPECT_EQ(g_loadedIcons, (std::set<int32_t>{20050, 23115, 23185, 23580}));
    EXPECT_EQ(logoLayout, std::vector<bool>(3, true));
    EXPECT_TRUE(chosenAtOpen) << "the stored text, in any case, names element field 3";
    EXPECT_TRUE(okAtOpen);
    ZTObjArr logoTaken;
    ASSERT_EQ(logoEdit.GetComponents(logoTaken), 0);
    ASSERT_EQ(logoTaken.GetCount(), 1);
    EXPECT_EQ(testsupport::Narrow(static_cast<const rkpData *>(logoTaken.GetAt(0))->rkpcidc), "provf5c");

    // The version box was checked in the first dialog on this editor. Its bit has to be in the
    // component's row still, after the second dialog; the mask leaves the other bits out of the
    // comparison.
    ZTObjArr taken;
    ASSERT_EQ(ruled.GetComponents(taken), 0);
    for (int32_t i = 0; i < taken.GetCount(); ++i)
        if (const auto *row = static_cast<const rkpData *>(taken.GetAt(i)); row->rkpkeyi == kSecondOfZebra)
            EXPECT_EQ(row->rkpflgi & PalRkpRules::kCheckVersionBit, PalRkpRules::kCheckVersionBit);
}

// zebra's components back to front: beta at (1, 2) 30 x 10 points, Alpha and gamma at the origin
// (30 x 6 and 20 x 30), each filled with its category type's light shade.
TEST_F(RasterElementEditDemoTest, ThePreviewDrawsEachComponentInItsCategorysColourInsideTheirBounds) {
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
    std::vector<PreviewPart> parts;
    ZTRealRect bounds;
    ASSERT_EQ(BuildElementLayoutPreview(factory, rafKeyObj(kZebra), 1, parts, bounds), 0) << log.All();
    ASSERT_EQ(parts.size(), 3u);
    // Looked up by component key, so the checks do not depend on the drawing order. The map points
    // into the vector, so neither it nor the references taken from it may be used once the vector
    // is refilled for mango.
    std::map<int32_t, const PreviewPart *> byKey;
    for (const PreviewPart &part : parts)
        byKey[part.component] = &part;
    // Three keys for three parts: no component was delivered twice.
    ASSERT_EQ(byKey.size(), 3u);
    const PreviewPart &beta = *byKey[kSecondOfZebra];
    // The frame is position plus size: 1 + 30 gives 31 on the right and 2 + 10 gives 12 at the
    // bottom. The inner frame lies one point inside, hence 2 on the left and 11 at the bottom.
    EXPECT_DOUBLE_EQ(beta.frame.left, 1.0);
    EXPECT_DOUBLE_EQ(beta.frame.top, 2.0);
    EXPECT_DOUBLE_EQ(beta.frame.right, 31.0);
    EXPECT_DOUBLE_EQ(beta.frame.bottom, 12.0);
    EXPECT_DOUBLE_EQ(beta.inner.left, 2.0);
    EXPECT_DOUBLE_EQ(beta.inner.bottom, 11.0);
    EXPECT_EQ(ZTWString(beta.text), ZTWString(u"beta (2)"));
    EXPECT_EQ((std::vector<int>{beta.red, beta.green, beta.blue}), (std::vector<int>{255, 255, 187}));
    const PreviewPart &gamma = *byKey[14700303];
    EXPECT_EQ((std::vector<int>{gamma.red, gamma.green, gamma.blue}), (std::vector<int>{255, 168, 168}));
    EXPECT_EQ(ZTWString(gamma.text), ZTWString(u"gamma (1)"));
    // The bounds enclose all three frames: left and top come from the two at the origin, the right
    // edge of 31 from beta and the bottom of 30 from gamma.
    EXPECT_DOUBLE_EQ(bounds.left, 0.0);
    EXPECT_DOUBLE_EQ(bounds.top, 0.0);
    EXPECT_DOUBLE_EQ(bounds.right, 31.0);
    EXPECT_DOUBLE_EQ(bounds.bottom, 30.0);

    // The same vector and rectangle are handed in again, still filled from zebra, so this also
    // checks that a layout without components resets both.
    ASSERT_EQ(BuildElementLayoutPreview(factory, rafKeyObj(14700203), 1, parts, bounds), 0);
    EXPECT_TRUE(parts.empty()) << "mango has no components";
    EXPECT_DOUBLE_EQ(bounds.Width(), 0.0);
}

// The demo's catalogue type 1 offers "Quarter page" (80) and "Free size" (81).
TEST_F(RasterElementEditDemoTest, TheSizePopupOffersNoneThenTheCatalogueTypesSizesAndDropsOneNoLongerOffered) {
    // The layout's row is made by hand with size 80 chosen, so no template has to be loaded; the
    // sizes depend on the catalogue type alone.
    rafData stored;
    stored.rafkeyi = 14700201;
    stored.rafvgbkeyi = kTemplate;
    stored.rafrszkeyi = 80;
    ZTObjArr none;
    RasterElementEdit edit(factory, stored, none, rkpKeyObj(0));
    // As opening a document of the catalogue type does.
    ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(ktyKeyObj(1), 0), 0) << log.All();
    ASSERT_EQ(edit.LoadSizes(ktyKeyObj(1)), 0) << log.All();
    const LBArray2 &sizes = edit.GetSizes();
    // Entry 0 with key 0 stands for no size. The others follow by text and not by key: "Free size"
    // (81) comes before "Quarter page" (80), so the layout's size 80 is found at index 2.
    ASSERT_EQ(sizes.GetCount(), 3);
    EXPECT_EQ(sizes.GetKeyAt(0), 0);
    EXPECT_EQ(*sizes.GetTextAt(1), ZTWString(u"Free size"));
    EXPECT_EQ(*sizes.GetTextAt(2), ZTWString(u"Quarter page"));
    EXPECT_EQ(edit.SelectLayoutSize(), 2);

    // The raster template's catalogue type has no sizes: size 80 is no longer offered.
    ASSERT_EQ(edit.LoadSizes(ktyKeyObj(14700001)), 0);
    // The second load replaces the list, leaving just the entry for no size, and the selection
    // falls back to that entry.
    EXPECT_EQ(edit.GetSizes().GetCount(), 1);
    EXPECT_EQ(edit.SelectLayoutSize(), 0);
    edit.SetTexts(u"zebra", u"0", u"0");
    // Starts as a copy that still holds size 80, so the 0 expected below has to be written by
    // TakeElementLayout.
    rafData taken = stored;
    ASSERT_EQ(edit.TakeElementLayout(taken), 0);
    EXPECT_EQ(taken.rafrszkeyi, 0);
}

TEST_F(RasterElementEditDemoTest, AReadLayoutIsStoredFromTheEditorWithItsRelationsUnderTheStoredKeys) {
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
    RasterMgr raster(factory);
    ZTObjArr read;
    // Negative keys mark rows that are not stored yet. The number is the key with its sign turned,
    // so -1 and -2 give 1 and 2.
    for (const auto &[key, category] : std::vector<std::pair<int32_t, int32_t>>{{-1, 14700011}, {-2, 14700012}}) {
        rkpData row;
        row.rkpkeyi = key;
        row.rkprakkeyi = category;
        row.rkpnums = int16_t(-key);
        ASSERT_EQ(read.Add(row), 0);
    }
    RasterElementEdit edit(factory, vgbKeyObj(kTemplate), read);
    edit.SetTexts(u"Offer", u"0", u"0");
    // Owner and reference are both temporary keys. Storing has to replace the two of them with the
    // keys the components receive, or the relation would point at rows that do not exist.
    rkrData relation;
    relation.rkrrkpkeyi = -1;
    relation.rkrtyps = 3;
    relation.rkrrefi = -2;
    ASSERT_EQ(edit.GetRelationArray().Add(relation), 0);
    // The origin is away from zero, so a right edge taken for a width would show: 160 - 100 is 60,
    // and 90.5 - 50 is 40.5.
    const ZTRealRect bounds(100.0, 50.0, 160.0, 90.5); // 60 x 40.5 points
    const ZTObjArr contents;
    const ZTPtrArr previews;
    ZTObjArr rows;
    rafData stored;
    // Starts at -1, so the 0 checked below must have been set by the call.
    int32_t ruleFailure = -1;
    ASSERT_EQ(RasterElementRead::StoreElementLayout(factory, edit, rafKeyObj(0), vgbKeyObj(kTemplate), bounds,
                                                    hirKeyObj(), contents, previews, rows, stored, ruleFailure),
              0)
        << log.All();
    EXPECT_EQ(ruleFailure, 0);
    ASSERT_GT(stored.rafkeyi, 0);
    EXPECT_EQ(stored.rafbezc, ZTWString(u"Offer"));
    EXPECT_EQ(stored.rafvgbkeyi, kTemplate);
    // Sizes are kept in 65536ths of a point: 60 points are 3932160 and 40.5 points are 2654208, so
    // the half point survives as an integer.
    EXPECT_EQ(stored.rafbrei, 60 * 65536);
    EXPECT_EQ(stored.rafhoei, int32_t(40.5 * 65536));
    ASSERT_EQ(rows.GetCount(), 2);
    // The rows come back in the order they were given in, so the first is the former -1 and the
    // second the former -2. The relation check below depends on that.
    const int32_t first = static_cast<const rkpData *>(rows.GetAt(0))->rkpkeyi;
    const int32_t second = static_cast<const rkpData *>(rows.GetAt(1))->rkpkeyi;
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_EQ(static_cast<const rkpData *>(rows.GetAt(0))->rkprafkeyi, stored.rafkeyi);
    ZTObjArr relations;
    ASSERT_EQ(raster.GetComponentRelations(rkpKeyObj(first), relations, 1, 0), 0);
    ASSERT_EQ(relations.GetCount(), 1) << "the temporary key is the stored one's";
    EXPECT_EQ(static_cast<const rkrData *>(relations.GetAt(0))->rkrrefi, second);

    // Read again under its key: rebuilt with new components, the key and the new name kept, no
    // read-back needed.
    RasterElementEdit again(factory, stored, rows, rkpKeyObj(first));
    again.SetTexts(u"Offer again", u"0", u"0");
    ZTObjArr rebuilt;
    rafData kept;
    ASSERT_EQ(RasterElementRead::StoreElementLayout(factory, again, rafKeyObj(stored.rafkeyi), vgbKeyObj(kTemplate),
                                                    bounds, hirKeyObj(), contents, previews, rebuilt, kept,
                                                    ruleFailure),
              0)
        << log.All();
    EXPECT_EQ(kept.rafkeyi, stored.rafkeyi);
    EXPECT_EQ(kept.rafbezc, ZTWString(u"Offer again"));
    ASSERT_EQ(rebuilt.GetCount(), 2);
    // The component was made anew under another key, while the layout kept its own.
    EXPECT_NE(static_cast<const rkpData *>(rebuilt.GetAt(0))->rkpkeyi, first);
    ZTObjArr keys;
    ASSERT_EQ(raster.SelectComponentsOfElement(rafKeyObj(stored.rafkeyi), keys, 1), 0);
    // Two and not four: the components of the first storing are gone from the layout.
    EXPECT_EQ(keys.GetCount(), 2);
}

// The Basic tab's four boxes of a flag each, on gamma made an asset category (arranged, so that
// "Create and arrange for matching assets" is offered): each click sets or clears its own flag of
// the component's row and leaves every other bit.
TEST_F(RasterElementEditDemoTest, EachBasicOptionBoxSetsAndClearsItsOwnPlacementFlag) {
    // Done before the template is loaded, so that the data read in already has gamma's category as
    // an asset category.
    Sql("UPDATE rak SET raktyps = 3 WHERE rakkeyi = 14700013");
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, nullptr), 0) << log.All();
    RasterMgr raster(factory);
    const RasterElement *zebra = raster.GetRasterElement(rafKeyObj(kZebra), 1);
    const RasterComponent *gamma = raster.GetRasterComponent(rkpKeyObj(14700303), 1);
    ASSERT_TRUE(zebra && gamma) << log.All();
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(gamma->GetData()), 0);
    RasterElementEdit edit(factory, zebra->GetData(), rows, rkpKeyObj(14700303));
    uidialoghost::AppDialogHost ui;
    ui.app.factory = &factory;
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RasterEditorViewResources());
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RkpPageViewResources());
    // Each flag is a single bit, so one box's effect can be told from another's. The boxes are
    // clicked in this order.
    const struct {
        int32_t box, flag;
    } kBoxes[] = {{view_pal_rkp_basic::kAlwaysCreateNewFromComponentTemplate, 32},
                  {view_pal_rkp_basic::kCreateComponentForEachArticle, 256},
                  {view_pal_rkp_basic::kCreateAndArrangeForMatchingAssets, 4096},
                  {view_pal_rkp_basic::kIgnoreUnplacedComponents, 8192}};
    DlgEditRasterElement dialog(edit, factory);
    std::vector<std::vector<int32_t>> seen; // {flags before, after checking, after unchecking}
    ui.Step([&](IWindow *window) {
        rkpData *row = dialog.GetRider() ? dialog.GetRider()->GetComponent() : nullptr;
        ASSERT_NE(row, nullptr);
        // Clicked ahead of the loop, so whatever it changes in the row is already part of the
        // first "before" and does not count as a box's effect.
        uidialoghost::Click(window, view_pal_rkp_basic::kArrangeMatchingComponents);
        for (const auto &entry : kBoxes) {
            const int32_t before = row->rkpflgi;
            const bool on = uidialoghost::Click(window, entry.box);
            const int32_t checked = row->rkpflgi;
            uidialoghost::Click(window, entry.box);
            // The exclusive or leaves just the bits that changed. With flags of 1 before and 33
            // after checking, 33 ^ 1 is 32, the box's own flag; unchecked again, 1 ^ 1 is 0, so
            // nothing else was left behind.
            seen.push_back({on ? 1 : 0, checked ^ before, row->rkpflgi ^ before});
        }
        uidialoghost::Click(window, 0x603);
    });
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    // Makes sure the step went through all four boxes, since the loop below runs only over what
    // was gathered.
    ASSERT_EQ(seen.size(), 4u);
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], (std::vector<int32_t>{1, kBoxes[i].flag, 0})) << "box " << i;
}

// A rule's template of a catalogue variant is named under the variant type the user works in.
TEST_F(RasterElementEditDemoTest, ARulesTemplateOfAVariantTypeIsNamedUnderTheContextsType) {
    Sql("UPDATE vgb SET vgbbenc = NULL WHERE vgbkeyi = 8400010");
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(8400010), 1, nullptr, nullptr), 0) << log.All();
    RasterElementEdit edit(factory, vgbKeyObj(8400010), ZTObjArr());
    ZTObjArr rules;
    pruData rule;
    rule.prukeyi = 48;
    rule.prubezc = ZTWString(u"anchor first");
    ASSERT_EQ(rules.Add(rule), 0);
    // The loader and the tree are given the same table, so nodes the one brings in are there for
    // the other. It is declared first and so outlives both.
    ZTObjHashTable nodes(101);
    KypTreeLoader loader(factory, &nodes);
    CompTemplateContext context;
    // The variant type the user works in. It has to reach the loader before the list asks for a
    // template's name, because template 8400101 is looked up under it.
    context.kvtKey.kvtkeyi = 8400002;
    loader.SetContext(context);
    KypTreeCtrlData tree(factory, &nodes, &loader);
    RuleListData list(factory, edit, &tree);
    ASSERT_EQ(list.Init(), 0);
    ASSERT_EQ(list.SetRules(rules), 0);
    // The row is added for component -1 before the list is switched to that component, so that
    // SetComponent finds it. Rule 48 is the one handed to the list above.
    ASSERT_EQ(edit.AddRuleRow(-1, RasterElementEdit::kPlacementRules, 48, 8400101), 0);
    ASSERT_EQ(list.SetComponent(-1), 0);
    ASSERT_EQ(list.GetRowCount(), 1);
    EXPECT_EQ(testsupport::Narrow(list.GetCellText(RuleListData::kTemplate, list.GetRowKey(0))), "Headline north")
        << log.All();
    // Shown in the tree under that variant type too.
    listtest::RecordingListControl control;
    // The control is declared after the list and so is destroyed before it. For that reason it is
    // taken off again below, and the list is not left with a pointer to it.
    list.SetListControl(&control);
    control.selection = {0};
    const kypKeyObj shown = list.ShowTemplateOfSelectedRule();
    // The key returned carries both parts: the template from the rule's row and the variant type
    // from the loader's context.
    EXPECT_EQ(std::make_pair(shown.kypkeyi, shown.kypkvtkeyi), std::make_pair(8400101, 8400002));
    list.SetListControl(nullptr);
    // A template of no variant type is found at the first try.
    ASSERT_EQ(list.SetTemplateOfRow(0, 8400100), 0);
    // The cell follows the row's new template without SetComponent being called again.
    EXPECT_EQ(testsupport::Narrow(list.GetCellText(RuleListData::kTemplate, list.GetRowKey(0))), "Price box");
}

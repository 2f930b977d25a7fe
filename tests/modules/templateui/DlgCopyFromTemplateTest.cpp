// The copy-from-template dialog run modally in the headless host on a copy of the demo database:
// the source popup, the style-sheet tab's offer and order, the simple tabs' two lists, the choice
// handed to the template copier at OK (and copied by it), the source kept in the settings, the
// page-layout notice, and a failing collection that leaves the copier empty and is the result.
#include "app/ui/UiIniConfig.h"
#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/cltData.h"
#include "datamodel/bloData.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/IxColorInImpl.h"
#include "host/values/layout/IxVorgabenInImpl.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxVorgaben.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "base/io/config/TextResources.h"
#include "datamodel/stlData.h"
#include "datamodel/tbfData.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "modules/templates/ModVgbHooks.h"
#include "modules/templates/TemplateCopier.h"
#include "modules/templateui/DlgCopyFromTemplate.h"
#include "modules/templateui/PalTemplCopyCompTempls.h"
#include "modules/templateui/PalTemplCopyHierarchy.h"
#include "modules/templateui/PalTemplCopySimple.h"
#include "modules/templateui/PalTemplCopyStyle.h"
#include "modules/templateui/TemplateDialogViews.h"
#include "platform/sys/Memory.h"
#include "host/ui/tree/_InTreeLB.h"
#include "host/ui/tree/_InTreeNode.h"
#include "ix/window/BmpStore.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/modules/templateui/TemplateTabDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace dlg_copy_from_template_test {

using D = DlgCopyFromTemplate;
using Names = std::vector<std::u16string>;
using uidialoghost::Click;
using uidialoghost::Enabled;
// The SQL texts below write these keys out as literals: rows with 12200010 belong to the source,
// 12200020 to the second source and 12200011 to the destination. A change here has to be made
// there as well.
constexpr int32_t kSource = 12200010, kOtherSource = 12200020, kTarget = 12200011, kNorth = 12200002;

// A static inside the function, so the record outlives each test. SetUp clears it, and a test that
// wants to tell phases apart clears it again in its step.
std::vector<std::string> &Shown() {
    static std::vector<std::string> shown;
    return shown;
}
// Notes the alert and answers OK at once, so no modal message holds up the step. An alert that
// arrives with an empty text is noted as "<error>", which is the word the tests below look for.
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    Shown().push_back(text.GetLength() > 0 ? testsupport::Narrow(text) : "<error>");
    return IxAlertOk;
}
// No namesake question is expected; one asked is declined and seen in the record.
int32_t Decline(const ZTWString &question, int16_t &answer) {
    Shown().push_back("asked: " + testsupport::Narrow(question));
    answer = 0;
    return 0;
}
// Sets only the overwrite question; the other members keep what their default construction gives
// them.
ModVgbPalettes Questions() {
    ModVgbPalettes routines;
    routines.askOverwrite = Decline;
    return routines;
}

// The shipped texts: the framework's (block 2), the labels (block 6) and the dialogs'.
class DialogTexts : public ZTTextHandler {
public:
    // EXPECT instead of ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor. The handler is registered last, once its texts are loaded and the language is
    // set.
    DialogTexts() {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        EXPECT_EQ(ZTLoadTextResource(framework, languages, 30001), 0);
        EXPECT_EQ(ZTLoadTextResource(labels, languages, 30005), 0);
        EXPECT_EQ(ZTLoadTextResource(dialogs, languages, 30011), 0);
        SetLanguage(3);
        ZTSetApplicationTextHandler(this);
    }
    // Takes the registration back, since the application would otherwise keep a pointer to a
    // destroyed handler.
    ~DialogTexts() override { ZTSetApplicationTextHandler(nullptr); }
    // The upper 16 bits of a key are its block. Key 0x00020005 gives block 2 and is looked up in
    // the framework texts, 0x00060001 gives block 6 and goes to the labels, and any other block
    // goes to the dialog texts.
    int32_t GetText(int32_t key, ZTWString &out) override {
        const int32_t block = key >> 16;
        ZTTextProvider &from = block == 2 ? framework : block == 6 ? labels : dialogs;
        return from.GetText(GetLanguage(), key, out);
    }

private:
    ZTTextProvider framework, labels, dialogs;
};

// Clicks on a tab's trees as the host's tree widgets report them; the tab made their widgets.
struct TreeClicks {
    IWindow *window;
    // The row counts the rows visible at the moment and is turned into a node key here. Without
    // add the click replaces the selection, with add it extends it. A failing ASSERT leaves only
    // this helper, and the step goes on.
    void ClickNode(WidgetID tree, int32_t row, bool add = false) {
        InterfacePtr<IInTreeCtrlDataProvider> p(dialoghost::Widget(window, tree), IInTreeCtrlDataProvider::kDefaultIID);
        _InTreeLB *t = selectionuser::TreeOf(window, tree);
        ASSERT_TRUE(p && t) << tree;
        ASSERT_LT(row, t->GetRowCount()) << tree;
        // Runs from the last selected node to the first, because each deselection shortens the
        // list and would shift the indexes of those behind it. With add the loop does not run at
        // all.
        for (int32_t i = p->GetSelectedNodeCount() - 1; i >= 0 && !add; --i)
            p->SelectNode(p->GetSelectedNode(i), 0, 0);
        p->SelectNode(t->GetRowKey(row), 1, 1);
    }
    void CtrlClickNode(WidgetID tree, int32_t row) { ClickNode(tree, row, true); }
    // Opens the node and then selects it alone, as ClickNode does without add. The rows below move
    // down by the children shown, so later row numbers must count the opened tree: after opening
    // row 0 with five children, the former row 1 is row 6.
    void ClickExpander(WidgetID tree, int32_t row) {
        _InTreeLB *t = selectionuser::TreeOf(window, tree);
        ASSERT_TRUE(t) << tree;
        ASSERT_LT(row, t->GetRowCount()) << tree;
        t->ExpandNode(t->GetRowKey(row));
        ClickNode(tree, row);
    }
};

// The declaration order carries the lifetimes: the settings are built on the ini object and are
// declared after it, so they are destroyed first. The copier holds the loaded target and is
// dropped explicitly in TearDown before that target is released.
class DlgCopyFromTemplateTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal failure in the base's SetUp returns only from that function, so it has to be
        // asked for here before anything is built on the session.
        if (HasFatalFailure())
            return;
        host.AddViews(TemplateDialogViewResources());
        Shown().clear();
        // The flag is shared by all dialogs and stays down once the notice was shown. Raising it
        // here makes every test independent of those that ran before it.
        D::PageLayoutWarningDue() = 1;
        // The component-template notice is a test of its own.
        PalTemplCopyCompTempls::NoticeDue() = 0;
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
        // Only a raw pointer is handed over; the fixture keeps the object, and TearDown takes the
        // pointer back before the object is destroyed.
        uitesthooks::SettingsInUse() = settings.get();
        // The source's styles beside the demo's: the four "no style" names (one spelt in
        // another case), a style of another variant type, one more of each kind.
        Sql("INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts, stlstlb) VALUES "
            "(12200943, 0, 12200010, 'alpha lead', 0, NULL), "
            "(12200944, 0, 12200010, '[No paragraph style]', 0, NULL), "
            "(12200945, 0, 12200010, '[Kein Zeichenstil]', 1, NULL), "
            "(12200946, 0, 12200010, '[No character style]', 1, NULL), "
            "(12200947, 0, 12200010, '[Kein Absatzstil]', 0, NULL), "
            "(12200948, 0, 12200010, '[no paragraph style]', 0, NULL), "
            "(12200949, 12200003, 12200010, 'South only', 0, NULL), "
            "(12200950, 0, 12200010, 'Bold', 1, NULL)");
        // The names show the order used by the lists: ignoring case, "beta grid" stands between
        // "Alpha grid" and "Copy price table", while by character codes it would come last.
        Sql("INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps, tbftbfb) VALUES "
            "(12200951, 0, 12200010, 0, 'beta grid', 1, NULL), (12200952, 0, 12200010, 0, 'Alpha grid', 1, NULL)");
        // The loaded template is held from here until ReleaseTemplate in TearDown. The copier
        // below works on it, so loading has to succeed first.
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTarget), 1, nullptr, &target), 0) << log.All();
        copier = std::make_unique<TemplateCopier>(factory, target, TemplateCopier::kCopyFromTemplate,
                                                  TemplateCopier::kChosenStylesOnly);
    }
    // The order matters: the copier built on the target goes first, then the target is released,
    // and the base's TearDown comes last because the release still needs the session's factory. A
    // target that is null, after a SetUp that failed early, is skipped.
    void TearDown() override {
        copier.reset();
        if (target)
            ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(kTarget), 1), "the test's copy goes");
        uitesthooks::SettingsInUse() = nullptr;
        EditorSession::TearDown();
    }
    // The order of the two sources is the order of the popup: position 0 is "Copy source",
    // position 1 "Whole source". The dialog gets the copier as a raw pointer, which the fixture
    // keeps. EXPECT is used because ASSERT cannot leave a function that returns a value.
    std::unique_ptr<D> MakeDialog() {
        auto dialog = std::make_unique<D>(factory, copier.get(), 0x6051A);
        dialog->DestinationVariantType() = kvtKeyObj(kNorth);
        EXPECT_EQ(dialog->SourceTemplates().Add(ZTWString(u"Copy source"), kSource), 0);
        EXPECT_EQ(dialog->SourceTemplates().Add(ZTWString(u"Whole source"), kOtherSource), 0);
        return dialog;
    }
    static D *Open() { return dynamic_cast<D *>(IxWindowManager::Get()->FindWindow(D::kWindowId)); }
    // The table name doubles as the prefix of its columns: for "tbf" the condition reads
    // tbfvgbkeyi = 12200011, the destination. The inner SELECT sorts and removes duplicates before
    // the names are joined. This order minds case, so "Copy emphasis north" comes before "alpha
    // lead".
    std::string TargetRows(const std::string &table, const std::string &name) {
        return Text("SELECT group_concat(n, ', ') FROM (SELECT DISTINCT " + name + " AS n FROM " + table + " WHERE " +
                    table + "vgbkeyi = 12200011 ORDER BY " + name + ")");
    }

    uidialoghost::UiDialogHost host;
    DialogTexts texts;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Answer};
    testsupport::ScopedSlot<ModVgbPalettes> questions{ModVgbPalettesSlot, Questions()};
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    testsupport::TempFolder folder{"vesk-copy-from-template"};
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<UiIniConfig> settings;
    DocTemplate *target = nullptr;
    std::unique_ptr<TemplateCopier> copier;
};

// The style tab offers the source's styles of the destination's variant type without the four
// "no style" entries, paragraph styles first; moves keep that order; the simple tab's lists stay
// in name order; OK hands both choices to the copier, which copies them into the destination.
TEST_F(DlgCopyFromTemplateTest, TheChosenStylesAndTableFormatsReachTheCopierInTheirOrder) {
    Names styles, stylesAfterMove, chosenStyles, formats, formatsAfterMove, formatsBack, kinds;
    std::vector<int32_t> buttonsAtStart, buttonsAfterMove, listWidths, columnWidths;
    // The step is handed over before the dialog exists and runs inside DoModal below. It fills the
    // locals captured by reference, which are compared after the dialog has closed.
    host.Step([&](IWindow *window) {
        templatetabdoubles::ListClicks screen{window};
        kinds = selectionuser::Rows(window, D::kKinds);
        // Tab positions follow the list of kinds from 0: 1 is table formats, 2 style sheets, 3
        // colours, 4 element layouts and 5 page layouts. The other tests use the same positions.
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_from_template::kTabs, 2));
        // Mind the names: on this tab kSelectedPanel is the list still on offer and kPanel the
        // list of chosen styles. kButton moves the marked row from the first to the second.
        styles = selectionuser::Rows(window, view_pal_templ_copy_style::kSelectedPanel);
        // The states are noted in the order add, remove, add all, remove all. At the start they
        // are 0, 0, 1, 0: no row is marked and nothing is chosen yet, but there are styles to
        // take.
        for (const int32_t id : {view_pal_templ_copy_style::kButton, view_pal_templ_copy_style::kRemove,
                                 view_pal_templ_copy_style::kSelectAll, view_pal_templ_copy_style::kRemoveAll})
            buttonsAtStart.push_back(Enabled(window, id) ? 1 : 0);
        // The character style first, then a paragraph style: the paragraph style heads the list.
        screen.ClickRow(view_pal_templ_copy_style::kSelectedPanel, 4);
        ASSERT_TRUE(Click(window, view_pal_templ_copy_style::kButton));
        // The first move took row 4, "Copy emphasis north", from the end of the list, so row 1 is
        // still "alpha lead".
        screen.ClickRow(view_pal_templ_copy_style::kSelectedPanel, 1);
        ASSERT_TRUE(Click(window, view_pal_templ_copy_style::kButton));
        stylesAfterMove = selectionuser::Rows(window, view_pal_templ_copy_style::kSelectedPanel);
        chosenStyles = selectionuser::Rows(window, view_pal_templ_copy_style::kPanel);
        for (const int32_t id : {view_pal_templ_copy_style::kButton, view_pal_templ_copy_style::kRemove,
                                 view_pal_templ_copy_style::kSelectAll, view_pal_templ_copy_style::kRemoveAll})
            buttonsAfterMove.push_back(Enabled(window, id) ? 1 : 0);
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_from_template::kTabs, 1));
        // The simple tabs share one class, and each numbers its controls from a base of its own.
        // Base plus offset therefore addresses the list or button of one particular tab.
        const int32_t base = D::kTableFormatsBase;
        // Each list's name column as wide as the list, at least 100.
        if (PalTemplCopySimple *tab = Open() ? Open()->GetSimpleTab(D::kTableFormatsTab) : nullptr) {
            for (const int32_t id : {base + PalTemplCopySimple::kAvailable, base + PalTemplCopySimple::kSelected}) {
                int32_t left = 0, top = 0, right = 0, bottom = 0;
                tab->GetControlManager().FindControl(id)->GetFrame(left, top, right, bottom);
                listWidths.push_back(std::max(right - left, 100));
            }
            for (TemplCopySimpleData *data : {&tab->GetAvailableData(), &tab->GetSelectedData()})
                columnWidths.push_back(data->GetColumnWidth(TemplCopySimpleData::kNameColumn));
        }
        formats = selectionuser::Rows(window, base + PalTemplCopySimple::kAvailable);
        // Row 0 is "Alpha grid". Once it has moved, "beta grid" and "Copy price table" remain, so
        // row 1 is the latter. The chosen list then has "Alpha grid" at row 0, and the removal
        // sends it back.
        screen.ClickRow(base + PalTemplCopySimple::kAvailable, 0);
        ASSERT_TRUE(Click(window, base + PalTemplCopySimple::kAdd));
        screen.ClickRow(base + PalTemplCopySimple::kAvailable, 1);
        ASSERT_TRUE(Click(window, base + PalTemplCopySimple::kAdd));
        screen.ClickRow(base + PalTemplCopySimple::kSelected, 0);
        ASSERT_TRUE(Click(window, base + PalTemplCopySimple::kRemove));
        formatsBack = selectionuser::Rows(window, base + PalTemplCopySimple::kAvailable);
        formatsAfterMove = selectionuser::Rows(window, base + PalTemplCopySimple::kSelected);
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
    });
    auto dialog = MakeDialog();
    ASSERT_EQ(dialog->DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(kinds, (Names{u"Component templates", u"Table formats", u"Style sheets", u"Colors", u"Element layouts",
                            u"Page layouts", u"Table styles", u"Cell styles"}));
    EXPECT_EQ(styles, (Names{u"[no paragraph style]", u"alpha lead", u"Copy body", u"Bold", u"Copy emphasis north"}))
        << "paragraph styles first, by name ignoring case; the four names, spelt exactly, never";
    EXPECT_EQ(buttonsAtStart, (std::vector<int32_t>{0, 0, 1, 0}));
    EXPECT_EQ(stylesAfterMove, (Names{u"[no paragraph style]", u"Copy body", u"Bold"}));
    EXPECT_EQ(chosenStyles, (Names{u"alpha lead", u"Copy emphasis north"}));
    // After the moves no row is marked, so the buttons for single rows are off again; both lists
    // hold something, so both buttons for all rows are on.
    EXPECT_EQ(buttonsAfterMove, (std::vector<int32_t>{0, 0, 1, 1}));
    EXPECT_EQ(formats, (Names{u"Alpha grid", u"beta grid", u"Copy price table"}));
    // Has to come before the comparison and the index below: had the tab not been found, both
    // lists of widths would be empty and therefore equal.
    ASSERT_EQ(listWidths.size(), 2u);
    EXPECT_EQ(columnWidths, listWidths);
    EXPECT_GT(listWidths[0], 100) << "the fixture's lists are wider than the minimum";
    EXPECT_EQ(formatsAfterMove, (Names{u"Copy price table"}));
    EXPECT_EQ(formatsBack, (Names{u"Alpha grid", u"beta grid"})) << "back at its place in the name order";
    ASSERT_EQ(dialog->GetResult(), dialog->GetOkButtonId());
    EXPECT_EQ(copier->GetSourceTemplateKey().vgbkeyi, kSource);
    // Two styles and one table format; "Alpha grid" was put back and does not count.
    EXPECT_EQ(copier->GetSelectedCount(), 3);
    // OK has only stored the choice in the copier; the rows are written here, so the destination
    // can be read only after this call. "Target price table" is the one format in it that was not
    // chosen.
    ASSERT_EQ(copier->Run(nullptr), 0) << log.All();
    EXPECT_EQ(TargetRows("tbf", "tbfbezc"), "Copy price table, Target price table");
    EXPECT_EQ(TargetRows("stl", "stlbezc"), "Copy emphasis north, alpha lead");
    EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
}

// The popup changes the source and every tab follows; Cancel keeps it in the settings, and the
// next dialog starts with it. A source of another cluster offers only formats for all variants.
TEST_F(DlgCopyFromTemplateTest, TheSourceComesFromThePopupAndBackFromTheSettings) {
    // One format belongs to variant type 12200002, the destination's own, and one has variant type
    // 0, which stands for all. Only the first depends on whether source and destination share a
    // cluster.
    Sql("INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps, tbftbfb) VALUES "
        "(12200953, 12200002, 12200020, 0, 'North grid', 1, NULL), (12200954, 0, 12200020, 0, 'Whole grid', 1, NULL)");
    Sql("UPDATE vgb SET vgbcltkeyi = 12200099 WHERE vgbkeyi = 12200020");
    Names before, after, afterChosen, formats, again, formatsAgain;
    bool popupEnabled = false;
    host.Step([&](IWindow *window) {
        popupEnabled = Enabled(window, view_copy_from_template::kTemplatePopup);
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_from_template::kTabs, 2));
        before = selectionuser::Rows(window, view_pal_templ_copy_style::kSelectedPanel);
        // Something has to be chosen before the source changes, or the empty list of chosen styles
        // afterwards would prove nothing.
        templatetabdoubles::ListClicks{window}.ClickRow(view_pal_templ_copy_style::kSelectedPanel, 0);
        ASSERT_TRUE(Click(window, view_pal_templ_copy_style::kButton));
        ASSERT_TRUE(hostsim::user::Choose(window, view_copy_from_template::kTemplatePopup, 1));
        after = selectionuser::Rows(window, view_pal_templ_copy_style::kSelectedPanel);
        afterChosen = selectionuser::Rows(window, view_pal_templ_copy_style::kPanel);
        // Read while the style tab is in front: the table formats follow the new source without
        // their tab being opened.
        formats = selectionuser::Rows(window, D::kTableFormatsBase + PalTemplCopySimple::kAvailable);
        ASSERT_TRUE(Click(window, uitesthooks::kCancel));
    });
    {
        // The inner block destroys the first dialog before the settings are read and the second
        // one is made, so the source can reach the second only through the settings.
        auto dialog = MakeDialog();
        dialog->DestinationCluster() = cltKeyObj(12200098);
        ASSERT_EQ(dialog->DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_EQ(dialog->GetSourceKey().vgbkeyi, kOtherSource);
    }
    // The section is a state of the configuration object and has to be set before GetString, which
    // looks the key up in it. A result other than 0 means that the key was found.
    ini->m_section = ZTString("DlgCopyFromTemplate");
    ZTString stored;
    EXPECT_NE(ini->GetString("SourceVgbKey", stored, ""), 0);
    EXPECT_EQ(std::string(stored.GetText()), "12200020");
    // This step leaves the popup alone, so what it lists comes from the source stored by the
    // cancelled dialog.
    host.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_from_template::kTabs, 2));
        again = selectionuser::Rows(window, view_pal_templ_copy_style::kSelectedPanel);
        formatsAgain = selectionuser::Rows(window, D::kTableFormatsBase + PalTemplCopySimple::kAvailable);
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
    });
    // No destination cluster is set this time. The format of the north variant type is then
    // offered too, unlike in the first dialog with its differing cluster 12200098.
    auto dialog = MakeDialog();
    ASSERT_EQ(dialog->DoModal(), 0);
    EXPECT_TRUE(popupEnabled) << "two templates offered";
    EXPECT_EQ(before.size(), 5u);
    EXPECT_EQ(after, (Names{u"Whole body"})) << "the new source's styles";
    EXPECT_TRUE(afterChosen.empty()) << "the choice of the former source is dropped";
    EXPECT_EQ(formats, (Names{u"Whole grid"})) << "another cluster: the format of one variant type is left out";
    EXPECT_EQ(again, (Names{u"Whole body"}));
    EXPECT_EQ(formatsAgain, (Names{u"North grid", u"Whole grid"})) << "the same cluster: every format";
    EXPECT_EQ(copier->GetSourceTemplateKey().vgbkeyi, kOtherSource);
    EXPECT_EQ(copier->GetSelectedCount(), 0) << "nothing chosen";
}

// A source with many table formats lists them without their variant types: one of another
// cluster still offers only the formats that are one row for all variant types.
TEST_F(DlgCopyFromTemplateTest, ManyTableFormatsOfAnotherClusterAreOfferedOnlyWhenForAllVariants) {
    std::string rows = "(12200953, 12200002, 12200020, 0, 'North grid', 1, NULL), "
                       "(12200954, 0, 12200020, 0, 'Whole grid', 1, NULL)";
    // Adds 50 formats for all variant types with keys 12201000 to 12201049, clear of the other
    // rows. The names run from "Filler 100" to "Filler 149", so they all have three digits and
    // differ.
    for (int32_t i = 0; i < 50; ++i)
        rows += ", (" + std::to_string(12201000 + i) + ", 0, 12200020, 0, 'Filler " + std::to_string(100 + i) +
                "', 1, NULL)";
    Sql("INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc, tbftyps, tbftbfb) VALUES " + rows);
    Sql("UPDATE vgb SET vgbcltkeyi = 12200099 WHERE vgbkeyi = 12200020");
    // The source's cluster was set to 12200099 above, so 12200098 is a different one and 12200099
    // the same. The flag tells whether "North grid" may be offered.
    const struct {
        const char *what;
        int32_t cluster;
        bool north;
    } cases[] = {{"another cluster", 12200098, false}, {"the same cluster", 12200099, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Names formats;
        host.Step([&](IWindow *window) {
            ASSERT_TRUE(hostsim::user::Choose(window, view_copy_from_template::kTemplatePopup, 1));
            ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_from_template::kTabs, 1));
            formats = selectionuser::Rows(window, D::kTableFormatsBase + PalTemplCopySimple::kAvailable);
            ASSERT_TRUE(Click(window, uitesthooks::kCancel));
        });
        auto dialog = MakeDialog();
        dialog->DestinationCluster() = cltKeyObj(c.cluster);
        ASSERT_EQ(dialog->DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        // 50 fillers and the two grids make 52; with another cluster "North grid" is left out and
        // 51 remain. The counts by name below make sure that it is this row that is missing.
        EXPECT_EQ(formats.size(), c.north ? 52u : 51u);
        EXPECT_EQ(std::count(formats.begin(), formats.end(), u"North grid"), c.north ? 1 : 0);
        EXPECT_EQ(std::count(formats.begin(), formats.end(), u"Whole grid"), 1);
    }
}

// A choice that cannot be handed over completely leaves the copier empty, is shown, and is the
// dialog's result instead of OK, so that the caller copies nothing as if it were chosen.
TEST_F(DlgCopyFromTemplateTest, AFailingCollectionEmptiesTheCopierAndIsTheResult) {
    // Both the style and the table-format tab get a full choice first, so there is something to
    // collect when the failure strikes and an empty copier is a real result.
    host.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_from_template::kTabs, 2));
        ASSERT_TRUE(Click(window, view_pal_templ_copy_style::kSelectAll));
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_from_template::kTabs, 1));
        ASSERT_TRUE(Click(window, D::kTableFormatsBase + PalTemplCopySimple::kSelectAll));
        // Placed directly before OK, so that filling the lists and moving the rows still have
        // memory. The guard is a local of the step and ends with it.
        psys::ScopedAllocFailure failing(0);
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
    });
    auto dialog = MakeDialog();
    // DoModal still returns 0, because the dialog itself ran. The failure is found only in
    // GetResult, which a caller therefore has to compare with the OK button's id before it runs
    // the copier.
    ASSERT_EQ(dialog->DoModal(), 0);
    EXPECT_EQ(dialog->GetResult(), ZTErr::ALLOCERR);
    EXPECT_NE(dialog->GetResult(), dialog->GetOkButtonId());
    EXPECT_EQ(copier->GetSelectedCount(), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"<error>"});
}

// The element layouts under their hierarchy: hierarchies and loose layouts together by name,
// below a node its sub-hierarchies, then its layouts by number as text; only layouts are taken;
// the chosen ones leave the tree and reach the copier. The page-layout notice comes once.
TEST_F(DlgCopyFromTemplateTest, LayoutsAreChosenFromTheirHierarchyAndTheNoticeComesOnce) {
    Sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, "
        "rafbfls) VALUES (12200961, 12200010, 0, 'Loose box', 1, 40, 30, 0, 0, 0), "
        "(12200962, 12200010, 0, 'Two', 1, 40, 30, 0, 0, 0), (12200963, 12200010, 0, 'Nine', 1, 40, 30, 0, 0, 0), "
        "(12200964, 12200010, 0, 'Ten', 1, 40, 30, 0, 0, 0), (12200965, 12200010, 0, 'Deep box', 1, 40, 30, 0, 0, 0)");
    // "boxes" in lower case is expected before "Empty", which shows that case is ignored. "Inner"
    // has "boxes" as its parent. "Pages" carries 10 instead of 4 in hirdtys and must not turn up
    // among the element layouts.
    Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
        "(12200971, 0, 0, 'boxes', 12200010, 2, 4, 0), (12200972, 0, 12200971, 'Inner', 12200010, 2, 4, 0), "
        "(12200973, 0, 0, 'Empty', 12200010, 2, 4, 0), (12200974, 0, 0, 'Pages', 12200010, 2, 10, 0)");
    // "Two", "Nine" and "Ten" get the numbers 2, 9 and 10. Compared as text "10" comes before "2"
    // and "9", hence the order Ten, Two, Nine. The node "Empty" refers to a layout for which no
    // row is inserted, and "Loose box" has no assignment at all.
    Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
        "(12200971, 0, 12200962, 4, 2, 0), (12200971, 0, 12200963, 4, 9, 0), (12200971, 0, 12200964, 4, 10, 0), "
        "(12200972, 0, 12200965, 4, 1, 0), (12200973, 0, 12200999, 4, 1, 0)");
    const int32_t base = 710018;
    const int32_t tree = base + PalTemplCopyHierarchy::kSourceTree, flat = base + PalTemplCopyHierarchy::kFlatTree;
    Names top, allChosen, afterRemoveAll, expanded, afterAdd, chosen;
    std::vector<const ZTBitMap *> icons;
    int32_t addOnHierarchy = -1;
    std::vector<std::string> notices;
    host.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_from_template::kTabs, 4));
        TreeClicks screen{window};
        top = selectionuser::TreeRows(window, tree);
        // Takes everything and gives it back before any node is opened: the flat list must show
        // all five layouts by name, also those in closed nodes, and the tree must then look as it
        // did at first.
        ASSERT_TRUE(Click(window, base + PalTemplCopyHierarchy::kSelectAll));
        allChosen = selectionuser::TreeRows(window, flat);
        ASSERT_TRUE(Click(window, base + PalTemplCopyHierarchy::kRemoveAll));
        afterRemoveAll = selectionuser::TreeRows(window, tree);
        screen.ClickExpander(tree, 0);
        expanded = selectionuser::TreeRows(window, tree);
        // Opening "boxes" has also selected it. A hierarchy by itself cannot be taken, so the add
        // button must be off here.
        addOnHierarchy = Enabled(window, base + PalTemplCopyHierarchy::kAdd) ? 1 : 0;
        // In the opened tree row 2 is "Ten" and row 6 is "Loose box". The second click extends the
        // selection, so one click on add takes both.
        screen.ClickNode(tree, 2);
        screen.CtrlClickNode(tree, 6);
        ASSERT_TRUE(Click(window, base + PalTemplCopyHierarchy::kAdd));
        afterAdd = selectionuser::TreeRows(window, tree);
        chosen = selectionuser::TreeRows(window, flat);
        if (_InTreeLB *list = selectionuser::TreeOf(window, flat))
            for (int32_t r = 0; r < list->GetRowCount(); ++r)
                icons.push_back(list->FindNode(list->GetRowKey(r))->GetIcon().GetBitMap());
        // Visits the page-layout tab twice with another tab in between. Were the notice given at
        // each visit, the record read afterwards would hold two entries.
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_from_template::kTabs, 5));
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_from_template::kTabs, 4));
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_from_template::kTabs, 5));
        notices = Shown();
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_from_template::kTabs, 4));
        // The box belongs to the element layouts, so only their hierarchy flag may be set in the
        // copier, while the one for page layouts stays 0.
        ASSERT_TRUE(Click(window, base + PalTemplCopyHierarchy::kSortBox));
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
    });
    auto dialog = MakeDialog();
    ASSERT_EQ(dialog->DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(top, (Names{u"boxes", u"Empty", u"Loose box"})) << "assigned layouts only under their node";
    EXPECT_EQ(allChosen, (Names{u"Deep box", u"Loose box", u"Nine", u"Ten", u"Two"}));
    EXPECT_EQ(afterRemoveAll, top) << "every layout offered again";
    EXPECT_EQ(expanded, (Names{u"boxes", u"  Inner", u"  Ten", u"  Two", u"  Nine", u"Empty", u"Loose box"}));
    EXPECT_EQ(addOnHierarchy, 0);
    EXPECT_EQ(afterAdd, (Names{u"boxes", u"Empty"}));
    EXPECT_EQ(chosen, (Names{u"Loose box", u"Ten"}));
    // The chosen layouts show the element layouts' icon.
    ZTBitMapRef layoutIcon;
    // Icons are compared by address, so the expected one has to come from the same store as those
    // in the list. The reference taken here is given back once the comparison is done.
    ASSERT_EQ(BmpStore::Register(23285, layoutIcon), 0);
    EXPECT_NE(layoutIcon.GetBitMap(), nullptr);
    EXPECT_EQ(icons, (std::vector<const ZTBitMap *>(2, layoutIcon.GetBitMap())));
    layoutIcon.Release();
    EXPECT_EQ(notices, std::vector<std::string>{"If you want to copy page layouts, please make sure that the used "
                                                "element layouts exist in the destination template or copy them as "
                                                "well."});
    ASSERT_EQ(dialog->GetResult(), dialog->GetOkButtonId());
    EXPECT_EQ(copier->WithElementLayoutHierarchy, 1);
    EXPECT_EQ(copier->WithPageLayoutHierarchy, 0);
    // The sorting option is written to the settings as well, as "y", apart from the flag that the
    // copier gets.
    ini->m_section = ZTString("DlgCopyFromTemplate");
    ZTString stored;
    EXPECT_NE(ini->GetString("ElelaysWithPathes", stored, ""), 0);
    EXPECT_EQ(std::string(stored.GetText()), "y");
    EXPECT_EQ(copier->GetSelectedCount(), 2);
    ASSERT_EQ(copier->Run(nullptr), 0) << log.All();
    // The query also asks for "Two", which was not chosen; if the copier took it, the name would
    // appear in the result.
    EXPECT_EQ(Text("SELECT group_concat(rafbezc, ', ') FROM (SELECT rafbezc FROM raf WHERE rafvgbkeyi = 12200011 "
                   "AND rafbezc IN ('Loose box', 'Ten', 'Two') ORDER BY rafbezc)"),
              "Loose box, Ten");
}

// The colours tab lists the colours of the source's stored defaults in name order; one chosen
// reaches the copier.
TEST_F(DlgCopyFromTemplateTest, TheColoursComeFromTheSourcesStoredDefaults) {
    // The slots hand the work of the defaults, the colours and the colour attributes to the host's
    // implementations. They have to be in place before the first of these objects is made, and
    // they stay until the dialog, declared after them, is gone.
    testsupport::ScopedSlot<IxImplFamily<IIxVorgaben>> family{IxVorgabenHostSlot, IxVorgabenInImplFamily()};
    testsupport::ScopedSlot<IxImplFamily<IIxColor>> colors{IxColorHostSlot, IxColorInImplFamily()};
    testsupport::ScopedSlot<IxAttributeMaker> colorMaker{InAttributeColorMakerSlot, &MakeInAttributeColor};
    // The dialog reads the defaults of the running host's kind.
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    {
        // Builds the defaults in memory, turns them into bytes and stores these under the source's
        // key, which is where the dialog has to find them. "Sky" is added before "Moss", so a list
        // in name order cannot come about by accident.
        IxVorgaben defaults(1);
        for (const char16_t *name : {u"Sky", u"Moss"}) {
            auto *attribute = new (std::nothrow) InAttributeColor(0x1C01);
            ASSERT_NE(attribute, nullptr);
            attribute->SetName(ZTWString(name));
            auto *color = psys::New<IxColor>(1);
            IxColorInImpl::Of(*color)->SetValue(attribute);
            ASSERT_EQ(defaults.AddColor(color), 0);
        }
        ZTBinary bytes;
        ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*defaults.GetData(), bytes), 0);
        bloData row;
        row.bloobjkeyi = kSource;
        row.bloblob = bytes;
        ASSERT_EQ(ClientBloMgr(factory).UpdateOrInsert(0, row), 0);
    }
    Names offered, chosen;
    host.Step([&](IWindow *window) {
        templatetabdoubles::ListClicks screen{window};
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_copy_from_template::kTabs, 3));
        const int32_t base = D::kColorsBase;
        offered = selectionuser::Rows(window, base + PalTemplCopySimple::kAvailable);
        // Row 0 is "Moss", the first by name though added second.
        screen.ClickRow(base + PalTemplCopySimple::kAvailable, 0);
        ASSERT_TRUE(Click(window, base + PalTemplCopySimple::kAdd));
        chosen = selectionuser::Rows(window, base + PalTemplCopySimple::kSelected);
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
    });
    auto dialog = MakeDialog();
    ASSERT_EQ(dialog->DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(offered, (Names{u"Moss", u"Sky"}));
    EXPECT_EQ(chosen, (Names{u"Moss"}));
    ASSERT_EQ(dialog->GetResult(), dialog->GetOkButtonId());
    EXPECT_EQ(copier->GetSelectedCount(), 1);
    EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
}

// The component templates of the destination's variant type in their folders: folders first,
// then templates by name; a folder chosen brings all its templates, also of hidden types; the
// flat list keeps names in order; a single template without a thumbnail says so; OK
// gives the templates and, sorted into the tree, each folder once to the copier.
TEST_F(DlgCopyFromTemplateTest, ComponentTemplatesAreChosenFromTheirFoldersWithTheirFoldersOnce) {
    // SetUp has switched this notice off for the other tests; here it is due again and must be set
    // before the dialog opens.
    PalTemplCopyCompTempls::NoticeDue() = 1;
    // "Offers" lies in "prices". "Hidden only" will hold nothing but a template of type 6, which
    // the tree does not show, yet the folder itself is still listed.
    Sql("INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (12200981, 12200010, 0, 'prices'), "
        "(12200982, 12200010, 12200981, 'Offers'), (12200983, 12200010, 0, 'Hidden only')");
    const std::string columns =
        "INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, "
        "kypvnrs) VALUES ";
    // "Offers" gets three templates, one of them of the hidden type 6. "South only" has another
    // variant type than the destination and must not appear, while "North logo" has the
    // destination's own and the rest have 0 for all.
    Sql(columns + "(12200984, 0, 12200010, 0, 12200982, 'Sale tag', 1, 0, 1), "
                  "(12200985, 0, 12200010, 0, 12200982, 'anchor', 2, 0, 1), "
                  "(12200986, 0, 12200010, 0, 12200982, 'Secret', 6, 0, 1), "
                  "(12200987, 12200003, 12200010, 0, 12200981, 'South only', 1, 0, 1), "
                  "(12200988, 12200002, 12200010, 0, 0, 'North logo', 5, 0, 1), "
                  "(12200989, 0, 12200010, 0, 12200983, 'Type six', 6, 0, 1), "
                  "(12200990, 0, 12200010, 0, 0, 'Banner logo', 5, 0, 1)");
    // The banner has a real thumbnail, the demo's picture.
    Sql("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) SELECT 12200990, 4, 0, thnthnb FROM thn "
        "WHERE thnobjkeyi = 7600001 AND thntyps = 5");
    // As on the style tab, kSelectedPanel is the tree on offer and kPanel the flat list of what
    // was chosen.
    const int32_t tree = view_pal_templ_copy_comp_templs::kSelectedPanel,
                  flat = view_pal_templ_copy_comp_templs::kPanel;
    Names top, expanded, chosen, afterAdd;
    std::vector<std::string> noticesAtStart, thumbnailAlerts, previewAlerts, cachedAlerts;
    std::vector<const ZTBitMap *> icons;
    PMRect preview;
    host.Step([&](IWindow *window) {
        // The notice has come before the first action of the step, as the dialog opened. It is put
        // aside and the record cleared, so that the thumbnail alerts below are counted from zero.
        noticesAtStart = Shown();
        Shown().clear();
        TreeClicks screen{window};
        top = selectionuser::TreeRows(window, tree);
        // The first call opens "prices" and brings "Offers" to row 2, which the second call then
        // opens. The other way round row 2 would still be "Banner logo".
        screen.ClickExpander(tree, 1);
        screen.ClickExpander(tree, 2);
        expanded = selectionuser::TreeRows(window, tree);
        // The one template of the other variant type is not there; "Offers" brings three.
        screen.ClickNode(tree, 2);
        ASSERT_TRUE(Click(window, view_pal_templ_copy_comp_templs::kButton));
        afterAdd = selectionuser::TreeRows(window, tree);
        // With "Offers" taken, the tree is back to four rows: row 2 is "Banner logo" with a
        // thumbnail and row 3 "North logo" without one. The click on row 3 gives the first alert.
        screen.ClickNode(tree, 3);
        thumbnailAlerts = Shown();
        ASSERT_TRUE(Click(window, view_pal_templ_copy_comp_templs::kPreviewBox));
        screen.ClickNode(tree, 2);
        preview = uidialoghost::Frame(window, view_pal_templ_copy_comp_templs::kPreview);
        previewAlerts = Shown();
        // The banner's row is read once per source: gone from the database, it still shows.
        Sql("DELETE FROM thn WHERE thnobjkeyi = 12200990 AND thntyps = 4");
        // The logo is clicked in between so that the banner is really selected anew. The logo adds
        // a second "<error>"; a third would mean that the banner's deleted row had been looked for
        // again.
        screen.ClickNode(tree, 3);
        screen.ClickNode(tree, 2);
        cachedAlerts = Shown();
        // Switches sorting into the tree on. The folders are then handed to the copier along with
        // the templates, and the option is kept in the settings.
        ASSERT_TRUE(Click(window, view_pal_templ_copy_comp_templs::kCheck));
        chosen = selectionuser::TreeRows(window, flat);
        if (_InTreeLB *list = selectionuser::TreeOf(window, flat))
            for (int32_t r = 0; r < list->GetRowCount(); ++r)
                icons.push_back(list->FindNode(list->GetRowKey(r))->GetIcon().GetBitMap());
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
    });
    auto dialog = MakeDialog();
    ASSERT_EQ(dialog->DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    // Has to be an ASSERT, because the next line reads the first entry. There, rfind with position
    // 0 can match only at the very beginning, so it tests how the notice starts.
    ASSERT_EQ(noticesAtStart.size(), 1u);
    EXPECT_EQ(noticesAtStart[0].rfind("If you want to copy component templates or table formats", 0), 0u);
    EXPECT_EQ(top, (Names{u"Hidden only", u"prices", u"Banner logo", u"North logo"}));
    EXPECT_EQ(expanded, (Names{u"Hidden only", u"prices", u"  Offers", u"    anchor", u"    Sale tag", u"Banner logo",
                               u"North logo"}));
    EXPECT_EQ(afterAdd, (Names{u"Hidden only", u"prices", u"Banner logo", u"North logo"}));
    EXPECT_EQ(previewAlerts, thumbnailAlerts) << "the banner's thumbnail is shown without a message";
    EXPECT_EQ(std::max(preview.Width(), preview.Height()), 100) << "the longer side fills the preview";
    EXPECT_GT(std::min(preview.Width(), preview.Height()), 0);
    EXPECT_EQ(chosen, (Names{u"anchor", u"Sale tag", u"Secret"})) << "the hidden type comes with its folder";
    EXPECT_EQ(thumbnailAlerts, std::vector<std::string>{"<error>"}) << "the logo has no thumbnail: said once";
    EXPECT_EQ(cachedAlerts, (std::vector<std::string>{"<error>", "<error>"})) << "only the logo again, not the banner";
    // Each shown kind has its own icon; a hidden type's template has none.
    ZTBitMapRef layoutIcon, copyTextIcon;
    ASSERT_EQ(BmpStore::Register(20095, layoutIcon), 0);
    ASSERT_EQ(BmpStore::Register(20190, copyTextIcon), 0);
    // The icons follow the chosen list: "anchor" of type 2, "Sale tag" of type 1 and "Secret" of
    // type 6, which has a null bitmap. The check below makes sure that the first two are different
    // pictures.
    EXPECT_EQ(icons, (std::vector<const ZTBitMap *>{layoutIcon.GetBitMap(), copyTextIcon.GetBitMap(), nullptr}));
    EXPECT_NE(layoutIcon.GetBitMap(), copyTextIcon.GetBitMap());
    layoutIcon.Release();
    copyTextIcon.Release();
    EXPECT_EQ(dialog->GetResult(), dialog->GetOkButtonId());
    EXPECT_EQ(copier->WithTemplateGroups, 1);
    // Three templates plus "Offers" and its parent "prices" make 5. Without removing duplicates,
    // each template would bring both folders along and the count would be 9.
    EXPECT_EQ(copier->GetSelectedCount(), 5) << "three templates and their two folders, each once";
    ini->m_section = ZTString("DlgCopyFromTemplate");
    ZTString stored;
    EXPECT_NE(ini->GetString("KypsWithPathes", stored, ""), 0);
    EXPECT_EQ(std::string(stored.GetText()), "y") << "the sorting option kept for the next dialog";
}

// Folders whose parents point at each other (damaged rows) end the folder chain of a template
// at the first folder seen again instead of walking round for ever.
TEST_F(DlgCopyFromTemplateTest, AFolderLoopEndsTheFolderChain) {
    // Each of the two folders names the other as its parent, so neither can be reached from the
    // top level and the tree shows neither them nor the template inside.
    Sql("INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (12200997, 12200010, 12200998, 'Loop a'), "
        "(12200998, 12200010, 12200997, 'Loop b')");
    Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kypvnrs) "
        "VALUES (12200999, 0, 12200010, 0, 12200997, 'Lost tag', 1, 0, 1)");
    Names chosen;
    std::vector<std::string> path;
    host.Step([&](IWindow *window) {
        // There is no node to click for this template, so it can be chosen only by taking all.
        ASSERT_TRUE(Click(window, view_pal_templ_copy_comp_templs::kSelectAll));
        ASSERT_TRUE(Click(window, view_pal_templ_copy_comp_templs::kCheck));
        chosen = selectionuser::TreeRows(window, view_pal_templ_copy_comp_templs::kPanel);
        LBObjArr folders;
        // The path starts at the template's own folder "Loop a", goes to its parent "Loop b" and
        // stops there, since the next parent is "Loop a" again. The result lists the outer folder
        // first, so "Loop b" precedes "Loop a".
        ASSERT_EQ(Open()->GetCompTemplatesTab()->GetFolderPath(kypKeyObj(12200999, 0), folders), 0);
        for (int32_t i = 0; i < folders.GetCount(); ++i)
            path.push_back(testsupport::Narrow(folders.GetName(i)));
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
    });
    auto dialog = MakeDialog();
    ASSERT_EQ(dialog->DoModal(), 0);
    EXPECT_EQ(chosen, (Names{u"Lost tag"})) << "Select All takes the template the tree cannot show";
    ASSERT_EQ(dialog->GetResult(), dialog->GetOkButtonId());
    // One template and two folders make 3, so the loop neither loses a folder nor hands one over
    // twice.
    EXPECT_EQ(copier->GetSelectedCount(), 3) << "the template and each folder of the loop once";
    EXPECT_EQ(path, (std::vector<std::string>{"Loop b", "Loop a"})) << "each folder once, the template's last";
}

} // namespace dlg_copy_from_template_test

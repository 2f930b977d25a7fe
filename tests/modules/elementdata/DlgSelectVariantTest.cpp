// The variant selection in the headless host over the test's own catalogue: the variants of a
// chosen variant type are chosen together, a fixed type is always chosen, a group stands for its
// types, and the head-variant switch answers its list whatever the tree shows.
#include "modules/elementdata/DlgSelectVariant.h"
#include "modules/elementdata/ElementLifecycleViews.h"

#include "datamodel/kavData.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/modules/elementdata/ElementDataDialogHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dlg_select_variant_test {

using D = DlgSelectVariant;
using selectionuser::Texts;
using Keys = std::vector<int32_t>;

constexpr int32_t kCatalog = 21319990;
// These keys are repeated as literals in the SQL of SetUp, so both places must change together.
// The two North keys share type 21319801, while the other three variants have a type each.
constexpr int32_t kNorth1 = 21319991, kNorth2 = 21319992, kSouth = 21319993, kCoast = 21319994, kPeak = 21319995;

ZTObjArr Variants(const Keys &keys) {
    ZTObjArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(kavKeyObj(key)), 0);
    return out;
}

// Turns a result into plain numbers that a failed expectation can print. An entry of another class
// becomes -1, which matches no key of the catalogue, so the comparison fails without a null being
// followed.
Keys KeysOf(const ZTObjArr &variants) {
    Keys out;
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kavKeyObj *>(variants.GetAt(i));
        out.push_back(key ? key->kavkeyi : -1);
    }
    return out;
}

// The selected nodes' texts in row order, indented as the tree's rows.
Texts SelectedNodes(IWindow *window) {
    Texts out;
    _InTreeLB *tree = selectionuser::TreeOf(window, view_select_variant::kTree);
    InterfacePtr<IInTreeCtrlDataProvider> p(dialoghost::Widget(window, view_select_variant::kTree),
                                            IInTreeCtrlDataProvider::kDefaultIID);
    // Without the tree or its data interface the answer is an empty list, which the callers'
    // expectations, none of them empty, turn into a failure.
    if (!tree || !p)
        return out;
    // The selection is first gathered as keys and then matched against the rows from top to
    // bottom. The result therefore follows the display and not the order of the clicks, and a
    // selected node that has no row is left out.
    ZTKeyArr selected;
    for (int32_t i = 0; i < p->GetSelectedNodeCount(); ++i)
        EXPECT_EQ(selected.Add(p->GetSelectedNode(i)), 0);
    for (int32_t r = 0; r < tree->GetRowCount(); ++r)
        if (selected.Find(tree->GetRowKey(r)) >= 0)
            out.push_back(std::u16string(size_t(2 * (tree->GetLevel(tree->GetRowKey(r)) - 1)), u' ') +
                          selectionuser::Str(tree->GetNodeText(tree->GetRowKey(r))));
    return out;
}

// The catalogue holds five variants of four types. Type and variant names differ on purpose of
// comparison, "coast" against "Coast" and "Mountain" against "Peak", so an expected text shows
// which of the two the dialog has put out.
class DlgSelectVariantTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // Two variants of the type "North"; the group "Shore" holds coast and North, "Hills" coast
        // and Mountain.
        Sql(R"(
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (21319801, 21319900, 0, 0, 'North');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (21319802, 21319900, 0, 0, 'South');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (21319803, 21319900, 0, 0, 'coast');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (21319805, 21319900, 0, 0, 'Mountain');
INSERT INTO adc (adckeyi, adcktykeyi, adccltkeyi, adckvtkeyi, adcbezc) VALUES (21319961, 21319900, NULL, 0, 'Shore');
INSERT INTO adc (adckeyi, adcktykeyi, adccltkeyi, adckvtkeyi, adcbezc) VALUES (21319962, 21319900, NULL, 0, 'Hills');
INSERT INTO avz (avzkeyi, avzadckeyi, avzkvtkeyi, avznums) VALUES (21319971, 21319961, 21319801, 1);
INSERT INTO avz (avzkeyi, avzadckeyi, avzkvtkeyi, avznums) VALUES (21319972, 21319961, 21319803, 2);
INSERT INTO avz (avzkeyi, avzadckeyi, avzkvtkeyi, avznums) VALUES (21319973, 21319962, 21319803, 1);
INSERT INTO avz (avzkeyi, avzadckeyi, avzkvtkeyi, avznums) VALUES (21319974, 21319962, 21319805, 2);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (21319990, 21319900, 'Coastline', '', 0);
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (21319991, 21319990, 21319801, 0, 'North one');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (21319992, 21319990, 21319801, 0, 'North two');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (21319993, 21319990, 21319802, 0, 'South');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (21319994, 21319990, 21319803, 0, 'Coast');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (21319995, 21319990, 21319805, 0, 'Peak');
)");
        // The dialog's views must be known to the host before a test opens it, so they are
        // registered here under the plug-in's ID.
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, ElementLifecycleViewResources());
        app = std::make_unique<testsupport::GlobalTextApp>(factory);
    }
    void TearDown() override {
        // The application goes before the session it was built on, the reverse of SetUp.
        app.reset();
        EditorSession::TearDown();
    }

    elementdatatest::DialogHost ui;
    std::unique_ptr<testsupport::GlobalTextApp> app;
};

TEST_F(DlgSelectVariantTest, ATypeChoosesAllItsVariantsAndTheFixedTypeStaysChosen) {
    D dialog(app.get());
    const ZTObjArr fixed = Variants({kSouth});
    // After the catalogue come the candidates, the preselection, the fixed variants, the head list
    // and the suggestion switch. Here the peak is missing from the candidates, coast is
    // preselected, South is fixed, and the last two are switched off.
    dialog.Init(katKeyObj(kCatalog), Variants({kNorth1, kNorth2, kSouth, kCoast}), Variants({kCoast}), fixed, nullptr,
                0);
    Texts atFirst, offered, selectedAtFirst, selectedAfterClick;
    std::u16string textAtFirst, textAfterClick;
    bool headShown = true, suggestionShown = true, editEnabled = true;
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_select_variant::kTree});
        headShown = uidialoghost::Shown(window, view_select_variant::kHeadVariants);
        suggestionShown = uidialoghost::Shown(window, view_select_variant::kSuggestion);
        editEnabled = uidialoghost::Enabled(window, view_select_variant::kSelection);
        // The preselection opened "All variants"; the peak is no candidate.
        atFirst = selectionuser::TreeRows(window, view_select_variant::kTree);
        selectedAtFirst = SelectedNodes(window);
        textAtFirst = uidialoghost::TextOf(window, view_select_variant::kSelection);
        // The rows are groups 0, "All variants" 1, coast 2, North 3 and South 4. A plain click
        // replaces the selection, so coast drops out, while South is put back because it is fixed.
        screen.ClickNode(view_select_variant::kTree, 3); // North alone
        selectedAfterClick = SelectedNodes(window);
        textAfterClick = uidialoghost::TextOf(window, view_select_variant::kSelection);
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_FALSE(headShown || suggestionShown) << "neither a head list nor the suggestion was offered";
    EXPECT_FALSE(editEnabled);
    // Names are sorted without regard to case: by character code, the lower-case "coast" would
    // come after "North" and "South".
    EXPECT_EQ(atFirst, (Texts{u"Variant groups", u"All variants", u"  coast", u"  North", u"  South"}));
    EXPECT_EQ(selectedAtFirst, (Texts{u"  coast", u"  South"}));
    EXPECT_EQ(textAtFirst, u"coast, South");
    EXPECT_EQ(selectedAfterClick, (Texts{u"  North", u"  South"})) << "the fixed type joins every selection";
    EXPECT_EQ(textAfterClick, u"North, South");
    ZTObjArr chosen;
    dialog.GetSelectedVariants(chosen);
    // The tree deals in types and the result in variants. North expands to 21319991 and 21319992,
    // and South adds 21319993.
    EXPECT_EQ(KeysOf(chosen), (Keys{kNorth1, kNorth2, kSouth})) << "both variants of North, in the catalogue's order";
    EXPECT_EQ(std::u16string(dialog.GetSelectionText().GetText()), u"North, South") << "kept after the dialog closed";
}

TEST_F(DlgSelectVariantTest, ASelectedGroupChoosesItsTypesWithoutShowingThem) {
    D dialog(app.get());
    // An empty candidate list sets no limit, which is why the peak can be chosen in this test.
    // With nothing preselected both top nodes start closed, so the step has to open the groups
    // itself.
    dialog.Init(katKeyObj(kCatalog), ZTObjArr(), ZTObjArr(), ZTObjArr(), nullptr, 0);
    Texts groups, selected;
    std::u16string text;
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_select_variant::kTree});
        screen.ClickExpander(view_select_variant::kTree, 0);
        groups = selectionuser::TreeRows(window, view_select_variant::kTree);
        screen.ClickNode(view_select_variant::kTree, 1); // Hills, closed: its types are chosen without showing
        selected = SelectedNodes(window);
        text = uidialoghost::TextOf(window, view_select_variant::kSelection);
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    // Groups are sorted by name too: Hills stands before Shore although its key, 21319962, is the
    // higher one.
    EXPECT_EQ(groups, (Texts{u"Variant groups", u"  Hills", u"  Shore", u"All variants"}));
    EXPECT_EQ(selected, (Texts{u"  Hills"}));
    EXPECT_EQ(text, u"coast, Mountain");
    ZTObjArr chosen;
    dialog.GetSelectedVariants(chosen);
    // Hills holds the types 21319803 and 21319805, and the catalogue has one variant of each: the
    // coast and the peak.
    EXPECT_EQ(KeysOf(chosen), (Keys{kCoast, kPeak}));
}

// One dialog per test: the headless host shows a second dialog of a test with the first one's
// widget states.
TEST_F(DlgSelectVariantTest, CandidatesOfAnotherCatalogueOnlyOfferNothing) {
    D none(app.get());
    // Neither 100 nor 101 is a variant of this catalogue. A list that matches nothing must leave
    // the tree empty and not be taken for the empty list, which would offer everything.
    none.Init(katKeyObj(kCatalog), Variants({100, 101}), ZTObjArr(), ZTObjArr(), nullptr, 0);
    Texts rows;
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_select_variant::kTree});
        // The node is opened before the rows are read; otherwise two rows would merely show that
        // it was closed.
        screen.ClickExpander(view_select_variant::kTree, 1);
        rows = selectionuser::TreeRows(window, view_select_variant::kTree);
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(none.DoModal(), 0);
    EXPECT_EQ(rows, (Texts{u"Variant groups", u"All variants"}));
    ZTObjArr chosen;
    none.GetSelectedVariants(chosen);
    EXPECT_EQ(chosen.GetCount(), 0);
}

TEST_F(DlgSelectVariantTest, TheHeadVariantSwitchAnswersItsListWhateverTheTreeShows) {
    D dialog(app.get());
    const ZTObjArr head = Variants({kNorth2, kCoast});
    // South is preselected so that the tree has an answer of its own, different from the head
    // list, to return to when the switch is turned off.
    dialog.Init(katKeyObj(kCatalog), ZTObjArr(), Variants({kSouth}), ZTObjArr(), &head, 0);
    bool headShown = false, suggestionShown = true;
    std::u16string checkedText, uncheckedText;
    PMRect tree, box;
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_select_variant::kTree});
        headShown = uidialoghost::Shown(window, view_select_variant::kHeadVariants);
        suggestionShown = uidialoghost::Shown(window, view_select_variant::kSuggestion);
        tree = uidialoghost::Frame(window, view_select_variant::kTree);
        box = uidialoghost::Frame(window, view_select_variant::kHeadVariants);
        // Three clicks turn the switch on, off and on again. The texts after the first two show
        // both states, and the third leaves it on, so OK must return the head list although South
        // is still selected in the tree.
        hostsim::user::Click(window, view_select_variant::kHeadVariants);
        checkedText = uidialoghost::TextOf(window, view_select_variant::kSelection);
        hostsim::user::Click(window, view_select_variant::kHeadVariants);
        uncheckedText = uidialoghost::TextOf(window, view_select_variant::kSelection);
        hostsim::user::Click(window, view_select_variant::kHeadVariants);
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_TRUE(headShown);
    EXPECT_FALSE(suggestionShown);
    // Vertical positions grow downwards, so the tree's lower edge lies 10 units above the upper
    // edge of the switch.
    EXPECT_EQ(tree.Bottom(), box.Top() - 10) << "the tree ends above the switch";
    // With the head list the text names variants and not types, because "North" would also cover
    // "North one". The text is sorted by name, whereas the keys below keep 21319992 before
    // 21319994.
    EXPECT_EQ(checkedText, u"Coast, North two") << "the head variants' own names";
    EXPECT_EQ(uncheckedText, u"South");
    ZTObjArr chosen;
    dialog.GetSelectedVariants(chosen);
    EXPECT_EQ(KeysOf(chosen), (Keys{kNorth2, kCoast}));
}

TEST_F(DlgSelectVariantTest, AnEmptyHeadListIsNoHeadListAndTheSuggestionAloneShowsItsButton) {
    D empty(app.get());
    const ZTObjArr nothing;
    // The head list is given but has no entries, which must count the same as a null pointer. The
    // last argument, 1, asks for the suggestion, so its button has to appear without the switch.
    empty.Init(katKeyObj(kCatalog), ZTObjArr(), ZTObjArr(), ZTObjArr(), &nothing, 1);
    bool headShown = true, suggestionShown = false;
    ui.Step([&](IWindow *window) {
        headShown = uidialoghost::Shown(window, view_select_variant::kHeadVariants);
        suggestionShown = uidialoghost::Shown(window, view_select_variant::kSuggestion);
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(empty.DoModal(), 0);
    EXPECT_FALSE(headShown);
    EXPECT_TRUE(suggestionShown);
}

TEST_F(DlgSelectVariantTest, ADoubleClickedGroupStandsForItsTypesAndTheNextClickKeepsTheFixedTypeIn) {
    D dialog(app.get());
    dialog.Init(katKeyObj(kCatalog), ZTObjArr(), ZTObjArr(), Variants({kSouth}), nullptr, 0);
    Texts rows, afterGroup, afterOther;
    std::u16string groupText, otherText;
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_select_variant::kTree});
        screen.ClickExpander(view_select_variant::kTree, 0); // Variant groups: Hills, Shore
        screen.ClickExpander(view_select_variant::kTree, 2); // Shore: coast, North
        screen.ClickExpander(view_select_variant::kTree, 2); // and closed again
        // Shore is closed again by now, so "All variants" is back at row 3. While Shore was open,
        // its two types had pushed it to row 5.
        screen.ClickExpander(view_select_variant::kTree, 3); // All variants
        rows = selectionuser::TreeRows(window, view_select_variant::kTree);
        screen.DoubleClickNode(view_select_variant::kTree, 2);
        afterGroup = SelectedNodes(window);
        groupText = uidialoghost::TextOf(window, view_select_variant::kSelection);
        // Open, Shore's click brings its type rows along: the double click finds no single group.
        screen.ClickExpander(view_select_variant::kTree, 2);
        screen.DoubleClickNode(view_select_variant::kTree, 2);
        // With Shore open, its coast and North take rows 3 and 4 and "All variants" moves to 5,
        // which makes row 6 the coast below it.
        screen.ClickNode(view_select_variant::kTree, 6); // coast under "All variants"
        afterOther = SelectedNodes(window);
        otherText = uidialoghost::TextOf(window, view_select_variant::kSelection);
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(rows, (Texts{u"Variant groups", u"  Hills", u"  Shore", u"All variants", u"  coast", u"  Mountain",
                           u"  North", u"  South"}));
    EXPECT_EQ(groupText, u"coast, North, South");
    // Mountain belongs to Hills alone and stays unselected. South is no part of Shore and is there
    // because it is fixed.
    EXPECT_EQ(afterGroup, (Texts{u"  Shore", u"  coast", u"  North", u"  South"}))
        << "the closed group with the rows of its types and the fixed one";
    // Clicking one coast row selects the type wherever it is shown, here under Shore and under
    // "All variants". The text still names it once.
    EXPECT_EQ(afterOther, (Texts{u"    coast", u"  coast", u"  South"}));
    EXPECT_EQ(otherText, u"coast, South");
    ZTObjArr chosen;
    dialog.GetSelectedVariants(chosen);
    // The keys follow the catalogue, South 21319993 before coast 21319994, while the text above is
    // in order of name. North, chosen by the double click, is gone after the plain click.
    EXPECT_EQ(KeysOf(chosen), (Keys{kSouth, kCoast}));
}

} // namespace dlg_select_variant_test

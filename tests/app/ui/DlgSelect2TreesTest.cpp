// Moving nodes and sub-nodes between two trees in the headless host: a node goes over with all
// its sub-nodes (or gives them to the chosen node of its key), a sub-node only joins its node on
// the chosen side, taking out removes from the chosen side only, and a double click moves too.
#include "app/ui/DlgSelect2Trees.h"

#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace dlg_select_2_trees_test {

using namespace selectionuser;
using uidialoghost::Enabled;
using uitesthooks::kCancel;
using uitesthooks::kOk;

constexpr WidgetID kLeft = view_dlg_select2_trees::kAvailableTree;
constexpr WidgetID kRight = view_dlg_select2_trees::kChosenTree;
constexpr int32_t kTitle = (6 << 16) | 2020;

using SubNodes = std::vector<std::pair<std::u16string, int32_t>>;

// A failed ASSERT leaves just this helper. Called from SetUp, the fatal failure keeps the test
// body from running; called from a test body, the test goes on behind the call.
void Add(NodeSubNodesArr &nodes, int32_t id, const char16_t *name, const SubNodes &subNodes) {
    LBArray2 list;
    for (const auto &[text, key] : subNodes)
        ASSERT_EQ(list.Add(ZTWString(text.c_str()), key), 0);
    ASSERT_EQ(nodes.Add(id, ZTWString(name), list), 0);
}

// Each node as "name: sub-node, sub-node".
Texts Describe(const NodeSubNodesArr &nodes) {
    Texts out;
    for (int32_t i = 0; i < nodes.GetCount(); ++i) {
        const NodeWithSubNodes *node = nodes.GetAt(i);
        // The colon is there even without sub-nodes, so an empty node reads "Posters:" and one
        // with two reads "Catalogues: Spring, Summer".
        std::u16string line = Str(node->GetName()) + u":";
        for (int32_t j = 0; j < node->SubNodes().GetCount(); ++j)
            line += (j ? u", " : u" ") + Str(*node->SubNodes().GetTextAt(j));
        out.push_back(line);
    }
    return out;
}

class DlgSelect2TreesTest : public ::testing::Test {
protected:
    // Flyers has key 2 on both sides, but the chosen one starts without sub-nodes. That leaves
    // North as a sub-node that can join a chosen node, while Spring and Summer have no chosen node
    // to join.
    void SetUp() override {
        Add(available, 1, u"Catalogues", {{u"Spring", 101}, {u"Summer", 102}});
        Add(available, 2, u"Flyers", {{u"North", 201}});
        Add(available, 3, u"Posters", {});
        Add(chosen, 2, u"Flyers", {});
    }
    std::string Errors() { return ::testing::PrintToString(hostsim::HostUI::Get().GetErrors()); }

    uidialoghost::UiDialogHost ui;
    NodeSubNodesArr available, chosen;
};

TEST_F(DlgSelect2TreesTest, NodesGoOverWithTheirSubNodesAndSubNodesOnlyJoinAChosenNode) {
    // Snapshots in the order the step takes them; the indexes in the checks below depend on that
    // order, so a snapshot added in between shifts those after it.
    std::vector<Texts> left, right;
    Texts labels;
    // Each flag starts as the opposite of what is expected, so a step that never ran cannot pass
    // the checks.
    bool rightOn = true, leftOn = true, rightOnWithNode = false;
    ui.Step([&](IWindow *window) {
        Screen screen(window, {kLeft, kRight});
        labels = {uidialoghost::TextOf(window, view_dlg_select2_trees::kFirstLabel),
                  uidialoghost::TextOf(window, view_dlg_select2_trees::kSecondLabel)};
        rightOn = Enabled(window, view_dlg_select2_trees::kMoveRight);
        leftOn = Enabled(window, view_dlg_select2_trees::kMoveLeft);
        left.push_back(TreeRows(window, kLeft));
        right.push_back(TreeRows(window, kRight));
        // Catalogues opened (and selected); then only its sub-node Spring, whose node is not chosen.
        screen.ClickExpander(kLeft, 0);
        // Read before another click: opening the node has also selected it, and that selection
        // alone turns the button on.
        rightOnWithNode = Enabled(window, view_dlg_select2_trees::kMoveRight);
        left.push_back(TreeRows(window, kLeft));
        // Rows are counted as shown. With Catalogues open they are Catalogues, Spring, Summer,
        // Flyers, Posters, so row 1 is Spring.
        screen.ClickNode(kLeft, 1);
        hostsim::user::Click(window, view_dlg_select2_trees::kMoveRight);
        right.push_back(TreeRows(window, kRight));
        // Catalogues itself.
        screen.ClickNode(kLeft, 0);
        hostsim::user::Click(window, view_dlg_select2_trees::kMoveRight);
        // Catalogues is added behind Flyers and shown closed, which is why this snapshot has two
        // rows although two sub-nodes went along.
        right.push_back(TreeRows(window, kRight));
        // North of Flyers, which is chosen already.
        screen.ClickExpander(kLeft, 3);
        left.push_back(TreeRows(window, kLeft));
        // Opening Flyers at row 3 put North at row 4 and pushed Posters down to row 5.
        screen.ClickNode(kLeft, 4);
        hostsim::user::Click(window, view_dlg_select2_trees::kMoveRight);
        // The order of the two expanders matters. Catalogues is at row 1 until Flyers is opened;
        // then North takes that row and Catalogues is at row 2, where the next line clicks.
        screen.ClickExpander(kRight, 0);
        screen.ClickExpander(kRight, 2);
        right.push_back(TreeRows(window, kRight));
        hostsim::user::Click(window, kOk);
    });
    DlgSelect2Trees dialog(kTitle);
    ASSERT_EQ(dialog.Setup(available, chosen, ZTWString(u"Groups"), ZTWString(u"Chosen")), 0);
    ASSERT_EQ(dialog.DoModal(), 0) << Errors();
    EXPECT_EQ(labels, (Texts{u"Groups", u"Chosen"}));
    EXPECT_FALSE(rightOn);
    EXPECT_FALSE(leftOn);
    EXPECT_TRUE(rightOnWithNode);
    // Fatal, because the checks below index into the vector and would read past its end if the
    // step had stopped early.
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0], (Texts{u"Catalogues", u"Flyers", u"Posters"}));
    EXPECT_EQ(left[1], (Texts{u"Catalogues", u"  Spring", u"  Summer", u"Flyers", u"Posters"}));
    EXPECT_EQ(left[2], (Texts{u"Catalogues", u"  Spring", u"  Summer", u"Flyers", u"  North", u"Posters"}))
        << "the available side keeps everything";
    ASSERT_EQ(right.size(), 4u);
    EXPECT_EQ(right[0], (Texts{u"Flyers"}));
    EXPECT_EQ(right[1], (Texts{u"Flyers"})) << "Spring's node is not chosen";
    EXPECT_EQ(right[2], (Texts{u"Flyers", u"Catalogues"}));
    EXPECT_EQ(right[3], (Texts{u"Flyers", u"  North", u"Catalogues", u"  Spring", u"  Summer"}));
    EXPECT_EQ(dialog.GetResult(), kOk);
    NodeSubNodesArr result;
    ASSERT_EQ(dialog.GetSelectedNodes(result), 0);
    // The result is compared as nodes, not as rows: North was added to the Flyers node that was
    // already chosen and made no second Flyers.
    EXPECT_EQ(Describe(result), (Texts{u"Flyers: North", u"Catalogues: Spring, Summer"}));
}

TEST_F(DlgSelect2TreesTest, TakingOutRemovesFromTheChosenSideAndDoubleClicksMoveBothWays) {
    // Goes in behind Flyers, so the chosen tree starts with Flyers at row 0 and Catalogues at row
    // 1.
    Add(chosen, 1, u"Catalogues", {{u"Spring", 101}, {u"Summer", 102}});
    std::vector<Texts> right;
    Texts leftAtEnd;
    ui.Step([&](IWindow *window) {
        Screen screen(window, {kLeft, kRight});
        // Summer out of the chosen Catalogues.
        screen.ClickExpander(kRight, 1);
        // With Catalogues open the rows are Flyers, Catalogues, Spring, Summer; row 3 is Summer.
        screen.ClickNode(kRight, 3);
        hostsim::user::Click(window, view_dlg_select2_trees::kMoveLeft);
        // The button leaves Catalogues open with Spring under it, so the sub-node still has a row
        // here.
        right.push_back(TreeRows(window, kRight));
        // Flyers out by a double click.
        screen.DoubleClickNode(kRight, 0);
        right.push_back(TreeRows(window, kRight));
        // Posters in by a double click; the available tree is built anew.
        screen.DoubleClickNode(kLeft, 2);
        // Row 2 on the left was Posters because nothing was opened in that tree: Catalogues,
        // Flyers, Posters.
        right.push_back(TreeRows(window, kRight));
        leftAtEnd = TreeRows(window, kLeft);
        hostsim::user::Click(window, kOk);
    });
    DlgSelect2Trees dialog(kTitle);
    ASSERT_EQ(dialog.Setup(available, chosen, ZTWString(u"Groups"), ZTWString(u"Chosen")), 0);
    ASSERT_EQ(dialog.DoModal(), 0) << Errors();
    ASSERT_EQ(right.size(), 3u);
    EXPECT_EQ(right[0], (Texts{u"Flyers", u"Catalogues", u"  Spring"}));
    EXPECT_EQ(right[1], (Texts{u"Catalogues"})) << "built anew after the double click";
    EXPECT_EQ(right[2], (Texts{u"Catalogues", u"Posters"}));
    EXPECT_EQ(leftAtEnd, (Texts{u"Catalogues", u"Flyers", u"Posters"}));
    NodeSubNodesArr result;
    ASSERT_EQ(dialog.GetSelectedNodes(result), 0);
    // Spring is still in the result although its row was hidden when the tree was rebuilt, so the
    // closed state of a node does not change what is handed out.
    EXPECT_EQ(Describe(result), (Texts{u"Catalogues: Spring", u"Posters:"}));
}

TEST_F(DlgSelect2TreesTest, CancelLeavesTheCallersNodesAsTheyWere) {
    ui.Step([&](IWindow *window) {
        Screen screen(window, {kLeft, kRight});
        screen.DoubleClickNode(kLeft, 0);
        // Shows that the move did take place inside the dialog. Without it, the unchanged nodes
        // checked after Cancel could also mean that the double click did nothing.
        EXPECT_EQ(TreeRows(window, kRight), (Texts{u"Flyers", u"Catalogues"}));
        hostsim::user::Click(window, kCancel);
    });
    DlgSelect2Trees dialog(kTitle);
    ASSERT_EQ(dialog.Setup(available, chosen, ZTWString(u"Groups"), ZTWString(u"Chosen")), 0);
    ASSERT_EQ(dialog.DoModal(), 0) << Errors();
    EXPECT_EQ(dialog.GetResult(), kCancel);
    EXPECT_EQ(Describe(chosen), (Texts{u"Flyers:"})) << "the dialog works on its copies";
    EXPECT_EQ(Describe(available), (Texts{u"Catalogues: Spring, Summer", u"Flyers: North", u"Posters:"}));
}

} // namespace dlg_select_2_trees_test

// The tree control on the headless host: expanding with the expander and the double click, the
// selection rules of single, control- and shift-clicks, empty clicks, the hot node and drawing.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/geometry/bitmap/ZTBitMap.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/host/ui/tree/TreeHost.h"
#include "tests/support/TestPng.h"

namespace in_tree_ctrl_data_provider_test {

using namespace treehost;
using Texts = std::vector<std::u16string>;
using Keys = std::vector<int32_t>;
using Changes = std::vector<ClassID>;
// The messages a test compares through f.Changes(), as whole lists, so the order of sending counts
// as well as the kinds.
constexpr ClassID kSelection = 0xAD000, kExpanded = 0xAD001, kCollapsed = 0xAD002, kDouble = 0xAD004;

// Rows: a (1) with a1 (3) and a2 (4) below, b (2) with nothing below.
struct Fixture {
    // The controller knows a's children before the tree is built, and the provider gets the
    // controller before rows are added. a1 and a2 become rows when a is expanded, so a fresh
    // fixture shows two rows. The 1 that a is added with sets it apart from b, which draws no
    // expander. The closing Changes() throws away what the set-up sent, so that a test starts with
    // an empty list.
    Fixture() {
        controller.children = {{u"a", {u"a1", u"a2"}}};
        f.Build();
        f.Provider()->SetController(&controller);
        a = f.Add(u"a", 0, -1, 1);
        b = f.Add(u"b", 0);
        (void)f.Changes();
    }
    // Declared before f and therefore destroyed after it, because f's provider is handed its
    // address.
    LoadingController controller;
    TreeHost f;
    int32_t a = 0, b = 0;
};

TEST(InTreeCtrlDataProviderTest, TheExpanderOpensAndClosesAndTheClickStillSelects) {
    Fixture x;
    TreeHost &f = x.f;
    f.Click(TreeHost::At(0, 10)); // level 1: the expander spans 2 to 18
    EXPECT_EQ(f.Rows(), (Texts{u"a", u"a1", u"a2", u"b"}));
    // Expanding is told before selecting, and both come from the one click. Reading the list also
    // empties it, so the later checks see just what happened since.
    EXPECT_EQ(f.Changes(), (Changes{kExpanded, kSelection}));
    EXPECT_EQ(f.Selected(), (Keys{x.a}));
    f.Click(TreeHost::At(1, 26)); // a1 at level 2: its column spans 18 to 34, but it has no expander
    EXPECT_EQ(f.Tree().IsExpanded(3), 0);
    EXPECT_EQ(f.Selected(), (Keys{3}));
    EXPECT_EQ(f.Changes(), (Changes{kSelection}));
    f.Click(TreeHost::At(0, 10));
    EXPECT_EQ(f.Rows(), (Texts{u"a", u"b"}));
    // The selection moves from a1 (3) back to a with this click, which is why a selection message
    // follows the collapse.
    EXPECT_EQ(f.Changes(), (Changes{kCollapsed, kSelection}));
    f.Click(TreeHost::At(0, 100));
    EXPECT_EQ(f.Changes(), (Changes{})) << "a selected node stays selected without a message";
}

// One double click sends three messages in a fixed order: the expansion, the selection and then
// the double click itself.
TEST(InTreeCtrlDataProviderTest, ADoubleClickOnALeafExpandsSelectsAndReports) {
    Fixture x;
    TreeHost &f = x.f;
    (void)f.host.DoubleClick(TreeHost::At(1, 100));
    // The controller has no entry for b, so the state changes but no row is added, as the row list
    // further down shows.
    EXPECT_EQ(f.Tree().IsExpanded(x.b), 1) << "expanded although it has no children";
    EXPECT_EQ(f.Selected(), (Keys{x.b}));
    EXPECT_EQ(f.Changes(), (Changes{kExpanded, kSelection, kDouble}));
    (void)f.host.DoubleClick(TreeHost::At(0, 100));
    EXPECT_EQ(f.Rows(), (Texts{u"a", u"a1", u"a2", u"b"})) << "the controller loaded a's children";
    EXPECT_EQ(f.Selected(), (Keys{x.a}));
}

TEST(InTreeCtrlDataProviderTest, AnEmptyClickClearsOnceButNotAfterARowTookThePress) {
    Fixture x;
    TreeHost &f = x.f;
    f.Provider()->SetMultiSelect(1);
    f.Click(TreeHost::At(0, 100));
    f.Click(TreeHost::At(1, 100), IEvent::kControl);
    EXPECT_EQ(f.Selected(), (Keys{x.a, x.b}));
    (void)f.Changes();
    // Two rows exist, 0 and 1, so row 5 lies in the empty space below them.
    f.Click(TreeHost::At(5, 100));
    EXPECT_EQ(f.Selected(), (Keys{}));
    EXPECT_EQ(f.Changes(), (Changes{kSelection})) << "one message for both nodes";
    f.Provider()->SetClearOnEmptyClick(0);
    f.Click(TreeHost::At(1, 100));
    f.Click(TreeHost::At(5, 100));
    // With clearing turned off, the same empty click leaves b selected.
    EXPECT_EQ(f.Selected(), (Keys{x.b}));
}

TEST(InTreeCtrlDataProviderTest, ControlClicksFollowTheAncestorRule) {
    Fixture x;
    TreeHost &f = x.f;
    f.Provider()->SetMultiSelect(1);
    // A node may now not be added while one of its ancestors is selected.
    f.Provider()->SetAllowWithAncestors(0);
    f.Tree().ExpandNode(x.a);
    f.Click(TreeHost::At(0, 100));
    (void)f.Changes();
    f.Click(TreeHost::At(1, 100), IEvent::kControl); // a1 below the selected a
    EXPECT_EQ(f.Selected(), (Keys{x.a}));
    EXPECT_EQ(f.Changes(), (Changes{}));
    // With a expanded the rows are a, a1, a2, b, so b has moved from row 1 to row 3.
    f.Click(TreeHost::At(3, 100), IEvent::kControl); // b is no descendant
    EXPECT_EQ(f.Selected(), (Keys{x.a, x.b}));
    f.Click(TreeHost::At(0, 100), IEvent::kControl); // toggles a off
    EXPECT_EQ(f.Selected(), (Keys{x.b}));
    // One message for adding b and one for removing a; the refused click on a1 sent none.
    EXPECT_EQ(f.Changes(), (Changes{kSelection, kSelection}));
    // Without the descendant rule a parent may not join its selected child.
    f.Provider()->SetAllowWithAncestors(1);
    f.Provider()->SetAllowWithDescendants(0);
    f.Click(TreeHost::At(1, 100), IEvent::kControl);
    f.Click(TreeHost::At(0, 100), IEvent::kControl);
    // a is refused because a1 (3) is selected below it. The keys stand in the order in which they
    // were selected.
    EXPECT_EQ(f.Selected(), (Keys{x.b, 3}));
}

TEST(InTreeCtrlDataProviderTest, AShiftClickSelectsTheRangeToTheAnchorWithOneMessage) {
    Fixture x;
    TreeHost &f = x.f;
    f.Provider()->SetMultiSelect(1);
    for (const char16_t *t : {u"c", u"d", u"e", u"f"})
        (void)f.Add(t, 0);
    // Rows: a b c d e f; the anchor on row 5, another node on row 0.
    f.Click(TreeHost::At(5, 100));
    // Adds row 0 without moving the anchor: the range below still runs to row 5, the node selected
    // first, and row 0 drops out of the selection.
    f.Click(TreeHost::At(0, 100), IEvent::kControl);
    (void)f.Changes();
    f.Click(TreeHost::At(2, 100), IEvent::kShift);
    // The anchor's place is checked before sorting. The order of the other keys is left open, so
    // both lists are sorted and compared as sets.
    Keys selected = f.Selected();
    EXPECT_EQ(selected.front(), f.Tree().GetRowKey(5)) << "the anchor stays first";
    std::sort(selected.begin(), selected.end());
    Keys expected{f.Tree().GetRowKey(2), f.Tree().GetRowKey(3), f.Tree().GetRowKey(4), f.Tree().GetRowKey(5)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(selected, expected);
    EXPECT_EQ(f.Changes(), (Changes{kSelection}));
    // On the anchor's own row the range is empty: the others go, and the change is told once;
    // again on it nothing changes and nothing is told.
    f.Click(TreeHost::At(5, 100), IEvent::kShift);
    EXPECT_EQ(f.Selected(), (Keys{f.Tree().GetRowKey(5)}));
    EXPECT_EQ(f.Changes(), (Changes{kSelection})) << "listeners must not keep the old range";
    f.Click(TreeHost::At(5, 100), IEvent::kShift);
    EXPECT_EQ(f.Changes(), (Changes{}));
    // Without multiple selection a shift-click selects one node.
    f.Provider()->SetMultiSelect(0);
    f.Click(TreeHost::At(1, 100), IEvent::kShift);
    EXPECT_EQ(f.Selected(), (Keys{x.b}));
}

TEST(InTreeCtrlDataProviderTest, SelectionAnswersAndMessages) {
    Fixture x;
    TreeHost &f = x.f;
    // The last two arguments of SelectNode are select and notify. Of the three calls the first
    // changes and notifies, the second changes nothing and the third changes silently, which
    // leaves one message.
    InTreeCtrlDataProvider &p = *f.Provider();
    p.SelectNode(x.a, 1, 1);
    p.SelectNode(x.a, 1, 1);
    p.SelectNode(x.b, 1, 0);
    EXPECT_EQ(f.Changes(), (Changes{kSelection})) << "only a change with notify sends";
    EXPECT_EQ(p.GetSelectedNode(0), x.a);
    // Two nodes are selected, at indexes 0 and 1, so 2 is the first index past the end.
    EXPECT_EQ(p.GetSelectedNode(2), 0) << "out of range is the root, no node";
    EXPECT_EQ(p.GetSelectedNode(-1), 0);
    // Past the last row the answer is -1, while row -1 stands for the root, 0.
    EXPECT_EQ(p.GetRowNode(2), -1);
    EXPECT_EQ(p.GetRowNode(-1), 0);
    p.ClearNodeSelection(1);
    // The first call drops both nodes with one message; the second finds nothing selected and
    // sends none.
    p.ClearNodeSelection(1);
    EXPECT_EQ(f.Changes(), (Changes{kSelection}));
}

} // namespace in_tree_ctrl_data_provider_test

namespace in_tree_ctrl_data_provider_test {

// Draws the panel and returns the operations as text in drawing order. An operation with nested
// ones is replaced by those, one level deep, so neighbouring lines can be compared as neighbouring
// steps.
std::vector<std::string> Drawn(TreeHost &f) {
    f.host.Drawing().DrawWidget(f.panel, SysRect{});
    std::vector<std::string> out;
    for (const hostsim::ui::DrawOp &op : f.host.TakeDrawing(f.window)) {
        if (op.nested.empty())
            out.push_back(op.ToString());
        for (const hostsim::ui::DrawOp &inner : op.nested)
            out.push_back(inner.ToString());
    }
    return out;
}

// A PNG of one colour loaded into a bitmap.
struct Bitmap {
    // loaded keeps the loader's result, 0 for success, and stays apart from its initial -1 so that
    // a test can assert it. The PNG bytes die with this constructor, so the bitmap must not need
    // them later.
    Bitmap(int width, int height) {
        const std::vector<uint8_t> png = testsupport::OneColourPng(width, height);
        ref.Attach(new ZTBitMap);
        loaded = BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &ref);
    }
    ~Bitmap() {
        // Release comes first, while ref still refers to the bitmap that Detach takes out of it.
        ref.Release();
        ref.Detach();
    }
    ZTBitMapRef ref;
    int32_t loaded = -1;
};

// Matches part anywhere in a line, so a test can leave out the operands it does not care about.
bool Has(const std::vector<std::string> &ops, const std::string &part) {
    return std::any_of(ops.begin(), ops.end(), [&](const std::string &l) { return l.find(part) != l.npos; });
}

// The cell's left edge is 10 in the window, its rows start at 20.
TEST(InTreeCtrlDataProviderTest, DrawsExpanderIconAndTextByLevel) {
    Bitmap icon(32, 32);
    ASSERT_EQ(icon.loaded, 0);
    Fixture x;
    TreeHost &f = x.f;
    std::vector<std::string> ops = Drawn(f);
    EXPECT_TRUE(Has(ops, "icon 91137 259 20 22 20 38"))
        << "collapsed, at C.left + 10: " << ::testing::PrintToString(ops);
    EXPECT_TRUE(Has(ops, "show 48 34 1 1 0 0 \"a\""))
        << "text from C.left + 38, the baseline one line (12) below the box's top 22";
    // rfind at position 0 tests for a prefix, so just the operations whose name begins with "icon"
    // are counted.
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const std::string &l) { return l.rfind("icon", 0) == 0; }), 1)
        << "b has no expander";
    f.Tree().ExpandNode(x.a);
    // Node 3 exists only once expanding a has loaded it, so its icon and selection are set after
    // ExpandNode.
    f.Tree().SetNodeIcon(3, icon.ref);
    f.Provider()->SelectNode(3, 1, 0);
    ops = Drawn(f);
    EXPECT_TRUE(Has(ops, "icon 91137 260 20 22 20 38")) << "expanded: " << ::testing::PrintToString(ops);
    EXPECT_TRUE(Has(ops, "drawimage 1 0 0 1 44 42")) << "level 2: the icon box from C.left + 34, 16 high";
    // The size is read through the same reference that was loaded at 32 by 32, so drawing has
    // changed the bitmap itself.
    int32_t iconWidth = 0, iconHeight = 0;
    icon.ref.GetImage()->GetSize(iconWidth, iconHeight);
    EXPECT_EQ(std::make_pair(iconWidth, iconHeight), std::make_pair(16, 16)) << "the icon brought to its box";
    // The icon box runs from 44 to 60 and the text starts 4 further on. The baseline is one row
    // height (20) below a's: 34 + 20 = 54.
    EXPECT_TRUE(Has(ops, "show 64 54 2 1 0 0 \"a1\"")) << "its text after the icon box";
    // The colour goes through DrawOp's own formatting, so its numbers are written as in the drawn
    // lines. substr(1) cuts the character that follows the empty name.
    const hostsim::ui::InterfaceColor &fill = hostsim::ui::kInterfaceColors[16];
    EXPECT_TRUE(
        Has(ops, "setrgbcolor " + hostsim::ui::DrawOp{"", {fill.red, fill.green, fill.blue}}.ToString().substr(1)))
        << "the selection in interface colour 16";
}

} // namespace in_tree_ctrl_data_provider_test

namespace in_tree_ctrl_data_provider_test {

TEST(InTreeCtrlDataProviderTest, TheHotNodeRedrawsItsRowOnceAndFramesIt) {
    Fixture x;
    TreeHost &f = x.f;
    InTreeCtrlDataProvider &p = *f.Provider();
    (void)f.host.Drawing().TakeInvalidations();
    // Set-up redraws were taken just before, so the one counted next belongs to this call.
    p.SetHotNode(x.b);
    EXPECT_EQ(f.host.Drawing().TakeInvalidations().size(), 1u);
    p.SetHotNode(x.b);
    EXPECT_TRUE(f.host.Drawing().TakeInvalidations().empty()) << "the same node again redraws nothing";
    EXPECT_EQ(p.HasFeedback(), 1);
    const std::vector<std::string> ops = Drawn(f);
    // The frame lies 2 inside row 1 on each side: the cell runs from 10 to 10 + 185 = 195 and the
    // row from 40 to 60, giving 12, 42, 193 and 58.
    const auto stroke = std::find_if(ops.begin(), ops.end(),
                                     [](const std::string &l) { return l.find("rectstroke 12 42 193 58") != l.npos; });
    ASSERT_NE(stroke, ops.end()) << "row 1 inside the frame: " << ::testing::PrintToString(ops);
    // Guards the stroke - 1 that follows, which needs a line before the stroke.
    ASSERT_NE(stroke, ops.begin());
    EXPECT_NE((stroke - 1)->find("setlinewidth 1"), std::string::npos) << "stroked at the port's line width, not a hairline";
    p.SetHotNode(-1);
    EXPECT_EQ(p.HasFeedback(), 0);
}

TEST(InTreeCtrlDataProviderTest, LayoutWidensTheColumnForLongTextsAndSetsTheBars) {
    Fixture x;
    TreeHost &f = x.f;
    InTreeCtrlDataProvider &p = *f.Provider();
    EXPECT_DOUBLE_EQ(p.GetColumnWidth(0), 185.0) << "at least the content width";
    // 40 units at 6 points, from 9 points in at level 1.
    f.Tree().SetNodeText(x.b, ZTWString(std::u16string(40, u'x').c_str()));
    p.Relayout();
    // 9 + 40 * 6 = 249, which exceeds the content width of 185 and so sets the column.
    EXPECT_DOUBLE_EQ(p.GetColumnWidth(0), 249.0);
    EXPECT_DOUBLE_EQ(p.GetColumnsWidth(0, 0), 249.0);
    for (int32_t i = 0; i < 10; ++i)
        (void)f.Add(u"more", 0);
    p.Relayout();
    // The result is the distance really moved, with the sign reversed, not the 100 asked for. Five
    // rows of 20 give the scroll offset of 100.
    EXPECT_EQ(p.ScrollVerticallyBy(100), -5) << "12 rows, 7 fit: the bar stops at 5";
    EXPECT_DOUBLE_EQ(p.GetScrollY(), 100.0);
    // The column is 249 wide and 185 of it shows, so 249 - 185 = 64 is as far as it goes.
    EXPECT_EQ(p.ScrollHorizontallyBy(1000), -64);
    EXPECT_DOUBLE_EQ(p.GetScrollX(), 64.0);
    (void)f.host.Wheel(TreeHost::At(2, 100), 6);
    // 100 - 2 * 20 = 60.
    EXPECT_DOUBLE_EQ(p.GetScrollY(), 60.0) << "a wheel step of 6 moves 2 rows up";
    p.ScrollToNode(x.a);
    EXPECT_DOUBLE_EQ(p.GetScrollY(), 0.0);
}

// The user clicks the expander drawn before a node's text, down to the last whole row and with the
// tree scrolled; the row cut off at the bottom shows too little of its expander to be clicked, and
// trying opens no other row.
TEST(InTreeCtrlDataProviderTest, TheExpanderBeforeATextOpensThatRowDownToTheBottom) {
    // Five rows take 100 of the 118 and seven take 140 of the 160; the bar and the cut row share
    // the rest. With 12 nodes the largest index used is 3 + 7 = 10, so the cut row has a node in
    // each case.
    struct Case {
        double height;     // of the tree panel, its horizontal bar included
        int32_t wholeRows; // then the next row is cut off
    } cases[] = {{118, 5}, {160, 7}};
    for (const Case &c : cases) {
        for (const int32_t scroll : {0, 3}) {
            SCOPED_TRACE(testing::Message() << "height " << c.height << ", scrolled " << scroll);
            LoadingController controller;
            TreeHost f;
            f.Build();
            // The frame is changed after Build, and the Relayout below fits rows and bars to the
            // new height.
            f.panel->SetFrame(PMRect(10, 20, 210, 20 + c.height), 1);
            f.Provider()->SetController(&controller);
            std::vector<int32_t> keys;
            std::vector<std::u16string> names;
            for (char16_t i = 0; i < 12; ++i) {
                names.push_back(std::u16string(u"node ") + char16_t(u'a' + i));
                // Each node gets a child to load, registered before the node is added.
                controller.children[names.back()] = {u"leaf"};
                keys.push_back(f.Add(names.back().c_str(), 0, -1, 1));
            }
            f.Provider()->Relayout();
            InterfacePtr<IControlView> window(f.window, IControlView::kDefaultIID);
            ASSERT_TRUE(window);
            // Collects the open nodes among all twelve, so a click that lands on a neighbour's
            // expander shows up as a wrong key.
            const auto expanded = [&] {
                std::vector<int32_t> out;
                for (const int32_t key : keys)
                    if (f.Tree().IsExpanded(key))
                        out.push_back(key);
                return out;
            };
            for (int32_t row = 0; row < c.wholeRows; ++row) {
                // Set again for each row, so that node = scroll + row holds whatever the previous
                // pass did to the position.
                f.Provider()->SetVerticalScrollPosition(scroll);
                const int32_t node = scroll + row;
                EXPECT_TRUE(hostsim::user::ClickIconBeforeText(window.get(), kTreeId, names[size_t(node)])) << row;
                EXPECT_EQ(expanded(), (Keys{keys[size_t(node)]})) << "row " << row;
                // Left open, the node would push the rows below it down by its leaf and would also
                // turn up in the next expanded().
                f.Tree().CollapseNode(keys[size_t(node)]);
            }
            f.Provider()->SetVerticalScrollPosition(scroll);
            // The refused click reports a fault, so the host is told to expect it beforehand;
            // exactly one must then be there to take.
            f.host.ExpectFaults();
            EXPECT_FALSE(
                hostsim::user::ClickIconBeforeText(window.get(), kTreeId, names[size_t(scroll + c.wholeRows)]));
            EXPECT_EQ(f.host.TakeFaults().size(), 1u);
            EXPECT_EQ(expanded(), Keys{}) << "the row above the cut one stays closed";
        }
    }
}

} // namespace in_tree_ctrl_data_provider_test

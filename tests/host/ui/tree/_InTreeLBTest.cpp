// The tree's node store: keys, the order of the visible rows as nodes come and go, expanding and
// collapsing with the controller's calls, and selecting through the provider.
#include <gtest/gtest.h>

#include "tests/host/ui/tree/TreeHost.h"

namespace in_tree_lb_test {

using namespace treehost;
using Texts = std::vector<std::u16string>;

// Key 0 belongs to the root, so the first node gets 1. A parent that does not exist, here 77,
// gives -1 and leaves the counter as it was. Removing the newest node does not set the counter
// back either: after 2 is removed, the next key is 3.
TEST(InTreeLBTest, KeysCountUpAndAMissingParentUsesNone) {
    TreeHost f;
    f.Build();
    EXPECT_EQ(f.Add(u"a", 0), 1);
    EXPECT_EQ(f.Tree().GetRowKey(0), 1);
    EXPECT_EQ(f.Add(u"orphan", 77), -1);
    EXPECT_EQ(f.Add(u"b", 0), 2) << "the refused node took no key";
    f.Tree().RemoveNode(2);
    EXPECT_EQ(f.Add(u"c", 0), 3) << "keys are never reused";
    // The two ends differ: a row past the last gives -1, while row -1 gives 0, the key of the
    // root.
    EXPECT_EQ(f.Tree().GetRowKey(5), -1);
    EXPECT_EQ(f.Tree().GetRowKey(-1), 0);
}

TEST(InTreeLBTest, RowsFollowTheTreeAsNodesAreAdded) {
    TreeHost f;
    f.Build();
    const int32_t a = f.Add(u"a", 0);
    const int32_t b = f.Add(u"b", 0);
    (void)b;
    // A node can be opened before it has children. It then counts as expanded, and a child added
    // later gets its row at once.
    f.Tree().ExpandNode(a);
    const int32_t a1 = f.Add(u"a1", a);
    f.Tree().ExpandNode(a1);
    (void)f.Add(u"a1x", a1);
    EXPECT_EQ(f.Rows(), (Texts{u"a", u"a1", u"a1x", u"b"}));
    // The last child of a goes after a1's visible child, before b.
    (void)f.Add(u"a2", a);
    EXPECT_EQ(f.Rows(), (Texts{u"a", u"a1", u"a1x", u"a2", u"b"}));
    // Index 0 goes directly after the parent.
    (void)f.Add(u"a0", a, 0);
    EXPECT_EQ(f.Rows(), (Texts{u"a", u"a0", u"a1", u"a1x", u"a2", u"b"}));
    // The last child of the deepest node of the last top-level node goes to the end.
    const int32_t c = f.Add(u"c", 0);
    f.Tree().ExpandNode(c);
    (void)f.Add(u"c1", c);
    EXPECT_EQ(f.Rows().back(), u"c1");
    // Children of a collapsed node get no row.
    (void)f.Add(u"b1", 2);
    // The eight rows are a, a0, a1, a1x, a2, b, c and c1. Key 2 is b, which was never opened, so
    // b1 shows only in its child count.
    EXPECT_EQ(f.Rows().size(), 8u);
    EXPECT_EQ(f.Tree().GetChildCount(2), 1);
}

TEST(InTreeLBTest, CollapsingHidesAndClosesTheWholeSubtree) {
    TreeHost f;
    f.Build();
    const int32_t a = f.Add(u"a", 0);
    (void)f.Add(u"b", 0);
    f.Tree().ExpandNode(a);
    const int32_t a1 = f.Add(u"a1", a);
    f.Tree().ExpandNode(a1);
    (void)f.Add(u"a1x", a1);
    f.Tree().CollapseNode(a);
    EXPECT_EQ(f.Rows(), (Texts{u"a", u"b"}));
    // Collapsing a also closed a1 below it, so opening a again brings back a1 but not a1x.
    EXPECT_EQ(f.Tree().IsExpanded(a1), 0);
    f.Tree().ExpandNode(a);
    EXPECT_EQ(f.Rows(), (Texts{u"a", u"a1", u"b"})) << "only the children come back";
    f.Tree().ExpandNode(a1);
    f.Tree().CollapseAll();
    EXPECT_EQ(f.Rows(), (Texts{u"a", u"b"}));
    EXPECT_EQ(f.Tree().IsExpanded(a), 0);
}

TEST(InTreeLBTest, TheControllerLoadsChildrenWhenANodeOpens) {
    // Declared before the host, the controller outlives it; the host's destructor detaches and so
    // still calls into it.
    LoadingController controller;
    TreeHost f;
    f.Build();
    controller.children = {{u"root", {u"one", u"two"}}, {u"one", {u"leaf"}}};
    f.Provider()->SetController(&controller);
    // The node is marked expandable although it has no children yet; the controller adds them when
    // it opens. Keys so far are 1 for root and 2 for after, so one and two become 3 and 4.
    const int32_t root = f.Add(u"root", 0, -1, 1);
    (void)f.Add(u"after", 0);
    f.Tree().ExpandNode(root);
    EXPECT_EQ(f.Rows(), (Texts{u"root", u"one", u"two", u"after"}));
    f.Tree().ExpandNode(f.Tree().GetChild(root, 0));
    EXPECT_EQ(f.Rows(), (Texts{u"root", u"one", u"leaf", u"two", u"after"}));
    f.Tree().CollapseNode(root);
    // Node 3 was open as well when root collapsed, but only the node that was asked to collapse is
    // reported.
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"attach", "expanded 1", "expanded 3", "collapsed 1"}));
    f.Provider()->SetController(nullptr);
    EXPECT_EQ(controller.calls.back(), "detach");
}

TEST(InTreeLBTest, StructureQueries) {
    TreeHost f;
    f.Build();
    const int32_t a = f.Add(u"a", 0);
    const int32_t b = f.Add(u"b", 0);
    const int32_t a1 = f.Add(u"a1", a);
    const int32_t a2 = f.Add(u"a2", a);
    const int32_t a1x = f.Add(u"a1x", a1);
    f.Tree().SetNodeKind(a1x, 7);
    f.Tree().SetNodeKind(a2, 7);
    EXPECT_EQ(f.Tree().GetChildIndex(a1), 0);
    EXPECT_EQ(f.Tree().GetChildIndex(b), 1);
    // An unknown key gives -1, which cannot be mistaken for the first position, 0.
    EXPECT_EQ(f.Tree().GetChildIndex(99), -1);
    EXPECT_EQ(f.Tree().GetLevel(a), 1);
    EXPECT_EQ(f.Tree().GetLevel(a1x), 3);
    EXPECT_EQ(f.Tree().GetLevel(0), 0);
    // An index past the last child gives -1, an index below zero gives 0.
    EXPECT_EQ(f.Tree().GetChild(a, 2), -1);
    EXPECT_EQ(f.Tree().GetChild(a, -1), 0);
    ZTKeyArr keys;
    // With 1 as last argument the list holds all descendants, three here, while the return value
    // still counts only the two direct children.
    EXPECT_EQ(f.Tree().GetChildren(a, keys, 1), 2);
    ASSERT_EQ(keys.GetCount(), 3);
    EXPECT_EQ(keys.GetAt(0), a1x) << "a node after its own descendants";
    EXPECT_EQ(keys.GetAt(1), a1);
    EXPECT_EQ(keys.GetAt(2), a2);
    // Both a1x and a2 have kind 7; a1x wins because the subtree of a1 is searched before a2.
    EXPECT_EQ(f.Tree().FindDescendantOfKind(7, a), a1x);
    EXPECT_EQ(f.Tree().FindDescendantOfKind(8, a), -1);
    f.Tree().FindNodesOfKind(7, keys);
    EXPECT_EQ(keys.GetCount(), 2);
    f.Tree().SetNodeValue(a, int64_t(1) << 40);
    EXPECT_EQ(f.Tree().GetNodeValue(a), int64_t(1) << 40) << "the value keeps 64 bits";
}

TEST(InTreeLBTest, RemovingDeselectsUnlessQuiet) {
    LoadingController controller;
    TreeHost f;
    f.Build();
    f.Provider()->SetController(&controller);
    const int32_t a = f.Add(u"a", 0);
    f.Tree().ExpandNode(a);
    const int32_t a1 = f.Add(u"a1", a);
    const int32_t a2 = f.Add(u"a2", a);
    f.Tree().SetMultiSelect(1);
    f.Tree().SetNodeSelected(a1, 1);
    f.Tree().SetNodeSelected(a2, 1);
    (void)f.Changes();
    // The 1 asks for a quiet removal: the nodes go, but the provider keeps their keys, so the
    // selection now names nodes that no longer exist.
    f.Tree().RemoveChildren(a, 1);
    EXPECT_EQ(f.Tree().GetChildCount(a), 0);
    EXPECT_EQ(f.Selected(), (std::vector<int32_t>{a1, a2})) << "quiet keeps the selection";
    EXPECT_EQ(f.Rows(), (Texts{u"a"}));
    const int32_t a3 = f.Add(u"a3", a);
    f.Tree().SetNodeSelected(a3, 1);
    // Removing a takes a3 with it and deselects it. Three keys were selected before; the two left
    // are those of a1 and a2 from the quiet removal.
    f.Tree().RemoveNode(a);
    EXPECT_EQ(f.Tree().FindNode(a3), nullptr);
    EXPECT_EQ(f.Tree().GetSelectedNodeCount(), 2) << "only a3 was deselected";
    EXPECT_EQ(f.Rows(), (Texts{}));
    EXPECT_EQ(f.Changes(), (std::vector<ClassID>{})) << "removing sends no selection message";
    // The root stays: removing it empties the tree.
    (void)f.Add(u"z", 0);
    f.Tree().RemoveNode(0);
    EXPECT_EQ(f.Tree().GetChildCount(0), 0);
    // The keys 1 to 5 went to a, a1, a2, a3 and z. Emptying the tree does not restart the count,
    // so this node gets 6.
    EXPECT_EQ(f.Add(u"again", 0), 6);
    EXPECT_EQ(f.Rows(), (Texts{u"again"}));
}

TEST(InTreeLBTest, SelectingOpensThePathAndReplacesTheSelection) {
    LoadingController controller;
    TreeHost f;
    f.Build();
    f.Provider()->SetController(&controller);
    const int32_t a = f.Add(u"a", 0);
    const int32_t a1 = f.Add(u"a1", a);
    const int32_t a1x = f.Add(u"a1x", a1);
    const int32_t b = f.Add(u"b", 0);
    EXPECT_EQ(f.Rows(), (Texts{u"a", u"b"}));
    // Neither a nor a1 is open, so a1x has no row yet; selecting it expands both.
    f.Tree().SetNodeSelected(a1x, 1);
    EXPECT_EQ(f.Rows(), (Texts{u"a", u"a1", u"a1x", u"b"})) << "the path is opened";
    f.Tree().SetNodeSelected(b, 1);
    EXPECT_EQ(f.Selected(), (std::vector<int32_t>{b})) << "single selection replaces";
    f.Tree().SetMultiSelect(1);
    f.Tree().SetNodeSelected(a1x, 1);
    // The keys come in the order of selection: b was chosen first, though a1x stands above it in
    // the rows.
    EXPECT_EQ(f.Selected(), (std::vector<int32_t>{b, a1x}));
    f.Tree().DeselectAll();
    EXPECT_EQ(f.Tree().GetSelectedNodeCount(), 0);
    // This is the first call of Changes since Build, so it covers the whole test.
    EXPECT_EQ(f.Changes(), (std::vector<ClassID>{})) << "the tree selects without messages";
}

} // namespace in_tree_lb_test

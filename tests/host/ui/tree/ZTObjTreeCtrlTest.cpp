// The object tree controller on the host's tree list box: the first level on attaching, children
// loaded on expanding from a loader over a table in memory, reloads that update the items in
// place, the removal of what changed, paths, key lookups and node icons.
#include "base/core/list/ZTObjTreeCtrl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTObjGroupLoader.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "tests/host/ui/tree/TreeHost.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zt_obj_tree_ctrl_test {

using treehost::TreeHost;
using Texts = std::vector<std::u16string>;
using Log = std::vector<std::string>;

// A class id decides whether a row can open: TableLoader answers HasChildren with 1 only for
// kFolder, so kLeaf, and the 77 used in the icon test, give rows that cannot be expanded.
constexpr int32_t kFolder = 3140, kLeaf = 3141;

// The text part stays empty, so a test's key differs from another only by number and class id.
// Pass the class that the table gives the node, for instance Key(111, kLeaf) for A11.
ZTNodeDataSet Key(int32_t number, int32_t classId = kFolder) {
    return ZTNodeDataSet(number, ZTWString(), classId);
}

// The root's key is of another type than the keys of the nodes, so both casts are tried. A null
// key or one of a third type gives -1, a number that no table uses.
int32_t NumberOf(const ZTDataSet2 *key) {
    if (const auto *root = dynamic_cast<const RootKeyObj *>(key))
        return root->rootkeyi;
    const auto *node = dynamic_cast<const ZTNodeDataSet *>(key);
    return node ? node->nNodekey : -1;
}

struct Node {
    int32_t number;
    std::u16string name;
    int32_t classId = kFolder;
};

// Children by parent number (the root is 101); folders can be expanded unless listed as empty.
class TableLoader : public ZTObjGroupLoader {
public:
    // The loader keeps a reference to the hash table that the controller also works on, so the
    // table must outlive both.
    explicit TableLoader(ZTObjHashTable &groups) : m_groups(groups) {}

    // The call is logged before the failure check, so a refused load still shows in the log. A
    // failing number returns its error before the group is touched, which leaves the children it
    // had. A number without an entry gets an empty one from operator[] and loads nothing, with
    // success.
    int32_t LoadChildren(ZTObjGroup &group) override {
        const int32_t number = NumberOf(group.GetKey());
        log.push_back("load " + std::to_string(number));
        if (failing.count(number))
            return 0x70019;
        for (const Node &node : table[number]) {
            const ZTNodeDataSet key = Key(node.number, node.classId);
            EXPECT_EQ(group.GetChildren().Add(ZTWString(node.name.c_str()), key), 0);
            // A key that already has a group keeps it, together with the children loaded below it.
            // Without this check a reload would try to add a second group under the same key.
            if (!m_groups.Find(key)) {
                EXPECT_EQ(m_groups.Add(key, new ZTObjGroup(key)), 0);
            }
        }
        return 0;
    }
    // Only the group passed in is logged; what the recursion below removes leaves no entry.
    // Several release lines in a test therefore mean several calls by the controller. The group's
    // own entry in the table is left alone here.
    int32_t ReleaseGroup(ZTObjGroup &group) override {
        log.push_back("release " + std::to_string(NumberOf(group.GetKey())));
        Release(group);
        return 0;
    }
    // Putting a folder's number into the empty set turns its answer from 1 to 0 between two
    // reloads, with no change to its key.
    int32_t HasChildren(ZTObjGroup &group) override {
        return group.GetClassId() == kFolder && !empty.count(NumberOf(group.GetKey())) ? 1 : 0;
    }

    std::map<int32_t, std::vector<Node>> table;
    std::set<int32_t> empty;
    std::set<int32_t> failing;
    Log log;

private:
    // Works from the bottom up: a child clears its own descendants while its entry is still in the
    // table, then the entry goes. The group is cleared last, because the loop reads the keys from
    // its child list. Children without a group are skipped.
    void Release(ZTObjGroup &group) {
        LBObjArr &children = group.GetChildren();
        for (int32_t i = 0; i < children.GetCount(); ++i)
            if (auto *child = static_cast<ZTObjGroup *>(m_groups.Find(*children.GetDataSet(i)))) {
                Release(*child);
                m_groups.Remove(*children.GetDataSet(i));
            }
        group.Clear();
    }
    ZTObjHashTable &m_groups;
};

// A tree of folders A (1: A1 11 with A11 111 below, A2 12 a leaf), B (2: B1 21) and C (3, a leaf).
struct Fixture {
    // The tables are filled and the window built, but the controller is not attached yet, so a
    // test can still change the tables before the first load.
    Fixture() : loader(groups), ctrl(&groups, &loader) {
        loader.table[101] = {{1, u"A"}, {2, u"B"}, {3, u"C", kLeaf}};
        loader.table[1] = {{11, u"A1"}, {12, u"A2", kLeaf}};
        loader.table[11] = {{111, u"A11", kLeaf}};
        loader.table[2] = {{21, u"B1", kLeaf}};
        f.Build();
    }
    // Detaching makes the controller release its groups through the loader. This body runs before
    // any member is destroyed, so loader and hash table still exist at that point.
    ~Fixture() { f.Provider()->SetController(nullptr); }
    void Attach() { f.Provider()->SetController(&ctrl); }
    // Swapping empties the loader's log, so each call returns just what was logged since the
    // previous one.
    Log TakeLog() {
        Log out;
        out.swap(loader.log);
        return out;
    }
    // The visible item of the key's number at any depth; -1 when none.
    int32_t ItemOf(int32_t number) {
        // The search runs over the rows, so an item below a collapsed node is not found, and
        // neither is the root item 0, which has no row.
        for (int32_t r = 0; r < f.Tree().GetRowCount(); ++r)
            if (NumberOf(ctrl.GetItemKey(f.Tree().GetRowKey(r))) == number)
                return f.Tree().GetRowKey(r);
        return -1;
    }
    void Expand(int32_t number) {
        const int32_t item = ItemOf(number);
        // Item keys start at 1, so this rejects both -1 for a missing row and 0 for the root. A
        // failed assertion leaves this helper only; the calling test goes on.
        ASSERT_GT(item, 0) << number;
        f.Tree().ExpandNode(item);
    }
    // Members are built in this order and destroyed in reverse: the loader and the controller take
    // the hash table in their constructors, and the tree, declared last, goes first.
    ZTObjHashTable groups{31};
    TableLoader loader;
    ZTObjTreeCtrl ctrl;
    TreeHost f;
};

std::vector<int32_t> listOf(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// The numbers listed here are the leaves of the fixture's table, so these keys match those the
// loader made. A number outside the table, such as 99, becomes a folder key that finds nothing.
ZTObjArr Keys(const std::vector<int32_t> &numbers) {
    ZTObjArr out;
    for (int32_t n : numbers)
        EXPECT_EQ(out.Add(Key(n, n == 12 || n == 3 || n == 21 || n == 111 ? kLeaf : kFolder)), 0);
    return out;
}

TEST(ZTObjTreeCtrlTest, AttachingLoadsTheTopLevelAndExpandingLoadsChildrenWithoutForgettingThemOnCollapse) {
    Fixture x;
    x.Attach();
    EXPECT_EQ(x.f.Rows(), (Texts{u"A", u"B", u"C"}));
    EXPECT_EQ(x.TakeLog(), (Log{"load 101"}));
    const int32_t a = x.ItemOf(1);
    EXPECT_EQ(x.f.Tree().IsExpandable(a), 1);
    EXPECT_EQ(x.f.Tree().IsExpandable(x.ItemOf(3)), 0);
    // The controller stores the hash of the node's key as the kind of the item.
    EXPECT_EQ(x.f.Tree().GetNodeKind(a), Key(1).HashValue());

    x.Expand(1);
    EXPECT_EQ(x.f.Rows(), (Texts{u"A", u"A1", u"A2", u"B", u"C"}));
    EXPECT_EQ(x.TakeLog(), (Log{"load 1"}));
    const int32_t a1 = x.ItemOf(11);
    x.f.Tree().CollapseNode(a);
    EXPECT_EQ(x.f.Rows(), (Texts{u"A", u"B", u"C"}));
    EXPECT_EQ(x.TakeLog(), (Log{})) << "collapsing releases nothing";
    EXPECT_EQ(x.f.Tree().GetChildCount(a), 2);
    x.f.Tree().ExpandNode(a);
    EXPECT_EQ(x.ItemOf(11), a1) << "the reload reuses the item";

    // The root key of the map's root group is 101; the path of A11 goes through A1 and A.
    ASSERT_NE(x.groups.Find(RootKeyObj(101)), nullptr);
    // A1 has to be opened first, since the group of A11 comes into being only when A1's children
    // are loaded. The path then runs from the top down, 1, 11, 111, without the root.
    x.Expand(11);
    ZTObjArr path;
    ASSERT_EQ(x.ctrl.GetPathKeys(Key(111, kLeaf), path), 0);
    ASSERT_EQ(path.GetCount(), 3);
    EXPECT_EQ(NumberOf(static_cast<ZTDataSet2 *>(path.GetAt(0))), 1);
    EXPECT_EQ(NumberOf(static_cast<ZTDataSet2 *>(path.GetAt(2))), 111);
}

TEST(ZTObjTreeCtrlTest, ReloadingUnchangedChildrenKeepsItemsExpansionAndSelection) {
    Fixture x;
    x.Attach();
    x.Expand(1);
    x.Expand(11);
    x.Expand(2);
    // The positions matter below: items[2] is A11, the selected one, and items[0], items[1] and
    // items[4] are A, A1 and B, the expanded ones.
    const std::vector<int32_t> items = {x.ItemOf(1), x.ItemOf(11), x.ItemOf(111), x.ItemOf(12), x.ItemOf(2)};
    x.f.Tree().SetNodeSelected(x.ItemOf(111), 1);
    (void)x.TakeLog();

    ASSERT_EQ(x.ctrl.Reload(&x.f.Tree(), 0, x.ctrl.GetRootKey(), 0), 0);
    EXPECT_EQ(x.f.Rows(), (Texts{u"A", u"A1", u"A11", u"A2", u"B", u"B1", u"C"}));
    EXPECT_EQ((std::vector<int32_t>{x.ItemOf(1), x.ItemOf(11), x.ItemOf(111), x.ItemOf(12), x.ItemOf(2)}), items);
    EXPECT_EQ(x.f.Selected(), (std::vector<int32_t>{items[2]}));
    // The reload goes depth first, so A1 is loaded before B. A2 and C are not expanded and cause
    // no load.
    EXPECT_EQ(x.TakeLog(), (Log{"load 101", "load 1", "load 11", "load 2"})) << "only the expanded nodes reload";
    ZTKeyArr expanded;
    x.ctrl.GetExpandedItems(expanded);
    EXPECT_EQ(listOf(expanded), (std::vector<int32_t>{items[0], items[1], items[4]}));
}

TEST(ZTObjTreeCtrlTest, ARemovedChildRebuildsTheShiftedItemsAndDropsTheSurplusAtTheEnd) {
    Fixture x;
    x.Attach();
    x.Expand(2);
    const int32_t first = x.ItemOf(1), last = x.ItemOf(3);
    (void)x.TakeLog();

    // With A gone, the keys B and C meet three existing items. The first two items take over B and
    // C, and the third is surplus.
    x.loader.table[101].erase(x.loader.table[101].begin());
    ASSERT_EQ(x.ctrl.Reload(&x.f.Tree(), 0, x.ctrl.GetRootKey(), 0), 0);
    EXPECT_EQ(x.f.Rows(), (Texts{u"B", u"B1", u"C"})) << "B stays expanded at its new place";
    EXPECT_EQ(x.ItemOf(2), first) << "the first item now shows B";
    EXPECT_EQ(x.f.Tree().GetNodeText(last), ZTWString()) << "the last item is gone";
    EXPECT_EQ(x.f.Tree().GetChildCount(0), 2);
    EXPECT_EQ(x.TakeLog(), (Log{"load 101", "release 1", "load 2"}))
        << "B's and C's groups are not released: their keys are still shown";
    // B moved to another item, yet its child's group stayed in the table.
    EXPECT_NE(x.groups.Find(Key(21, kLeaf)), nullptr);
}

TEST(ZTObjTreeCtrlTest, AChildWhoseHasChildrenAnswerChangedLosesItsSubtree) {
    Fixture x;
    x.Attach();
    x.Expand(1);
    x.Expand(11);
    ASSERT_NE(x.groups.Find(Key(111, kLeaf)), nullptr);
    (void)x.TakeLog();

    // A is still a folder by class, but now answers that it has no children, while its item is
    // expandable and open with two levels below it.
    x.loader.empty.insert(1);
    x.loader.table.erase(1);
    ASSERT_EQ(x.ctrl.Reload(&x.f.Tree(), 0, x.ctrl.GetRootKey(), 0), 0);
    const int32_t a = x.ItemOf(1);
    EXPECT_EQ(x.f.Tree().IsExpandable(a), 0);
    EXPECT_EQ(x.f.Tree().GetChildCount(a), 0);
    EXPECT_EQ(x.f.Rows(), (Texts{u"A", u"B", u"C"}));
    EXPECT_EQ(x.groups.Find(Key(11)), nullptr);
    EXPECT_EQ(x.groups.Find(Key(111, kLeaf)), nullptr);
    // The controller releases children before their parent: 111 before 11, then 12, then 1. Node 1
    // is still loaded afterwards, and its erased table entry yields no children.
    EXPECT_EQ(x.TakeLog(), (Log{"load 101", "release 111", "release 11", "release 12", "release 1", "load 1"}));
}

TEST(ZTObjTreeCtrlTest, ExpandingTheRootLoadsTheTopLevelAndReattachingRebuildsFromScratch) {
    Fixture x;
    x.Attach();
    x.Expand(1);
    (void)x.TakeLog();
    x.loader.table[101].push_back({4, u"D", kLeaf});
    // The root has no row, so Expand cannot reach it; the controller is called directly with item
    // 0.
    x.ctrl.NodeExpanded(&x.f.Tree(), 0);
    EXPECT_EQ(x.f.Rows(), (Texts{u"A", u"A1", u"A2", u"B", u"C", u"D"}));
    EXPECT_EQ(x.TakeLog(), (Log{"load 101", "load 1"}));

    x.f.Provider()->SetController(nullptr);
    EXPECT_EQ(x.TakeLog(), (Log{"release 11", "release 12", "release 1", "release 2", "release 3", "release 4"}))
        << "every group below the root, deepest first";
    EXPECT_EQ(x.f.Tree().GetChildCount(0), 0);
    // Detaching removes the root's group as well, so the next attach begins with an empty table
    // and loads only 101.
    EXPECT_EQ(x.groups.GetCount(), 0);
    EXPECT_EQ(x.ctrl.GetTree(), nullptr);
    x.Attach();
    EXPECT_EQ(x.f.Rows(), (Texts{u"A", u"B", u"C", u"D"})) << "nothing expanded after the rebuild";
    EXPECT_EQ(x.TakeLog(), (Log{"load 101"}));
}

TEST(ZTObjTreeCtrlTest, ALoaderErrorStopsTheReloadAndLeavesWhatWasDone) {
    Fixture x;
    x.Attach();
    x.Expand(1);
    // A is expanded, so the reload of the top level goes down into A and fails there. The error
    // comes back through Reload before D, the fourth child, has its turn. A1 and A2 stay, because
    // the loader returned before changing A's group.
    x.loader.failing.insert(1);
    x.loader.table[101].push_back({4, u"D", kLeaf});
    EXPECT_EQ(x.ctrl.Reload(&x.f.Tree(), 0, x.ctrl.GetRootKey(), 0), 0x70019);
    EXPECT_EQ(x.f.Rows(), (Texts{u"A", u"A1", u"A2", u"B", u"C"})) << "D after the failing A is not added";
}

TEST(ZTObjTreeCtrlTest, PathsKeysAndSelectionFindTheItemsOfKeys) {
    Fixture x;
    x.Attach();
    ZTKeyArr found;
    // A1 has no item until A is opened, so the path is opened step by step. The found list gets an
    // item for each key of the path, but only the last one is selected.
    EXPECT_EQ(x.ctrl.SelectPath(Keys({1, 11}), &found), 1);
    EXPECT_EQ(x.f.Rows(), (Texts{u"A", u"A1", u"A2", u"B", u"C"}));
    EXPECT_EQ(listOf(found), (std::vector<int32_t>{x.ItemOf(1), x.ItemOf(11)}));
    EXPECT_EQ(x.f.Selected(), (std::vector<int32_t>{x.ItemOf(11)}));

    x.f.Tree().CollapseNode(x.ItemOf(1));
    // Key 1 is found and opened before 99 fails, so a failed path can still leave nodes expanded.
    EXPECT_EQ(x.ctrl.SelectPath(Keys({1, 99}), &found), 0);
    EXPECT_EQ(x.f.Tree().IsExpanded(x.ItemOf(1)), 1) << "the first item was expanded";
    EXPECT_EQ(x.ctrl.SelectPath(Keys({99}), nullptr), 0);

    // One open node is enough: B is closed here, but A was opened by the failed path above.
    EXPECT_EQ(x.ctrl.IsAnyExpanded(Keys({2, 1})), 1);
    EXPECT_EQ(x.ctrl.IsAnyExpanded(Keys({2, 3})), 0);
    ZTObjArr expanded;
    EXPECT_EQ(x.ctrl.GetExpandedKeys(expanded), 1);
    EXPECT_EQ(NumberOf(static_cast<ZTDataSet2 *>(expanded.GetAt(0))), 1);

    // With 1 as second argument the open nodes are collapsed first, which closes A before B opens.
    EXPECT_EQ(x.ctrl.ExpandKeys(Keys({2}), 1), 1);
    EXPECT_EQ(x.f.Rows(), (Texts{u"A", u"B", u"B1", u"C"})) << "A collapsed first";
    EXPECT_EQ(x.ctrl.ExpandKeys(Keys({99})), 0);

    // Two items can be selected together only in multiple selection; single selection would keep
    // just one.
    x.f.Provider()->SetMultiSelect(1);
    EXPECT_EQ(x.ctrl.SelectKeys(Keys({3, 21})), 1);
    EXPECT_EQ(x.f.Selected().size(), 2u);
    // The result follows the tree, not the order asked for: 21 was named first, but A2 lies under
    // A and so comes before B1.
    EXPECT_EQ(x.ctrl.FindItems(Keys({21, 12}), found), 1);
    ASSERT_EQ(found.GetCount(), 2) << "A2 is found though A is collapsed";
    EXPECT_EQ(x.f.Tree().GetNodeText(found.GetAt(0)), ZTWString(u"A2"));
    EXPECT_EQ(found.GetAt(1), x.ItemOf(21));
    // Keys that match nothing return 0 and still clear the earlier selection.
    EXPECT_EQ(x.ctrl.SelectKeys(Keys({99})), 0);
    EXPECT_TRUE(x.f.Selected().empty());
}

// Loads each icon resource into a bitmap of its own and counts the loads.
class IconTreeCtrl : public ZTObjTreeCtrl {
public:
    using ZTObjTreeCtrl::ZTObjTreeCtrl;
    // The tree lets go of the controller before the bitmaps are released, as its nodes may still
    // show them. GetTree is null once the controller has been detached, and then there is nothing
    // to undo.
    ~IconTreeCtrl() override {
        if (GetTree())
            GetTree()->SetController(nullptr);
        for (ZTBitMapRef &icon : icons) {
            icon.Release();
            icon.Detach();
        }
    }
    // The result points into the icons vector, so it holds only as long as the vector does not
    // reallocate. Number 404 stands for a resource that fails: the attempt is counted, but no
    // bitmap is made.
    const ZTBitMapRef *LoadIcon(int32_t resourceNumber) override {
        loads.push_back(resourceNumber);
        if (resourceNumber == 404)
            return nullptr;
        icons.emplace_back();
        icons.back().Attach(new ZTBitMap);
        return &icons.back();
    }
    std::vector<ZTBitMapRef> icons = std::vector<ZTBitMapRef>();
    std::vector<int32_t> loads;
};

TEST(ZTObjTreeCtrlTest, ARegisteredIconIsLoadedOnceOnFirstUseForItsClass) {
    ZTObjHashTable groups(31);
    TableLoader loader(groups);
    loader.table[101] = {{1, u"A"}, {2, u"B"}, {3, u"C", kLeaf}, {4, u"D", 77}};
    IconTreeCtrl ctrl(&groups, &loader);
    // Room for four icons up front keeps the pointers returned by LoadIcon valid while more are
    // added.
    ctrl.icons.reserve(4);
    ASSERT_EQ(ctrl.AddNodeIcon(kFolder, 500), 0);
    // A second registration for the same class reports success but changes nothing, so 501 never
    // appears among the loads.
    ASSERT_EQ(ctrl.AddNodeIcon(kFolder, 501), 0) << "the first registration stays";
    ASSERT_EQ(ctrl.AddNodeIcon(77, 404), 0);
    TreeHost f;
    f.Build();
    f.Provider()->SetController(&ctrl);
    // A loads 500 and B reuses it, C's class has no registration, and D's class 77 tries 404.
    EXPECT_EQ(ctrl.loads, (std::vector<int32_t>{500, 404}));
    ASSERT_EQ(ctrl.icons.size(), 1u);
    _InTreeLB &tree = f.Tree();
    EXPECT_EQ(tree.FindNode(tree.GetChild(0, 0))->GetIcon().GetBitMap(), ctrl.icons[0].GetBitMap());
    EXPECT_EQ(tree.FindNode(tree.GetChild(0, 1))->GetIcon().GetBitMap(), ctrl.icons[0].GetBitMap());
    EXPECT_TRUE(tree.FindNode(tree.GetChild(0, 2))->GetIcon().IsEmpty()) << "a class without icon";
    EXPECT_TRUE(tree.FindNode(tree.GetChild(0, 3))->GetIcon().IsEmpty()) << "a resource that did not load";
    // No node has number 9; the icon is found by the class id alone.
    EXPECT_EQ(ctrl.GetNodeIcon(Key(9)), &ctrl.icons[0]);
    EXPECT_EQ(ctrl.loads.size(), 2u) << "no second load";
    f.Provider()->SetController(nullptr);
}

} // namespace zt_obj_tree_ctrl_test

// The two-level pick tree on the host's tree list box: nodes below the root and their sub-nodes
// below them, loaded when a node opens; a node without sub-nodes still opens, a node that left the
// list shows none, groups are reused on a second load and released below a node, and the
// selection comes out as node keys, sub-node keys or both.
#include "app/core/NodeSubNodesArr.h"
#include "app/core/NodeSubNodesTreeCtrlData.h"
#include "app/core/NodeSubNodesTreeLoader.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "tests/host/ui/tree/TreeHost.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace node_sub_nodes_tree_test {

using treehost::TreeHost;
using Texts = std::vector<std::u16string>;
using Keys = std::vector<int32_t>;

// An empty subNodes gives a node with an empty list. The assertions leave only this helper when
// they fail; the calling test goes on.
void Add(NodeSubNodesArr &nodes, int32_t id, const char16_t *name,
         const std::vector<std::pair<const char16_t *, int32_t>> &subNodes) {
    LBArray2 list;
    for (const auto &[text, key] : subNodes)
        ASSERT_EQ(list.Add(ZTWString(text), key), 0);
    ASSERT_EQ(nodes.Add(id, ZTWString(name), list), 0);
}

// Copied into a vector so that the assertions can compare the keys and print them.
Keys KeysOf(const ZTKeyArr &keys) {
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// The member order matters: the loader is given the addresses of groups and nodes, and the
// controller those of groups and loader, so the lists come first. The tree is declared last and is
// therefore destroyed first.
struct Fixture {
    Fixture() : loader(&groups, &nodes), ctrl(&groups, &loader) {
        Add(nodes, 1, u"Catalogues", {{u"Spring", 101}, {u"Summer", 102}});
        Add(nodes, 2, u"Flyers", {{u"North", 201}});
        Add(nodes, 3, u"Posters", {});
        f.Build();
        f.Provider()->SetMultiSelect(1);
        f.Provider()->SetController(&ctrl);
    }
    // The controller is taken off the tree while both still exist, so the tree does not keep a
    // pointer to it while the members are destroyed.
    ~Fixture() { f.Provider()->SetController(nullptr); }
    // The visible row of the text; -1 when none.
    int32_t Item(const char16_t *text) {
        // The result is the row's key and not its position, since the key is what the tree's calls
        // take. Only rows now shown are searched, so a sub-node is found after its node was
        // opened; of equal texts the first wins.
        for (int32_t r = 0; r < f.Tree().GetRowCount(); ++r)
            if (f.Tree().GetNodeText(f.Tree().GetRowKey(r)) == ZTWString(text))
                return f.Tree().GetRowKey(r);
        return -1;
    }

    NodeSubNodesArr nodes;
    ZTObjHashTable groups{31};
    NodeSubNodesTreeLoader loader;
    NodeSubNodesTreeCtrlData ctrl;
    TreeHost f;
};

TEST(NodeSubNodesTreeTest, NodesOpenToTheirSubNodesAndANodeWithoutAnyStillOpens) {
    Fixture x;
    // Nothing has been opened yet: attaching the controller was enough to load the level below the
    // root.
    EXPECT_EQ(x.f.Rows(), (Texts{u"Catalogues", u"Flyers", u"Posters"}));
    for (const char16_t *node : {u"Catalogues", u"Flyers", u"Posters"})
        EXPECT_EQ(x.f.Tree().IsExpandable(x.Item(node)), 1) << "every node counts as having children";
    // Opening Posters adds no row and is no error, so the list below differs only by the two
    // sub-nodes of Catalogues.
    x.f.Tree().ExpandNode(x.Item(u"Posters"));
    x.f.Tree().ExpandNode(x.Item(u"Catalogues"));
    EXPECT_EQ(x.f.Rows(), (Texts{u"Catalogues", u"Spring", u"Summer", u"Flyers", u"Posters"}));
    EXPECT_EQ(x.f.Tree().IsExpandable(x.Item(u"Spring")), 0);
    // Flyers leaves the list before it opens: it shows nothing.
    x.nodes.RemoveAt(1);
    // Position 1 was Flyers. Its row stays because the tree is not loaded again, but its sub-node
    // North is not added.
    x.f.Tree().ExpandNode(x.Item(u"Flyers"));
    EXPECT_EQ(x.f.Rows(), (Texts{u"Catalogues", u"Spring", u"Summer", u"Flyers", u"Posters"}));
    // The loader looks nodes up by key in the live list, so key 3 is still found although its
    // position moved from 2 to 1.
    EXPECT_EQ(x.loader.FindNode(2), nullptr);
    ASSERT_NE(x.loader.FindNode(3), nullptr);
    EXPECT_EQ(x.loader.FindNode(3)->GetName(), ZTWString(u"Posters"));
}

TEST(NodeSubNodesTreeTest, TheSelectionComesOutAsNodeKeysSubNodeKeysOrBoth) {
    Fixture x;
    // The sub-nodes must be visible before Item can find them for the selection.
    x.ctrl.ExpandAll();
    EXPECT_EQ(x.f.Rows(), (Texts{u"Catalogues", u"Spring", u"Summer", u"Flyers", u"North", u"Posters"}));
    for (const char16_t *text : {u"Summer", u"Flyers", u"North"})
        x.f.Provider()->SelectNode(x.Item(text), 1, 0);
    struct Case {
        int32_t filter;
        Keys keys;
    } cases[] = {{NodeSubNodesTreeCtrlData::kAll, {102, 2, 201}},
                 {NodeSubNodesTreeCtrlData::kNodesOnly, {2}},
                 {NodeSubNodesTreeCtrlData::kSubNodesOnly, {102, 201}}};
    // With Summer, Flyers and North selected, all keys are 102, 2 and 201. The filters split them
    // into node key 2 and sub-node keys 102 and 201, in the same order.
    for (const Case &c : cases) {
        ZTKeyArr keys;
        // A key already in the list shows that the call appends: with the nodes-only filter the
        // result is 7, 2.
        ASSERT_EQ(keys.Add(7), 0);
        ASSERT_EQ(x.ctrl.GetSelectedKeys(c.filter, keys), 0);
        Keys expected{7};
        expected.insert(expected.end(), c.keys.begin(), c.keys.end());
        EXPECT_EQ(KeysOf(keys), expected) << "appended, filter " << c.filter;
    }
}

TEST(NodeSubNodesTreeTest, GroupsAreReusedOnASecondLoadAndReleasedBelowANode) {
    NodeSubNodesArr nodes;
    Add(nodes, 1, u"Catalogues", {{u"Spring", 101}, {u"Summer", 102}});
    Add(nodes, 2, u"Flyers", {});
    ZTObjHashTable groups(31);
    // The loader is driven without a tree here, so the number of stored groups can be followed
    // step by step.
    NodeSubNodesTreeLoader loader(&groups, &nodes);
    ZTObjGroup root{RootKeyObj(RootKeyObj::kTreeRoot)};
    ASSERT_EQ(loader.LoadChildren(root), 0);
    ASSERT_EQ(root.GetChildren().GetCount(), 2);
    // A separate object made from key, name and kind serves as the search key, so the table must
    // find the group by value and not by address.
    const ZTNodeDataSet catalogues(1, ZTWString(u"Catalogues"), NodeSubNodesTreeLoader::kNodeKind);
    ZTObject *first = groups.Find(catalogues);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(loader.LoadChildren(root), 0);
    EXPECT_EQ(root.GetChildren().GetCount(), 2) << "the child list is built anew, not appended to";
    EXPECT_EQ(groups.GetCount(), 2);
    EXPECT_EQ(groups.Find(catalogues), first) << "the stored group is reused";

    // The group stays in the table, so the test does not delete it.
    auto *node = static_cast<ZTObjGroup *>(first);
    ASSERT_EQ(loader.LoadChildren(*node), 0);
    ASSERT_EQ(node->GetChildren().GetCount(), 2);
    EXPECT_EQ(node->GetChildren().GetName(1), ZTWString(u"Summer"));
    // Two node groups and the groups of Spring and Summer make four.
    EXPECT_EQ(groups.GetCount(), 4);
    EXPECT_EQ(loader.HasChildren(*node), 1);
    // Releasing below Catalogues takes away its two sub-node groups, 4 - 2 = 2, and empties its
    // child list, while node itself stays usable for the checks.
    EXPECT_EQ(loader.ReleaseGroup(*node), 0);
    EXPECT_EQ(node->GetChildren().GetCount(), 0);
    EXPECT_EQ(groups.GetCount(), 2) << "the sub-nodes' groups are gone, the node's stays";
    // Releasing the root empties the table, so neither first nor node may be used after this.
    EXPECT_EQ(loader.ReleaseGroup(root), 0);
    EXPECT_EQ(groups.GetCount(), 0);
}

} // namespace node_sub_nodes_tree_test

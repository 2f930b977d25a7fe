// The group tree's loader on a copy of the demo database: the root's order (all elements, group
// elements, plain elements outside groups, then members), a group's members without the deleted
// one, and an empty search without any node.
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientProMgr.h"
#include "modules/browser/GroupElementsTreeCtrlData.h"
#include "modules/browser/GroupElementsTreeLoader.h"
#include "tests/base/io/file/MemoryTree.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace group_tree_test {

constexpr int32_t kVariant = 18900200;
constexpr int32_t kBreakfast = 18901300, kCoffee = 18901301, kCroissants = 18901302, kMarketPage = 18901304;
// SetUp inserts this element itself, in the variant of the others but in no group, so that the
// root has a plain element to list beside the group.
constexpr int32_t kHoney = 13490100;

using TreeApp = testsupport::TextApp;

// Reads the direct children in their list order and does not descend, so a comparison with a
// vector checks the order as well as the names.
std::vector<std::string> Names(const ZTObjGroup &group) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < group.GetChildren().GetCount(); ++i)
        names.push_back(testsupport::Narrow(group.GetChildren().GetName(i)));
    return names;
}

class GroupElementsTreeLoaderTest : public demosession::EditorSession {
protected:
    // The extra row goes in before the login, and the app is made afterwards with the session's
    // factory. A fatal failure in the base's SetUp leaves just that function, so it has to be
    // asked for before going on.
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys, protyps, prodels) VALUES (13490100, 18900200, 18900100, 'Honey', 1, 1, 1, 18900030, 0, 0, 0);");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        app = std::make_unique<TreeApp>(factory);
        // The croissants stand before their group and the coffee after it, so the order the tests
        // expect below the root cannot simply be the order of the search.
        for (int32_t key : {kCroissants, kHoney, kBreakfast, kMarketPage, kCoffee}) {
            proData row;
            ASSERT_EQ(ClientProMgr(factory).LoadByKey(proKeyObj(key, kVariant), row), 0) << key;
            ASSERT_EQ(rows.Add(row), 0);
        }
        // The search is filled in a second pass, once the last row is in its array, and keeps the
        // same order. The control's test counts on that order for "<All elements>".
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            ASSERT_EQ(search.Add(rows.GetAt(i)), 0);
    }
    // The app was made with the session's factory, so it goes before the session does.
    void TearDown() override {
        app.reset();
        DemoSession::TearDown();
    }

    std::unique_ptr<TreeApp> app;
    ZTObjArr rows;
    ZTObjPtrArr search;
};

TEST_F(GroupElementsTreeLoaderTest, TheRootListsGroupsThenPlainElementsThenMembersAndAGroupItsLiveMembers) {
    // The loader enters its group nodes here under their element keys, and the test finds them
    // again by key. Declared before the loader, the table also outlives it.
    ZTObjHashTable nodes;
    GroupElementsTreeLoader loader(*app, &nodes);
    LBArray2 variants;
    ASSERT_EQ(loader.SetElements(search, variants), 0);
    ZTObjGroup root{RootKeyObj()};
    ASSERT_EQ(loader.LoadChildren(root), 0);
    const std::vector<std::string> names = Names(root);
    // Five rows went in: the page drops out and the node for all elements is added, so 5 - 1 + 1
    // gives five again.
    ASSERT_EQ(names.size(), 5u);
    // The page element has no node.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
              (std::vector<std::string>{"<All elements>", "Breakfast set", "Honey"}));
    // Compared as a set: the place of the members after the plain elements is fixed here, but not
    // their order among themselves. Below the group, further down, the order does count.
    EXPECT_EQ(std::set<std::string>(names.begin() + 3, names.end()), (std::set<std::string>{"Coffee beans", "Croissants"}));
    // The root's load read the assignments of the members: their group has members.
    auto *group = static_cast<ZTObjGroup *>(nodes.Find(proKeyObj(kBreakfast, kVariant)));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(loader.HasLoadedMembers(*group), 1);
    // This node stands for no database row: its key is a constant of the loader with variant 0.
    auto *all = static_cast<ZTObjGroup *>(nodes.Find(proKeyObj(GroupElementsTreeLoader::kAllElements, 0)));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(loader.HasLoadedMembers(*all), 0);

    // The group's members once more below it, without the deleted one, keyed by their rows.
    ASSERT_EQ(loader.LoadChildren(*group), 0);
    EXPECT_EQ(Names(*group), (std::vector<std::string>{"Coffee beans", "Croissants"}));
    ASSERT_NE(group->GetChildren().GetDataSet(0), nullptr);
    EXPECT_EQ(group->GetChildren().GetDataSet(0)->GetClassId(), proData::kClassId);
    // The all-elements node has no members; a loaded group keeps its own.
    ASSERT_EQ(loader.LoadChildren(*all), 0);
    EXPECT_TRUE(Names(*all).empty());
    // Releasing takes the children away but leaves the node itself, which is read through the same
    // pointer on the next line.
    ASSERT_EQ(loader.ReleaseGroup(*group), 0);
    EXPECT_TRUE(Names(*group).empty());
}

TEST_F(GroupElementsTreeLoaderTest, AnEmptySearchHasNoNodes) {
    ZTObjHashTable nodes;
    GroupElementsTreeLoader loader(*app, &nodes);
    // No elements is a valid search: both calls return 0, and even the node for all elements is
    // left out.
    ASSERT_EQ(loader.SetElements(ZTObjPtrArr(), LBArray2()), 0);
    ZTObjGroup root{RootKeyObj()};
    ASSERT_EQ(loader.LoadChildren(root), 0);
    EXPECT_TRUE(Names(root).empty());
}

// The cast is unchecked, so the array must hold proData rows. An array of keys, as
// GetSelectedElementKeys fills it, needs a cast to proKeyObj instead.
std::vector<int32_t> RowKeys(const ZTObjArr &rows) {
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        keys.push_back(static_cast<const proData *>(rows.GetAt(i))->prokeyi);
    return keys;
}

TEST_F(GroupElementsTreeLoaderTest, TheSelectionGivesElementsWithTheirMembersAndSelectingAMemberOpensItsGroup) {
    ZTObjHashTable nodes;
    GroupElementsTreeLoader loader(*app, &nodes);
    // The control and the loader must share one node table, since the control is to find the nodes
    // that the loader enters.
    GroupElementsTreeCtrlData control(*app, &nodes, &loader);
    memorytree::MemoryTree tree;
    tree.SetController(&control);
    ASSERT_EQ(control.SetElements(search, LBArray2(), 1), 0);
    ASSERT_EQ(tree.Texts(0).size(), 5u);
    const int32_t all = tree.ChildNamed(0, u"<All elements>");
    const int32_t breakfast = tree.ChildNamed(0, u"Breakfast set");
    const int32_t honey = tree.ChildNamed(0, u"Honey");
    ASSERT_GT(all, 0);
    ASSERT_GT(breakfast, 0);

    // Clears the tree's selection first so that the cases do not add up, then selects the items in
    // the order given. The selection stays in the tree after the call, and the checks between the
    // calls read it there.
    const auto selected = [&](std::initializer_list<int32_t> items, int32_t members) {
        tree.DeselectAll();
        for (int32_t item : items)
            tree.SetNodeSelected(item, 1);
        ZTObjArr rows;
        EXPECT_EQ(control.GetSelectedElements(rows, members), 0);
        return RowKeys(rows);
    };
    // "<All elements>" alone: every live element with members wanted, nothing without.
    EXPECT_EQ(selected({all}, 1), (std::vector<int32_t>{kCroissants, kHoney, kBreakfast, kMarketPage, kCoffee}));
    EXPECT_EQ(control.IsAllElementsSelected(), 1);
    EXPECT_TRUE(selected({all}, 0).empty());
    // A group first, then its live members once.
    EXPECT_EQ(selected({breakfast}, 1), (std::vector<int32_t>{kBreakfast, kCoffee, kCroissants}));
    EXPECT_EQ(selected({breakfast}, 0), (std::vector<int32_t>{kBreakfast}));
    // "Breakfast set" stands above "Honey" in the tree, yet Honey comes first here: the result
    // follows the order of selecting. The group's members come directly after their group.
    EXPECT_EQ(selected({honey, breakfast}, 1), (std::vector<int32_t>{kHoney, kBreakfast, kCoffee, kCroissants}));
    EXPECT_EQ(control.IsAllElementsSelected(), 0);
    ZTObjArr keys;
    // Honey and the breakfast set are still selected from the call above. Without members that
    // makes two keys, with the group at index 1.
    ASSERT_EQ(control.GetSelectedElementKeys(keys, 0), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(static_cast<const proKeyObj *>(keys.GetAt(1))->prokeyi, kBreakfast);

    // Selecting a member opens its group and selects it there.
    tree.CollapseAll();
    // The array is built in a lambda called on the spot. It uses EXPECT because a function that
    // returns a value cannot contain an ASSERT.
    ASSERT_EQ(control.SelectElements([] {
        ZTObjArr out;
        EXPECT_EQ(out.Add(proKeyObj(kCoffee, kVariant)), 0);
        return out;
    }()),
              0);
    EXPECT_EQ(tree.IsExpanded(breakfast), 1);
    ASSERT_GE(tree.GetSelectedNodeCount(), 1);
    EXPECT_EQ(testsupport::Narrow(tree.GetNodeText(tree.GetSelectedNode(0))), "Coffee beans");
    // "Coffee beans" also has a node directly below the root, so the text alone would not tell
    // which of the two was selected; the parent does.
    EXPECT_EQ(tree.GetParent(tree.GetSelectedNode(0)), breakfast);

    // An element of no group is selected at its place below the root, and the selection reads
    // it back.
    ASSERT_EQ(control.SelectElements([] {
        ZTObjArr out;
        EXPECT_EQ(out.Add(proKeyObj(kHoney, kVariant)), 0);
        return out;
    }()),
              0);
    // Exactly one node shows that the new selection replaced the member selected before.
    ASSERT_EQ(tree.GetSelectedNodeCount(), 1);
    EXPECT_EQ(tree.GetSelectedNode(0), honey);
    ZTObjArr rows;
    ASSERT_EQ(control.GetSelectedElements(rows, 1), 0);
    EXPECT_EQ(RowKeys(rows), std::vector<int32_t>{kHoney});
    // The controller is taken off the tree while both still exist.
    tree.SetController(nullptr);
}

} // namespace group_tree_test

// The element tree's controller on a tree in memory: the first level from the element set, a
// rebuild only when a node column, the scripts or the language change, and the keys of the
// selected nodes by kind.
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTObjTreeCtrl.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "modules/elementlists/ArticleListBoxData.h"
#include "modules/elementlists/ElementListBoxData.h"
#include "modules/elementlists/ElementTreeCtrlData.h"
#include "modules/elementlists/PalElementListSettings.h"
#include "modules/elementlists/PriceListBoxData.h"
#include "tests/base/io/file/MemoryTree.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace element_tree_ctrl_data_test {

using namespace elementliststest;
using memorytree::MemoryTree;

// Runs an ElementTreeCtrlData against a MemoryTree, so node texts, selection and icons can be
// checked without a window. The fixture gives the controller the session's app and then joins it
// to the tree. The tests pass node columns and elements to the controller and open or select nodes
// in the tree. Results are read from both sides: texts and icons from the tree, keys, icon numbers
// and the rebuild count from the controller. Node indexes belong to the tree as last built, so
// they are looked up again by name after a load.
class ElementTreeCtrlDataTest : public ElementListsDemoSession {
protected:
    void SetUp() override {
        ElementListsDemoSession::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so this check is what stops
        // the controller being built on a session that did not start.
        if (HasFatalFailure())
            return;
        controller = std::make_unique<ElementTreeCtrlData>();
        controller->SetApp(app.get());
        // The controller has its app before the tree is attached, so no call from the tree can
        // meet a controller without one.
        tree.SetController(controller.get());
    }
    void TearDown() override {
        // The tree was given a plain pointer and outlives the controller, so it lets go first.
        // GoogleTest also runs TearDown after a failed SetUp; the controller is then still null
        // and reset does nothing.
        tree.SetController(nullptr);
        controller.reset();
        // Last, because the controller was given a plain pointer to the session's app.
        ElementListsDemoSession::TearDown();
    }

    MemoryTree tree;
    std::unique_ptr<ElementTreeCtrlData> controller;
};

TEST_F(ElementTreeCtrlDataTest, ChangesRebuildTheTreeAndSelectedNodesGiveTheirKeys) {
    ElementTreeNodeColumns columns = ElementTreeNodeColumns::Defaults();
    // The four values are sort column, first name column, second name column and descending flag;
    // -1 stands for no column. Without a sort column the elements keep the order they were given
    // in.
    columns.levels[ElementTreeCtrlLoader::kElementLevel] = {-1, ElementListBoxData::kName, -1, 0};
    // Unlike the element level, the article level shows no nodes without a sort column, so the
    // name column is given twice: once to sort, once to name.
    columns.levels[ElementTreeCtrlLoader::kArticleLevel] = {ArticleListBoxData::kName, ArticleListBoxData::kName, -1,
                                                            0};
    ASSERT_EQ(controller->SetNodeColumns(columns), 0);
    EXPECT_EQ(controller->GetRebuildCount(), 1) << "the first columns always pass";
    ASSERT_EQ(controller->SetElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}), 0), 0);
    EXPECT_EQ(tree.Texts(0), (std::vector<std::u16string>{u"Terrace", u"Chair corner"}));
    // One rebuild for the columns, which counted although there were no elements yet, and one for
    // the element set.
    EXPECT_EQ(controller->GetRebuildCount(), 2);

    // The same values again change nothing; one changed price name column rebuilds.
    ASSERT_EQ(controller->SetNodeColumns(columns), 0);
    // The set is passed in the other order and still counts as unchanged.
    ASSERT_EQ(controller->SetElements(ElementKey(kTerrace), Elements({kChairCorner, kTerrace}), 0), 0);
    EXPECT_EQ(controller->GetRebuildCount(), 2) << "the same current element and a set of the same size";
    // No price node is on show at this point, yet a change in this one level is enough: the count
    // goes from 2 to 3.
    columns.levels[ElementTreeCtrlLoader::kPriceLevel].firstName = PriceListBoxData::kNumber;
    ASSERT_EQ(controller->SetNodeColumns(columns), 0);
    EXPECT_EQ(controller->GetRebuildCount(), 3);
    ASSERT_EQ(controller->SetShowScripts(0), 0);
    ASSERT_EQ(controller->SetShowScripts(0), 0);
    EXPECT_EQ(controller->GetRebuildCount(), 4) << "the first scripts value passes, the same again not";

    ZTObjArr elements;
    ASSERT_TRUE(controller->GetAllElements(elements));
    ASSERT_EQ(elements.GetCount(), 2);
    // The terrace is first, as in the first SetElements call, although the later unchanged call
    // named the chair corner first.
    EXPECT_EQ(static_cast<const proKeyObj &>(*elements.GetAt(0)).prokeyi, kTerrace);

    // Open the terrace and select its bench with the chair corner.
    const int32_t terrace = tree.ChildNamed(0, u"Terrace");
    ASSERT_GE(terrace, 0);
    tree.ExpandNode(terrace);
    EXPECT_EQ(tree.Texts(terrace), (std::vector<std::u16string>{u"Bench", u"Garden chair"}));
    // Selecting with 1 adds to the selection, so after the next line an assignment node and an
    // element node are selected together.
    tree.SetNodeSelected(tree.ChildNamed(terrace, u"Bench"), 1);
    tree.SetNodeSelected(tree.ChildNamed(0, u"Chair corner"), 1);
    ZTObjArr keys;
    // Only keys of the asked kind come back: two nodes are selected, but the bench is an
    // assignment node and is left out.
    ASSERT_TRUE(controller->GetSelectedNodeKeys(keys, ElementTreeCtrlData::kElementNode));
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<const proKeyObj &>(*keys.GetAt(0)).prokeyi, kChairCorner);
    // -1 takes nodes of every kind. The array still held one key from the call before; a count of
    // 2 and not 3 shows that it is emptied before it is filled.
    ASSERT_TRUE(controller->GetSelectedNodeKeys(keys, -1));
    EXPECT_EQ(keys.GetCount(), 2);
    ZTObjArr articles;
    // The selected node holds an assignment key, but the result is the key of the article it
    // assigns.
    ASSERT_TRUE(controller->GetSelectedArticles(articles));
    ASSERT_EQ(articles.GetCount(), 1);
    EXPECT_EQ(static_cast<const artKeyObj &>(*articles.GetAt(0)).artkeyi, kBench);
    // No price node is selected, and an empty result is reported as false.
    EXPECT_FALSE(controller->GetSelectedNodeKeys(keys, ElementTreeCtrlData::kPriceNode));
    ZTObjArr path;
    EXPECT_FALSE(controller->GetSelectedNodePath(path)) << "two nodes selected";

    // Selecting by key replaces the selection.
    ZTObjArr wanted;
    ASSERT_EQ(wanted.Add(ElementKey(kTerrace)), 0);
    // The result is non-zero when the selection was made. It was two nodes before and is the
    // terrace alone afterwards.
    EXPECT_NE(controller->SelectNodes(wanted), 0);
    ASSERT_TRUE(controller->GetSelectedNodeKeys(keys, -1));
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<const proKeyObj &>(*keys.GetAt(0)).prokeyi, kTerrace);

    // One node selected: the keys from the top down to it.
    tree.DeselectAll();
    tree.SetNodeSelected(tree.ChildNamed(terrace, u"Bench"), 1);
    ASSERT_TRUE(controller->GetSelectedNodePath(path));
    // The root is not part of the path: the element comes first, then the assignment below it.
    ASSERT_EQ(path.GetCount(), 2);
    EXPECT_EQ(static_cast<const proKeyObj &>(*path.GetAt(0)).prokeyi, kTerrace);
    // The class id is checked before the cast, which itself checks nothing.
    EXPECT_EQ(path.GetAt(1)->GetClassId(), ElementTreeCtrlData::kAssignmentNode);
    EXPECT_EQ(static_cast<const aezKeyObj &>(*path.GetAt(1)).aezartkeyi, kBench);
    tree.DeselectAll();
    EXPECT_FALSE(controller->GetSelectedNodePath(path));
    // The array held two keys from the successful call, so a failed call also empties it.
    EXPECT_EQ(path.GetCount(), 0);
}

TEST_F(ElementTreeCtrlDataTest, TheMainArticleAndItsMainPriceGetIconsOfTheirOwn) {
    ElementTreeNodeColumns columns = ElementTreeNodeColumns::Defaults();
    columns.levels[ElementTreeCtrlLoader::kElementLevel] = {-1, ElementListBoxData::kName, -1, 0};
    columns.levels[ElementTreeCtrlLoader::kArticleLevel] = {ArticleListBoxData::kName, ArticleListBoxData::kName, -1,
                                                            0};
    columns.levels[ElementTreeCtrlLoader::kPriceLevel] = {PriceListBoxData::kNumber, PriceListBoxData::kNumber, -1, 0};
    // Without a sort column there are no attribute nodes, so the children of an article node are
    // its prices alone.
    columns.levels[ElementTreeCtrlLoader::kAttributeLevel] = {-1, -1, -1, 0};
    ASSERT_EQ(controller->SetNodeColumns(columns), 0);
    ASSERT_EQ(controller->SetElements(ElementKey(kChairCorner), Elements({kChairCorner}), 0), 0);
    // The chair corner's main article is the garden chair with price 2 (it assigns price 1 only).
    const int32_t corner = tree.ChildNamed(0, u"Chair corner");
    ASSERT_GE(corner, 0);
    // 0 means that the node has no icon of its own and is shown with the icon of its class.
    EXPECT_EQ(controller->GetOwnIconResource(corner), 0) << "not made of sub-elements";
    tree.ExpandNode(corner);
    const int32_t chair = tree.ChildNamed(corner, u"Garden chair");
    const int32_t table = tree.ChildNamed(corner, u"Table");
    ASSERT_GE(chair, 0);
    ASSERT_GE(table, 0);
    // The article gets the main article's icon even though its main price, 2, has no node here.
    EXPECT_EQ(controller->GetOwnIconResource(chair), 23640);
    EXPECT_EQ(controller->GetOwnIconResource(table), 0);
    tree.ExpandNode(chair);
    EXPECT_EQ(tree.Texts(chair), (std::vector<std::u16string>{u"1"}));
    EXPECT_EQ(controller->GetOwnIconResource(tree.ChildNamed(chair, u"1")), 0) << "price 1 is not the main price";

    // The terrace's main article is the bench with price 1.
    ASSERT_EQ(controller->SetElements(ElementKey(kTerrace), Elements({kTerrace}), 0), 0);
    // The indexes found for the chair corner belong to the tree before this load, so the terrace
    // and its children are looked up anew.
    const int32_t terrace = tree.ChildNamed(0, u"Terrace");
    tree.ExpandNode(terrace);
    const int32_t bench = tree.ChildNamed(terrace, u"Bench");
    ASSERT_GE(bench, 0);
    EXPECT_EQ(controller->GetOwnIconResource(bench), 23640);
    tree.ExpandNode(bench);
    EXPECT_EQ(controller->GetOwnIconResource(tree.ChildNamed(bench, u"1")), 23645);
    EXPECT_EQ(controller->GetOwnIconResource(tree.ChildNamed(bench, u"2")), 0);
}

// One element or an element set shows from the document opened for the (current) element, whatever
// document is in front; without that document the tree has only its root.
TEST_F(ElementTreeCtrlDataTest, TheElementsShowFromTheDocumentOpenedForTheElement) {
    ElementTreeNodeColumns columns = ElementTreeNodeColumns::Defaults();
    columns.levels[ElementTreeCtrlLoader::kElementLevel] = {-1, ElementListBoxData::kName, -1, 0};
    columns.levels[ElementTreeCtrlLoader::kArticleLevel] = {ArticleListBoxData::kName, ArticleListBoxData::kName, -1,
                                                            0};
    ASSERT_EQ(controller->SetNodeColumns(columns), 0);
    WithoutFrontDocument();
    ASSERT_EQ(controller->SetSingleElement(ElementKey(kTerrace), 0), 0);
    EXPECT_EQ(tree.Texts(0), (std::vector<std::u16string>{u"Terrace"}));
    const int32_t terrace = tree.ChildNamed(0, u"Terrace");
    ASSERT_GE(terrace, 0);
    tree.ExpandNode(terrace);
    EXPECT_EQ(tree.Texts(terrace).size(), 2u) << "its two article assignments";
    // Kept as a starting value, so the check below does not depend on how many rebuilds the steps
    // before it took.
    const int32_t rebuilds = controller->GetRebuildCount();
    ASSERT_EQ(controller->SetSingleElement(ElementKey(kTerrace), 0), 0);
    EXPECT_EQ(controller->GetRebuildCount(), rebuilds) << "the same element";

    // The current element is still the terrace; going from a single element to a set of two loads
    // the tree nonetheless.
    ASSERT_EQ(controller->SetElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}), 0), 0);
    EXPECT_EQ(tree.Texts(0), (std::vector<std::u16string>{u"Terrace", u"Chair corner"}));
    ASSERT_EQ(controller->SetElements(ElementKey(kTerrace), Elements({kTerrace}), 0), 0);
    EXPECT_EQ(tree.Texts(0), (std::vector<std::u16string>{u"Terrace"})) << "a set of another size loads again";
    // A later rebuild takes the element's document again.
    LanguageContext language;
    language.m_contentLanguage = lanKeyObj(7);
    ASSERT_EQ(controller->SetLanguage(language), 0);
    // No document is in front here, so a rebuild that took the front document would leave the root
    // empty.
    EXPECT_EQ(tree.Texts(0), (std::vector<std::u16string>{u"Terrace"}));

    // The terrace's document closed: nothing below the root, although another document is in front.
    ChairCornerInFront();
    CloseTerraceDocument();
    // With 0 an unchanged element is not loaded again, as checked above; the calls after the close
    // pass 1.
    ASSERT_EQ(controller->SetSingleElement(ElementKey(kTerrace), 1), 0);
    EXPECT_EQ(tree.Texts(0), (std::vector<std::u16string>{}));
    // The chair corner's document is open, yet the set shows nothing: the current element, the
    // terrace, decides which document is used for all its elements.
    ASSERT_EQ(controller->SetElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}), 1), 0);
    EXPECT_EQ(tree.Texts(0), (std::vector<std::u16string>{}));
    ASSERT_EQ(controller->SetSingleElement(ElementKey(kChairCorner), 0), 0);
    EXPECT_EQ(tree.Texts(0), (std::vector<std::u16string>{u"Chair corner"}));
}

// The element level sorts by its sort column as the element list does, either way; without one it
// keeps the order given.
TEST_F(ElementTreeCtrlDataTest, TheElementNodesSortByTheElementSortColumn) {
    struct Case {
        int32_t sort, descending;
        std::vector<std::u16string> texts;
    } cases[] = {
        {-1, 0, {u"Terrace", u"Chair corner"}},
        {ElementListBoxData::kName, 0, {u"Chair corner", u"Terrace"}},
        {ElementListBoxData::kName, 1, {u"Terrace", u"Chair corner"}},
        {ElementListBoxData::kId, 0, {u"Chair corner", u"Terrace"}},
        {ElementListBoxData::kId, 1, {u"Terrace", u"Chair corner"}},
    };
    // The elements are set once, before the loop. Neighbouring cases differ in sort column or
    // direction, so each change of columns rebuilds the tree by itself.
    ASSERT_EQ(controller->SetElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}), 0), 0);
    for (const Case &c : cases) {
        ElementTreeNodeColumns columns = ElementTreeNodeColumns::Defaults();
        // Only the first and last values vary. Between the second and third case just the
        // direction changes, and the two names swap places.
        columns.levels[ElementTreeCtrlLoader::kElementLevel] = {c.sort, ElementListBoxData::kName, -1, c.descending};
        ASSERT_EQ(controller->SetNodeColumns(columns), 0);
        EXPECT_EQ(tree.Texts(0), c.texts) << c.sort << " " << c.descending;
    }
}

// One picture per icon resource, as the module's icon store keeps them.
const ZTBitMapRef *Picture(int32_t resource) {
    // A std::map never moves its entries when others are added, so a pointer handed out earlier
    // stays valid for the tree and for the comparison.
    static std::map<int32_t, ZTBitMapRef> pictures;
    // The first request for a number creates its empty picture, later ones return the same
    // address; different numbers give different addresses.
    return &pictures[resource];
}

// The nodes the tree builds carry their own icons where they have one and the icon of their class
// elsewhere: the main article and its main price, the other article and price as their class.
TEST_F(ElementTreeCtrlDataTest, TheTreeGivesItsNodesTheirOwnIconsOrTheirClassIcons) {
    // In place before the icons are added and the nodes are built, so that the tree's icons come
    // from Picture.
    testsupport::ScopedSlot<ZTTreeIconLoader> pictures{ZTTreeIconLoaderSlot, Picture};
    // These differ from each other and from 23640 and 23645, so the picture on a node tells which
    // rule chose it.
    constexpr int32_t kElementIcon = 900, kAssignmentIcon = 901, kPriceIcon = 902;
    ASSERT_EQ(controller->AddNodeIcon(ElementTreeCtrlData::kElementNode, kElementIcon), 0);
    ASSERT_EQ(controller->AddNodeIcon(ElementTreeCtrlData::kAssignmentNode, kAssignmentIcon), 0);
    ASSERT_EQ(controller->AddNodeIcon(ElementTreeCtrlData::kPriceNode, kPriceIcon), 0);
    ElementTreeNodeColumns columns = ElementTreeNodeColumns::Defaults();
    columns.levels[ElementTreeCtrlLoader::kElementLevel] = {-1, ElementListBoxData::kName, -1, 0};
    columns.levels[ElementTreeCtrlLoader::kArticleLevel] = {ArticleListBoxData::kName, ArticleListBoxData::kName, -1,
                                                            0};
    columns.levels[ElementTreeCtrlLoader::kPriceLevel] = {PriceListBoxData::kNumber, PriceListBoxData::kNumber, -1, 0};
    columns.levels[ElementTreeCtrlLoader::kAttributeLevel] = {-1, -1, -1, 0};
    ASSERT_EQ(controller->SetNodeColumns(columns), 0);
    ASSERT_EQ(controller->SetSingleElement(ElementKey(kTerrace), 0), 0);
    const int32_t terrace = tree.ChildNamed(0, u"Terrace");
    ASSERT_GE(terrace, 0);
    tree.ExpandNode(terrace);
    const int32_t bench = tree.ChildNamed(terrace, u"Bench");
    const int32_t chair = tree.ChildNamed(terrace, u"Garden chair");
    ASSERT_GE(bench, 0);
    ASSERT_GE(chair, 0);
    // The table below looks up the price nodes while it is being filled, so the bench has to be
    // open by then.
    tree.ExpandNode(bench);
    struct Case {
        const char *node;
        int32_t item, resource;
    } cases[] = {
        {"the terrace", terrace, kElementIcon},
        {"its main article", bench, 23640},
        {"another article", chair, kAssignmentIcon},
        {"the main price", tree.ChildNamed(bench, u"1"), 23645},
        {"another price", tree.ChildNamed(bench, u"2"), kPriceIcon},
    };
    for (const Case &c : cases) {
        // A node that was not found has a negative index; the test stops here with its name before
        // the tree is asked for its icon.
        ASSERT_GE(c.item, 0) << c.node;
        // Compares addresses, not image contents: the pictures are all empty, and only the entry
        // they come from tells them apart.
        EXPECT_EQ(tree.IconOf(c.item), Picture(c.resource)) << c.node;
    }
}

} // namespace element_tree_ctrl_data_test

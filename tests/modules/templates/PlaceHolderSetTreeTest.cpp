// The placeholder-set tree on a copy of the demo database: the fixed groups by edition, the
// element types under "Element", the article types level by level under "Article", the switch
// without which nothing loads, and a context set again without force that rebuilds nothing.
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "managers/proxies/CentralConfig.h"
#include "modules/templates/PlaceHolderSetTree.h"
#include "tests/base/io/file/MemoryTree.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace place_holder_set_tree_test {

using Texts = std::vector<std::u16string>;
namespace k = placeholdersetkinds;
constexpr int32_t kCatalogType = 12200001;

class PlaceHolderSetTreeTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (12200991, 12200001, 'shelf label'), "
            "(12200992, 12200001, 'Counter card')");
        Sql("INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES "
            "(12200993, 12200001, 0, 'Drinks', 0, '', 1), (12200994, 12200001, 12200993, 'Juice', 0, '', 2), "
            "(12200995, 12200001, 0, 'bread', 0, '', 3)");
    }
    shippedtexts::ShippedMessages texts{3, 30005};
};

TEST_F(PlaceHolderSetTreeTest, TheGroupsHoldTheCatalogueTypesElementAndArticleTypes) {
    ZTObjHashTable nodes(101);
    PlaceHolderSetTreeLoader loader(factory, &nodes);
    PlaceHolderSetTreeCtrlData control(&nodes, &loader);
    memorytree::MemoryTree tree;
    tree.SetController(&control);
    ASSERT_EQ(control.SetContext(lanKeyObj(), ktyKeyObj(kCatalogType), 0, 0), 0);
    EXPECT_TRUE(tree.Texts(0).empty()) << "nothing loads without the switch";
    ASSERT_EQ(control.SetContext(lanKeyObj(), ktyKeyObj(kCatalogType), 1, 0), 0) << log.All();
    EXPECT_EQ(tree.Texts(0), (Texts{u"Document", u"Page", u"Project", u"Project variant", u"Variant type", u"Element",
                                    u"Article", u"Article attributes"}))
        << "eight groups outside the Dunka edition";
    const int32_t element = tree.ChildNamed(0, u"Element"), article = tree.ChildNamed(0, u"Article");
    ASSERT_GT(element, 0);
    ASSERT_GT(article, 0);
    tree.ExpandNode(element);
    tree.ExpandNode(article);
    EXPECT_EQ(tree.Texts(element), (Texts{u"Counter card", u"shelf label"}));
    EXPECT_EQ(tree.Texts(article), (Texts{u"bread", u"Drinks"}));
    const int32_t drinks = tree.ChildNamed(article, u"Drinks"), bread = tree.ChildNamed(article, u"bread");
    EXPECT_EQ(tree.IsExpandable(drinks), 1);
    EXPECT_EQ(tree.IsExpandable(bread), 0) << "no sub-types, no expansion mark";
    EXPECT_EQ(tree.IsExpandable(tree.ChildNamed(0, u"Page")), 0);
    tree.ExpandNode(drinks);
    EXPECT_EQ(tree.Texts(drinks), (Texts{u"Juice"}));
    // The selected node names its group by kind and its type by key.
    tree.SetNodeSelected(tree.ChildNamed(drinks, u"Juice"), 1);
    const ZTNodeDataSet *picked = control.GetSelectedNode();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->GetClassId(), k::kArticleType);
    EXPECT_EQ(picked->nNodekey, 12200994);
    tree.SetNodeSelected(tree.ChildNamed(0, u"Page"), 1);
    EXPECT_EQ(control.GetSelectedNode(), nullptr) << "two selected";
    tree.DeselectAll();
    tree.SetNodeSelected(tree.ChildNamed(0, u"Page"), 1);
    ASSERT_NE(control.GetSelectedNode(), nullptr);
    EXPECT_EQ(control.GetSelectedNode()->nNodekey, k::kTopKey - 2);
    // The same context again keeps the tree as it is (expanded); force rebuilds it.
    ASSERT_EQ(control.SetContext(lanKeyObj(), ktyKeyObj(kCatalogType), 1, 0), 0);
    EXPECT_EQ(tree.IsExpanded(tree.ChildNamed(0, u"Article")), 1);
    ASSERT_EQ(control.SetContext(lanKeyObj(), ktyKeyObj(kCatalogType), 1, 1), 0);
    EXPECT_EQ(tree.Texts(0).size(), 8u);
}

// The Dunka edition's login has a ninth group, the price assignments.
TEST_F(PlaceHolderSetTreeTest, TheDunkaEditionAddsThePriceAssignments) {
    Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    // As the application's login has read the central configuration.
    ASSERT_EQ(CentralConfig(factory).Load(), 0);
    ZTObjHashTable nodes(101);
    PlaceHolderSetTreeLoader loader(factory, &nodes);
    PlaceHolderSetTreeCtrlData control(&nodes, &loader);
    memorytree::MemoryTree tree;
    tree.SetController(&control);
    ASSERT_EQ(control.SetContext(lanKeyObj(), ktyKeyObj(kCatalogType), 1, 0), 0) << log.All();
    const Texts groups = tree.Texts(0);
    ASSERT_EQ(groups.size(), 9u);
    EXPECT_EQ(groups.back(), u"Price assignments");
    EXPECT_EQ(loader.GroupCount(), 9);
}

} // namespace place_holder_set_tree_test

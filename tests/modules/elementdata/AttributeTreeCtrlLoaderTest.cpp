// The attribute selection's tree on the element lists' demo copy: the catalogue type's attribute
// categories sorted by name with "No category" last, a category's sub-categories before its field
// types, a field type filed under two categories shown under both, and the article's present
// attributes left out.
#include "modules/elementdata/AttributeTreeCtrlLoader.h"
#include "modules/elementdata/AttributeTreeCtrl.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/ftyData.h"
#include "datamodel/hirData.h"
#include "db/LongKeyObj.h"
#include "tests/base/io/file/MemoryTree.h"
#include "tests/modules/elementdata/ElementDataDialogHost.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace attribute_tree_loader_test {

using namespace elementliststest;
using Nodes = std::vector<std::pair<std::string, int32_t>>;
using L = AttributeTreeCtrlLoader;

constexpr int32_t kDimensions = 15200090, kHeavy = 15200091, kCare = 15200092;

class AttributeTreeCtrlLoaderTest : public ElementListsDemoSession {
protected:
    void SetUp() override {
        ElementListsDemoSession::SetUp();
        if (HasFatalFailure())
            return;
        // Categories of the shop's catalogue type: "Dimensions" with "Heavy" below it, and an
        // empty "Care"; the load goes under both "Dimensions" and "Heavy", the length nowhere.
        for (const char *sql : elementdatatest::kAttributeCategorySql)
            Sql(sql);
        loader.SetFactory(factory);
        loader.SetContext(lanKeyObj(0), ktyKeyObj(15200001), atyKeyObj(kFurniture));
    }
    Nodes Children(const ZTDataSet2 &key) {
        ZTObjGroup group(key);
        EXPECT_EQ(loader.LoadChildren(group), 0) << log.All();
        Nodes out;
        for (int32_t i = 0; i < group.GetChildren().GetCount(); ++i) {
            const ZTDataSet2 *child = group.GetChildren().GetDataSet(i);
            EXPECT_NE(nodes.Find(*child), nullptr) << "registered";
            out.emplace_back(testsupport::Narrow(group.GetChildren().GetName(i)), child->GetClassId());
        }
        return out;
    }
    int32_t Expandable(const ZTDataSet2 &key) {
        ZTObjGroup group(key);
        return loader.HasChildren(group);
    }

    ZTObjHashTable nodes;
    AttributeTreeCtrlLoader loader{&nodes};
    RootKeyObj root{RootKeyObj::kTreeRoot};
    LongKeyObj noCategory{1, L::kNoCategoryClass};
};

TEST_F(AttributeTreeCtrlLoaderTest, CategoriesByNameThenNoCategoryEachWithItsFieldTypes) {
    EXPECT_EQ(Children(root), (Nodes{{"Care", L::kCategoryClass},
                                     {"Dimensions", L::kCategoryClass},
                                     {"No category", L::kNoCategoryClass}}));
    EXPECT_EQ(Children(hirKeyObj(kDimensions, 0)),
              (Nodes{{"Heavy", L::kCategoryClass}, {"Load", L::kAttributeClass}}));
    // Filed under two categories, the load is shown under both; the node table keeps one group.
    EXPECT_EQ(Children(hirKeyObj(kHeavy, 0)), (Nodes{{"Load", L::kAttributeClass}}));
    EXPECT_EQ(Children(noCategory), (Nodes{{"Length", L::kAttributeClass}}));
    EXPECT_EQ(Children(ftyKeyObj(kLength)), Nodes{});

    EXPECT_EQ(Expandable(root), 1);
    EXPECT_EQ(Expandable(noCategory), 1);
    EXPECT_EQ(Expandable(hirKeyObj(kDimensions, 0)), 1);
    EXPECT_EQ(Expandable(hirKeyObj(kCare, 0)), 0) << "neither sub-categories nor field types";
    EXPECT_EQ(Expandable(ftyKeyObj(kLoad)), 0);
}

TEST_F(AttributeTreeCtrlLoaderTest, TheArticlesPresentAttributesAndTypesItsArticleTypeLacksAreLeftOut) {
    ZTObjArr present;
    ASSERT_EQ(present.Add(ftyKeyObj(kLoad)), 0);
    ASSERT_EQ(loader.SetExclusions(present), 0);
    ASSERT_EQ(Children(root).size(), 3u); // the tree opens at its root, which reads the categories
    EXPECT_EQ(Children(hirKeyObj(kDimensions, 0)), (Nodes{{"Heavy", L::kCategoryClass}}));
    EXPECT_EQ(Children(hirKeyObj(kHeavy, 0)), Nodes{});
    EXPECT_EQ(Children(noCategory), (Nodes{{"Length", L::kAttributeClass}}));

    // An article type offering neither field type leaves nothing to choose; none restricts nothing.
    ASSERT_EQ(loader.SetExclusions(ZTObjArr()), 0);
    loader.SetContext(lanKeyObj(0), ktyKeyObj(15200001), atyKeyObj(kHiddenType));
    EXPECT_EQ(Children(noCategory), Nodes{});
    EXPECT_EQ(Children(hirKeyObj(kDimensions, 0)), (Nodes{{"Heavy", L::kCategoryClass}}));
    loader.SetContext(lanKeyObj(0), ktyKeyObj(15200001), atyKeyObj(0));
    EXPECT_EQ(Children(noCategory),
              (Nodes{{"Colour", L::kAttributeClass}, {"Length", L::kAttributeClass}, {"Size", L::kAttributeClass}}))
        << "every field type of the catalogue type filed nowhere";
}

// The controller on a tree in memory: the tree opens at the catalogue type's categories, and the
// selected attribute rows are the choice, a field type selected under two categories twice.
TEST_F(AttributeTreeCtrlLoaderTest, TheControllerGivesTheSelectedAttributeRowsOnly) {
    memorytree::MemoryTree tree;
    AttributeTreeCtrl controller(&nodes, &loader);
    tree.SetMultiSelect(1);
    tree.SetController(&controller);
    ASSERT_EQ(controller.SetContext(lanKeyObj(0), ktyKeyObj(15200001), atyKeyObj(kFurniture), 0), 0) << log.All();
    EXPECT_EQ(tree.Texts(0), (std::vector<std::u16string>{u"Care", u"Dimensions", u"No category"}));
    const int32_t dimensions = tree.ChildNamed(0, u"Dimensions");
    tree.ExpandNode(dimensions);
    const int32_t heavy = tree.ChildNamed(dimensions, u"Heavy");
    tree.ExpandNode(heavy);
    ZTObjArr chosen;
    tree.SetNodeSelected(dimensions, 1);
    EXPECT_EQ(controller.GetSelectedAttributes(chosen), 0) << "a category is no choice";
    tree.SetNodeSelected(tree.ChildNamed(dimensions, u"Load"), 1);
    tree.SetNodeSelected(tree.ChildNamed(heavy, u"Load"), 1);
    EXPECT_EQ(controller.GetSelectedAttributes(chosen), 1);
    ASSERT_EQ(chosen.GetCount(), 2);
    for (int32_t i = 0; i < chosen.GetCount(); ++i)
        EXPECT_EQ(static_cast<const ftyKeyObj &>(*chosen.GetAt(i)).ftykeyi, kLoad);
    // The same keys again build nothing anew; forced, the tree is built again, closed.
    EXPECT_EQ(controller.SetContext(lanKeyObj(0), ktyKeyObj(15200001), atyKeyObj(kFurniture), 0), 0);
    EXPECT_EQ(tree.Texts(dimensions), (std::vector<std::u16string>{u"Heavy", u"Load"}));
    EXPECT_EQ(controller.SetContext(lanKeyObj(0), ktyKeyObj(15200001), atyKeyObj(kFurniture), 1), 0);
    EXPECT_EQ(tree.Texts(0), (std::vector<std::u16string>{u"Care", u"Dimensions", u"No category"}));
    EXPECT_EQ(controller.GetSelectedAttributes(chosen), 0);
    tree.SetController(nullptr);
}

} // namespace attribute_tree_loader_test

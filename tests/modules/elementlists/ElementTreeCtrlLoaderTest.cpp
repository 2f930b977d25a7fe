// The element tree's levels over the terrace and the chair corner: nodes named by the list
// models' cells of the node columns, the lower levels only with a sort column, and the expand
// marks.
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/prsData.h"
#include "modules/elementlists/ArticleListBoxData.h"
#include "modules/elementlists/AttributeListBoxData.h"
#include "modules/elementlists/ElementListBoxData.h"
#include "modules/elementlists/ElementTreeCtrlLoader.h"
#include "modules/elementlists/PriceListBoxData.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace element_tree_ctrl_loader_test {

using namespace elementliststest;
using Level = ElementTreeCtrlLoader::Level;
using Columns = ElementTreeCtrlLoader::LevelColumns;
// (name, class id of the key) of each child.
using Nodes = std::vector<std::pair<std::string, int32_t>>;

constexpr int32_t kElementNode = 3258, kAssignmentNode = 3012, kPriceNode = 3261, kAttributeNode = 3015;

class ElementTreeCtrlLoaderTest : public ElementListsDemoSession {
protected:
    void SetUp() override {
        ElementListsDemoSession::SetUp();
        if (HasFatalFailure())
            return;
        loader = std::make_unique<ElementTreeCtrlLoader>(&nodes);
        loader->SetApp(app.get());
        loader->SetDocument(g_front);
        loader->SetElement(ElementKey(kTerrace));
        ASSERT_EQ(loader->SetElements(Elements({kTerrace, kChairCorner})), 0);
        loader->SetColumns(Level::kElementLevel,
                           Columns{-1, ElementListBoxData::kName, ElementListBoxData::kPositionNumber, 0});
    }
    void TearDown() override {
        loader.reset();
        ElementListsDemoSession::TearDown();
    }
    Nodes Children(const ZTDataSet2 &key) {
        ZTObjGroup group(key);
        EXPECT_EQ(loader->LoadChildren(group), 0);
        Nodes out;
        for (int32_t i = 0; i < group.GetChildren().GetCount(); ++i) {
            const ZTDataSet2 *child = group.GetChildren().GetDataSet(i);
            EXPECT_NE(nodes.Find(*child), nullptr) << "registered";
            out.emplace_back(testsupport::Narrow(group.GetChildren().GetName(i)), child->GetClassId());
        }
        EXPECT_EQ(loader->ReleaseGroup(group), 0);
        return out;
    }
    int32_t Expandable(const ZTDataSet2 &key) {
        ZTObjGroup group(key);
        return loader->HasChildren(group);
    }

    ZTObjHashTable nodes;
    std::unique_ptr<ElementTreeCtrlLoader> loader;
    RootKeyObj root{RootKeyObj::kTreeRoot};
};

TEST_F(ElementTreeCtrlLoaderTest, ElementsAreNamedByTheirNodeColumnsInTheOrderOfTheirKeys) {
    EXPECT_EQ(Children(root), (Nodes{{"Terrace, 3", kElementNode}, {"Chair corner, -", kElementNode}}))
        << "the chair corner's position is hidden from the editor";
    EXPECT_EQ(nodes.GetCount(), 0) << "released";
    // Without first name column the second's text follows the separator.
    loader->SetColumns(Level::kElementLevel, Columns{-1, -1, ElementListBoxData::kPositionNumber, 0});
    EXPECT_EQ(Children(root), (Nodes{{", 3", kElementNode}, {", -", kElementNode}}));
    // Without document nothing is below the root.
    loader->SetDocument(nullptr);
    EXPECT_EQ(Children(root), Nodes{});
    EXPECT_EQ(Expandable(root), 1);
}

TEST_F(ElementTreeCtrlLoaderTest, LowerLevelsNeedASortColumnAndAreNamedByTheirModelsCells) {
    const proKeyObj terrace = ElementKey(kTerrace);
    // No article sort column: no assignment nodes, though the element has articles.
    EXPECT_EQ(Children(terrace), Nodes{});
    EXPECT_EQ(Expandable(terrace), 1);
    loader->SetColumns(Level::kArticleLevel,
                       Columns{ArticleListBoxData::kName, ArticleListBoxData::kName, ArticleListBoxData::kOrder, 0});
    EXPECT_EQ(Children(terrace), (Nodes{{"Bench, 1", kAssignmentNode}, {"Garden chair, 2", kAssignmentNode}}));
    loader->SetColumns(Level::kArticleLevel, Columns{ArticleListBoxData::kName, ArticleListBoxData::kName, -1, 1});
    EXPECT_EQ(Children(terrace), (Nodes{{"Garden chair", kAssignmentNode}, {"Bench", kAssignmentNode}}))
        << "descending";

    const aezKeyObj bench(kTerrace, kVariant, kBench);
    EXPECT_EQ(Expandable(bench), 1);
    EXPECT_EQ(Children(bench), Nodes{}) << "no price or attribute sort column";
    loader->SetColumns(Level::kPriceLevel, Columns{PriceListBoxData::kRetailPrice, PriceListBoxData::kNumber, -1, 0});
    loader->SetColumns(
        Level::kAttributeLevel,
        Columns{AttributeListBoxData::kAttribute, AttributeListBoxData::kAttribute, AttributeListBoxData::kValue, 0});
    // The prices by amount (999 before 1000), then the attributes by type name.
    EXPECT_EQ(
        Children(bench),
        (Nodes{{"2", kPriceNode}, {"1", kPriceNode}, {"Length, 10", kAttributeNode}, {"Load, 2.5", kAttributeNode}}));
    // Layout, price and attribute nodes have no children.
    EXPECT_EQ(Children(prsKeyObj(kBench, kVariant, 1)), Nodes{});
    EXPECT_EQ(Expandable(aflKeyObj(kBench, kVariant, kLength)), 0);
}

// The article nodes are named in the tree's document, opened for its element, with no database
// document in front as with one.
TEST_F(ElementTreeCtrlLoaderTest, ArticleNodesAreNamedFromTheTreesDocumentWithoutAFrontDocument) {
    const proKeyObj terrace = ElementKey(kTerrace);
    loader->SetColumns(Level::kArticleLevel,
                       Columns{ArticleListBoxData::kName, ArticleListBoxData::kName, ArticleListBoxData::kOrder, 0});
    const Nodes named{{"Bench, 1", kAssignmentNode}, {"Garden chair, 2", kAssignmentNode}};
    EXPECT_EQ(Children(terrace), named) << "the document in front";
    WithoutFrontDocument();
    EXPECT_EQ(Children(terrace), named) << "no document in front";
    // The assignment keys carry the document's variant, so the articles below are still found.
    ZTObjGroup group(terrace);
    ASSERT_EQ(loader->LoadChildren(group), 0);
    ASSERT_EQ(group.GetChildren().GetCount(), 2);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(static_cast<const aezKeyObj *>(group.GetChildren().GetDataSet(i))->aezkavkeyi, kVariant);
    EXPECT_EQ(loader->ReleaseGroup(group), 0);
}

// The garden pages with the porch, which has no document opened for it.
class VariantFileTreeTest : public ElementTreeCtrlLoaderTest {
protected:
    void BeforeLogin() override { Sql(kLinkedOfferRows); }
};

// A tree over a variant file names its elements from the document of that variant file, not from
// a document of their own nor from the front document: the porch, with another document in front
// and with none.
TEST_F(VariantFileTreeTest, TheElementsOfAVariantFileAreNamedFromItsDocument) {
    Document *pages = OpenGardenPages();
    ASSERT_NE(pages, nullptr);
    loader->SetDocument(pages);
    int32_t first = 0, last = 0;
    pages->GetPageRange(first, last);
    loader->SetDocumentRange(pages->GetKatKeyValue(), first, last, pages->GetVariantKavKeyValue());
    loader->SetElement(proKeyObj());
    ASSERT_EQ(loader->SetElements(ZTObjArr()), 0);
    loader->SetVariantFile(dvfKeyObj(kGardenPagesFile), kavKeyObj(kVariant));
    const auto porch = [this] {
        for (const auto &[name, kind] : Children(root))
            if (name.rfind("Porch", 0) == 0)
                return name;
        return std::string("<no porch>");
    };
    EXPECT_EQ(porch(), "Porch, 4") << "the chair corner's document in front";
    WithoutFrontDocument();
    EXPECT_EQ(porch(), "Porch, 4") << "no document in front";
}

} // namespace element_tree_ctrl_loader_test

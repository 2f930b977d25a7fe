// The component-template tree's nodes on a copy of the demo database: groups before templates,
// each in name order, only the templates the context shows, the kinds of their nodes.
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/thiData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "modules/templates/CompTemplateKinds.h"
#include "modules/templates/CompTemplateTreeLoader.h"
#include "modules/templates/KypTreeKeyObj.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace comp_template_tree_test {

using namespace comptemplatekinds;
using Nodes = std::vector<std::pair<std::string, int32_t>>;

class CompTemplateTreeTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // Template 9810600 of catalogue type 8400001 (variant types North 8400002 and South
        // 8400003): the groups products (Shoes, Bags) and Offers; templates in products and at
        // the top.
        Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES "
            "(9810600, 8400001, 0, 'Tree flyer', 1, NULL, 0)");
        Sql("INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (9810601, 9810600, 0, 'products'), "
            "(9810602, 9810600, 9810601, 'Shoes'), (9810603, 9810600, 9810601, 'Bags'), "
            "(9810604, 9810600, 0, 'Offers')");
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, kypbfls) VALUES "
            "(9810611, 0, 9810600, 9810601, 'Price tag', 1, 0, 0), "
            "(9810612, 0, 9810600, 9810601, 'Box text', 1, 3, 0), "
            "(9810613, 0, 9810600, 0, 'zebra', 2, 0, 0), "
            "(9810614, 0, 9810600, 0, 'Alpha', 6, 0, 0), "
            "(9810615, 0, 9810600, 0, 'Briefing', 2, 0, 1), "
            "(9810616, 8400002, 9810600, 0, 'North table', 7, 0, 0), "
            "(9810617, 8400003, 9810600, 0, 'South table', 7, 0, 0), "
            "(9810618, 0, 9810600, 9810602, 'Sandal', 3, 0, 0)");
        // The load reads the templates' stored layouts.
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT kypkeyi, 1, kypkvtkeyi, X'00' FROM kyp "
            "WHERE kypvgbkeyi = 9810600");
        loader = std::make_unique<CompTemplateTreeLoader>(factory, &nodes);
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(9810600), 1, nullptr, nullptr), 0) << log.All();
        CompTemplateContext context;
        context.vgbKey = vgbKeyObj(9810600);
        context.kvtKey = kvtKeyObj(8400002);
        context.editMode = 1;
        loader->SetContext(context);
    }
    void SetFilter(int16_t filter) {
        CompTemplateContext context(loader->GetContext());
        context.typeFilter = filter;
        loader->SetContext(context);
    }
    // The children of the node (name and node kind), each registered in the node table.
    Nodes Children(const ZTDataSet2 &key) {
        ZTObjGroup group(key);
        EXPECT_EQ(loader->LoadChildren(group), 0);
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
        return loader->HasChildren(group);
    }

    ZTObjHashTable nodes;
    std::unique_ptr<CompTemplateTreeLoader> loader; // the session's factory comes with SetUp
    RootKeyObj root{RootKeyObj::kTreeRoot};
};

TEST_F(CompTemplateTreeTest, GroupsComeFirstThenTheShownTemplatesEachInNameOrder) {
    // Not shown: a type without node (6), another variant type's template; a briefing template
    // is shown in edit mode.
    EXPECT_EQ(Children(root), (Nodes{{"Offers", kGroup},
                                     {"products", kGroup},
                                     {"Briefing", kLayoutObject},
                                     {"North table", kTable},
                                     {"zebra", kLayoutObject}}));
    EXPECT_EQ(Children(thiKeyObj(9810601)),
              (Nodes{{"Bags", kGroup}, {"Shoes", kGroup}, {"Box text", kTextWithBox}, {"Price tag", kCopyText}}));
    CompTemplateContext other(loader->GetContext());
    other.kvtKey = kvtKeyObj(8400003);
    loader->SetContext(other);
    EXPECT_EQ(Children(root), (Nodes{{"Offers", kGroup},
                                     {"products", kGroup},
                                     {"Briefing", kLayoutObject},
                                     {"South table", kTable},
                                     {"zebra", kLayoutObject}}))
        << "the other variant type's own template instead";
    // Without template document nothing is loaded.
    CompTemplateContext none;
    loader->SetContext(none);
    EXPECT_EQ(Children(root), Nodes{});
}

TEST_F(CompTemplateTreeTest, TheTypeFilterKeepsOnlyItsKindAndTheCopyTextFilterBothTextKinds) {
    const struct {
        int16_t filter;
        Nodes top, products;
    } cases[] = {
        {kTable, {{"Offers", kGroup}, {"products", kGroup}, {"North table", kTable}}, {{"Bags", kGroup}, {"Shoes", kGroup}}},
        {kCopyText, {{"Offers", kGroup}, {"products", kGroup}}, {{"Bags", kGroup}, {"Shoes", kGroup}, {"Price tag", kCopyText}}},
        {kAnyCopyText,
         {{"Offers", kGroup}, {"products", kGroup}},
         {{"Bags", kGroup}, {"Shoes", kGroup}, {"Box text", kTextWithBox}, {"Price tag", kCopyText}}},
    };
    for (const auto &c : cases) {
        SetFilter(c.filter);
        EXPECT_EQ(Children(root), c.top) << c.filter;
        EXPECT_EQ(Children(thiKeyObj(9810601)), c.products) << c.filter;
    }
}

TEST_F(CompTemplateTreeTest, OnlyTheRootAndGroupsWithTemplatesOrSubgroupsExpandAndReleasingEmptiesTheTable) {
    EXPECT_EQ(Expandable(root), 1);
    EXPECT_EQ(Expandable(thiKeyObj(9810601)), 1) << "subgroups and templates";
    EXPECT_EQ(Expandable(thiKeyObj(9810602)), 1) << "a template only";
    EXPECT_EQ(Expandable(thiKeyObj(9810603)), 0) << "empty";
    EXPECT_EQ(Expandable(KypTreeKeyObj(kypKeyObj(9810613, 0), kLayoutObject)), 0);

    ZTObjGroup top(root);
    ASSERT_EQ(loader->LoadChildren(top), 0);
    auto *products = static_cast<ZTObjGroup *>(nodes.Find(thiKeyObj(9810601)));
    ASSERT_NE(products, nullptr);
    ASSERT_EQ(loader->LoadChildren(*products), 0);
    EXPECT_NE(nodes.Find(thiKeyObj(9810602)), nullptr);
    EXPECT_EQ(loader->ReleaseGroup(top), 0);
    EXPECT_EQ(nodes.Find(thiKeyObj(9810601)), nullptr);
    EXPECT_EQ(nodes.Find(thiKeyObj(9810602)), nullptr) << "the nodes below go too";
    EXPECT_EQ(top.GetChildren().GetCount(), 0);
}

} // namespace comp_template_tree_test

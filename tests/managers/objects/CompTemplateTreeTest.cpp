// Component template folders of the demo database (keys 9200001 on) in both folder stores: the
// selector's criteria and order, renaming, and deleting a subtree, which skips folders already
// deleted and ends on a loop in the stored parent keys.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/thiData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/CompTemplateTreeSelector.h"
#include "managers/proxies/ClientThiMgr.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/proxies/ObjectMgr.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace comp_template_tree_test {

constexpr int32_t kTemplate = 9200900, kLoopTemplate = 9200901;
constexpr int32_t kProducts = 9200001, kShoes = 9200002, kBoots = 9200003, kBags = 9200004, kOffers = 9200005;
constexpr int32_t kRound = 9200010, kAbout = 9200011;

bool Ours(int32_t key) {
    return key >= 9200000 && key < 9300000;
}

class CompTemplateTreeTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        if (HasFatalFailure())
            return;
        model = doubles->model;
        // Every folder of both templates in both stores, as the component-template manager
        // makes them.
        ClientThiMgr folders(factory);
        ZTObjArr rows;
        for (int32_t tpl : {kTemplate, kLoopTemplate})
            ASSERT_EQ(folders.LoadByVgb(vgbKeyObj(tpl), rows, 1), 0);
        ASSERT_EQ(rows.GetCount(), 7);
        for (int32_t set : {0, 1}) {
            ObjectMgr store(model, set ? CompTemplateTree::kEditingStore : CompTemplateTree::kReadOnlyStore);
            ASSERT_TRUE(store.IsAttached());
            for (int32_t i = 0; i < rows.GetCount(); ++i) {
                const auto &row = *static_cast<const thiData *>(rows.GetAt(i));
                ASSERT_EQ(store.Add(thiKeyObj(row.thikeyi), new CompTemplateTree(model, row, set)), 0);
            }
        }
    }

    CompTemplateTree *Folder(int32_t key, int32_t set = 1) {
        ObjectMgr store(model, set ? CompTemplateTree::kEditingStore : CompTemplateTree::kReadOnlyStore);
        return dynamic_cast<CompTemplateTree *>(store.Find(thiKeyObj(key)));
    }

    // The keys of our folders the selector takes from the editing store, in the store's order.
    std::vector<int32_t> Select(const CompTemplateTreeSelector &selector) {
        ObjectMgr store(model, CompTemplateTree::kEditingStore);
        ZTObjArr keys;
        EXPECT_EQ(store.Select(selector, keys, 1), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (int32_t key = static_cast<const thiKeyObj *>(keys.GetAt(i))->thikeyi; Ours(key))
                out.push_back(key);
        return out;
    }

    std::map<int32_t, int32_t> States(std::vector<int32_t> keys, int32_t set = 1) {
        std::map<int32_t, int32_t> out;
        for (int32_t key : keys)
            out[key] = Folder(key, set)->GetState();
        return out;
    }

    ZTUnknown *model = nullptr;
};

TEST_F(CompTemplateTreeTest, TheSelectorTakesTemplateParentNodeAndDeletedInKeyOrder) {
    // Bags is deleted: only selectors that include deleted folders see it.
    Folder(kBags)->State().Change(4);
    struct Case {
        int32_t tpl, parent, node, parentAlways, includeDeleted;
        std::vector<int32_t> expected;
    };
    const std::vector<Case> cases{
        {kTemplate, 0, 0, 1, 0, {kProducts, kOffers}},                 // the roots
        {kTemplate, 0, 0, 0, 0, {kProducts, kShoes, kBoots, kOffers}}, // every parent
        {kTemplate, 0, 0, 0, 1, {kProducts, kShoes, kBoots, kBags, kOffers}},
        {0, kProducts, 0, 1, 0, {kShoes}}, // children, live only
        {0, kProducts, 0, 0, 1, {kShoes, kBags}},
        {0, 0, kBoots, 0, 0, {kBoots}},
        {kLoopTemplate, 0, kBoots, 0, 0, {}},
        {0, kAbout, 0, 0, 0, {kRound}},
        {kLoopTemplate, 0, 0, 1, 0, {}}, // the loop has no root
    };
    for (const Case &c : cases) {
        CompTemplateTreeSelector selector(c.tpl, c.parent, c.node);
        selector.SetMatchParentAlways(c.parentAlways);
        selector.SetIncludeDeleted(c.includeDeleted);
        EXPECT_EQ(Select(selector), c.expected) << c.tpl << " " << c.parent << " " << c.node;
    }
    // Only folders are taken.
    CompTemplateTreeSelector any(0, 0, 0);
    thiKeyObj notAFolder(1);
    EXPECT_EQ(any.Match(&notAFolder), 0);
    EXPECT_EQ(any.Match(Folder(kShoes)), 1);
    EXPECT_LT(any.Compare(Folder(kProducts), Folder(kShoes)), 0);
    EXPECT_GT(any.Compare(Folder(kOffers), Folder(kBoots)), 0);
}

TEST_F(CompTemplateTreeTest, RenamingMarksOnlyARealChange) {
    CompTemplateTree *shoes = Folder(kShoes);
    EXPECT_EQ(shoes->GetClassId(), 4533);
    EXPECT_EQ(shoes->HashValue(), kShoes);
    EXPECT_EQ(shoes->GetSetNumber(), 1);
    shoes->SetName(ZTWString(u"Shoes"));
    EXPECT_EQ(shoes->GetState(), 1);
    shoes->SetName(ZTWString(u"shoes")); // same length, other code units
    EXPECT_EQ(shoes->GetState(), 2);
    EXPECT_TRUE(ZTWStringEqual(shoes->GetData().thibezc, ZTWString(u"shoes")));

    CompTemplateTree *offers = Folder(kOffers, 0);
    offers->SetTracking(0);
    offers->SetName(ZTWString(u"Sale"));
    EXPECT_EQ(offers->GetState(), 1);
    EXPECT_TRUE(ZTWStringEqual(offers->GetData().thibezc, ZTWString(u"Sale")));

    // A copy and an assignment take the row, set, tracking and state.
    ZTObject *clone = shoes->Clone();
    auto *copy = dynamic_cast<CompTemplateTree *>(clone);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetState(), 2);
    EXPECT_EQ(copy->GetSetNumber(), 1);
    copy->Assign(*offers);
    EXPECT_EQ(copy->HashValue(), kOffers);
    EXPECT_EQ(copy->GetSetNumber(), 0);
    EXPECT_EQ(copy->GetTracking(), 0);
    EXPECT_EQ(copy->GetState(), 1);
    delete clone;
}

TEST_F(CompTemplateTreeTest, DeletingASubtreeMarksEveryLiveFolderBelowInTheEditingStore) {
    const std::vector<int32_t> all{kProducts, kShoes, kBoots, kBags, kOffers};
    Folder(kBoots)->DeleteSubtree();
    EXPECT_EQ(States(all),
              (std::map<int32_t, int32_t>{{kProducts, 1}, {kShoes, 1}, {kBoots, 4}, {kBags, 1}, {kOffers, 1}}));

    // From the read-only set the walk still goes through the editing store.
    Folder(kProducts, 0)->DeleteSubtree();
    EXPECT_EQ(Folder(kProducts, 0)->GetState(), 4);
    EXPECT_EQ(States({kShoes, kBoots, kBags}, 0), (std::map<int32_t, int32_t>{{kShoes, 1}, {kBoots, 1}, {kBags, 1}}));
    EXPECT_EQ(States(all),
              (std::map<int32_t, int32_t>{{kProducts, 1}, {kShoes, 4}, {kBoots, 4}, {kBags, 4}, {kOffers, 1}}));
}

TEST_F(CompTemplateTreeTest, DeletingASubtreeSkipsDeletedFoldersAndEndsNewOnes) {
    // Shoes is already deleted: Boots below it is not walked and keeps its change.
    Folder(kBoots)->SetName(ZTWString(u"Boot"));
    Folder(kShoes)->State().Change(4);
    // A new folder below Offers ends in 0 when deleted.
    thiData row;
    row.thikeyi = 9200006;
    row.thivgbkeyi = kTemplate;
    row.thithikeyi = kOffers;
    row.thibezc = u"New";
    auto *fresh = new CompTemplateTree(model, row, 1);
    fresh->State().SetState(3);
    ObjectMgr editing(model, CompTemplateTree::kEditingStore);
    ASSERT_EQ(editing.Add(thiKeyObj(9200006), fresh), 0);

    Folder(kProducts)->DeleteSubtree();
    Folder(kOffers)->DeleteSubtree();
    EXPECT_EQ(
        States({kProducts, kShoes, kBoots, kBags, kOffers, 9200006}),
        (std::map<int32_t, int32_t>{{kProducts, 4}, {kShoes, 4}, {kBoots, 2}, {kBags, 4}, {kOffers, 4}, {9200006, 0}}));
}

TEST_F(CompTemplateTreeTest, DeletingASubtreeEndsOnALoopOfParentKeys) {
    Folder(kRound)->DeleteSubtree();
    EXPECT_EQ(States({kRound, kAbout}), (std::map<int32_t, int32_t>{{kRound, 4}, {kAbout, 4}}));
    EXPECT_EQ(States({kProducts, kOffers}), (std::map<int32_t, int32_t>{{kProducts, 1}, {kOffers, 1}}));
}

} // namespace comp_template_tree_test

// The component-template tree's node keys: the kind is the class id, the template's key decides
// within a kind, and copies keep the kind.
#include "modules/templates/CompTemplateKinds.h"
#include "modules/templates/KypTreeKeyObj.h"

#include <gtest/gtest.h>

#include <memory>

namespace kyp_tree_key_obj_test {

namespace kinds = comptemplatekinds;

// As the tree's node table compares its keys: as objects, class id first.
bool Same(const ZTObject &a, const ZTObject &b) {
    return a.IsEqual(b);
}

TEST(KypTreeKeyObjTest, KindAndTemplateKeyDecideEqualityAndOrder) {
    const KypTreeKeyObj asset(kypKeyObj(12, 0), kinds::kAsset);
    const KypTreeKeyObj sameAsset(kypKeyObj(12, 0), kinds::kAsset);
    const KypTreeKeyObj local(kypKeyObj(12, 3), kinds::kAsset);
    const KypTreeKeyObj logo(kypKeyObj(12, 0), kinds::kLogo);
    const KypTreeKeyObj later(kypKeyObj(13, 0), kinds::kAsset);

    EXPECT_EQ(asset.GetClassId(), kinds::kAsset);
    EXPECT_TRUE(Same(asset, sameAsset));
    EXPECT_EQ(asset.Compare(sameAsset), 0);
    EXPECT_EQ(asset.HashValue(), sameAsset.HashValue());
    // Another variant type is another node of the same template.
    EXPECT_FALSE(Same(asset, local));
    EXPECT_LT(asset.Compare(local), 0);
    // The kind comes first: the same template under another kind is another node.
    EXPECT_FALSE(Same(asset, logo));
    EXPECT_LT(asset.Compare(logo), 0);
    EXPECT_GT(logo.Compare(later), 0);
    EXPECT_LT(asset.Compare(later), 0);
    // Not equal to the bare template key either: that class id is the table's.
    EXPECT_FALSE(Same(asset, kypKeyObj(12, 0)));
}

TEST(KypTreeKeyObjTest, CopiesKeepTheKind) {
    const KypTreeKeyObj node(kypKeyObj(40, 7), kinds::kCopyTextBox);
    std::unique_ptr<KypTreeKeyObj> clone(node.Clone());
    ASSERT_TRUE(clone);
    EXPECT_TRUE(Same(*clone, node));
    EXPECT_EQ(clone->GetKey().kypkvtkeyi, 7);

    std::unique_ptr<ZTDataSet2> fresh(node.NewInstance());
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetClassId(), kinds::kCopyTextBox);
    const auto *blank = static_cast<const KypTreeKeyObj *>(fresh.get());
    EXPECT_EQ(blank->GetKey().kypkeyi, 0);
    EXPECT_EQ(node.NewKeyObj(), nullptr);

    KypTreeKeyObj assigned;
    assigned = node;
    EXPECT_TRUE(Same(assigned, node));
    assigned.Clear();
    EXPECT_EQ(assigned.GetKey().kypkeyi, 0);
    EXPECT_EQ(assigned.GetKind(), kinds::kCopyTextBox) << "clearing keeps the kind";
}

} // namespace kyp_tree_key_obj_test

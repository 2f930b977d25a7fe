// Tree groups and plain node keys: a group is found in an object map by its node's key, keeps
// its own copies of key, parent key and children, and hands its children over; the node key
// classes describe their columns so that equal nodes compare equal and their keys match.
#include "base/core/list/ZTObjGroup.h"

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTNodeKeyObj.h"

#include <gtest/gtest.h>

#include <memory>

namespace zt_obj_group_test {

TEST(ZTObjGroupTest, AGroupIsFoundByItsKeyAndKeepsCopiesOfWhatItIsGiven) {
    ZTObjHashTable groups(7);
    ZTNodeDataSet folder(5, ZTWString(u"C:\\images"), 4);
    auto *group = new ZTObjGroup(folder);
    ASSERT_EQ(groups.Add(folder, group), 0);
    folder.aName = ZTWString(u"changed");
    EXPECT_EQ(groups.Find(ZTNodeDataSet(5, ZTWString(u"C:\\images"), 4)), group);
    EXPECT_EQ(groups.Find(ZTNodeDataSet(5, ZTWString(u"C:\\images"), 5)), nullptr) << "another kind";
    EXPECT_EQ(group->GetClassId(), 4);
    EXPECT_EQ(group->HashValue(), 5);
    EXPECT_EQ(group->Compare(ZTNodeDataSet(5, ZTWString(u"C:\\images"), 4)), 0) << "a bare key";

    const RootKeyObj root(RootKeyObj::kTreeRoot);
    ASSERT_EQ(group->SetParentKey(&root), 0);
    LBObjArr children;
    ASSERT_EQ(children.Add(ZTWString(u"a.jpg"), ZTNodeDataSet(6, ZTWString(u"a.jpg"), 5)), 0);
    ASSERT_EQ(group->CopyChildren(children), 0);
    EXPECT_EQ(children.GetCount(), 1) << "copied";
    group->m_value = 12;

    std::unique_ptr<ZTObjGroup> clone(group->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Compare(*group), 0);
    EXPECT_NE(clone->GetKey(), group->GetKey());
    ASSERT_NE(clone->GetParentKey(), nullptr);
    EXPECT_EQ(static_cast<const RootKeyObj *>(clone->GetParentKey())->rootkeyi, 101);
    EXPECT_EQ(clone->GetChildren().GetCount(), 1);
    EXPECT_EQ(clone->m_value, 12);

    ASSERT_EQ(group->AdoptChildren(children), 0);
    EXPECT_EQ(children.GetCount(), 0) << "taken over";
    EXPECT_EQ(group->GetChildren().GetCount(), 1);
    group->Clear();
    EXPECT_EQ(group->GetChildren().GetCount(), 0);
    EXPECT_EQ(clone->GetChildren().GetCount(), 1);
    ASSERT_EQ(group->SetParentKey(nullptr), 0);
    EXPECT_EQ(group->GetParentKey(), nullptr);
}

TEST(ZTObjGroupTest, ReleasingAGroupDropsTheGroupsBelowItAndSurvivesANodeListedBelowItself) {
    ZTObjHashTable groups(7);
    const ZTNodeDataSet top(1, ZTWString(u"top"), 3), middle(2, ZTWString(u"middle"), 3),
        leaf(3, ZTWString(u"leaf"), 3);
    auto *topGroup = new ZTObjGroup(top);
    ASSERT_EQ(groups.Add(top, topGroup), 0);
    ASSERT_EQ(ZTObjGroup::AddChildNode(&groups, topGroup->GetChildren(), middle.aName, middle), 0);
    ASSERT_EQ(ZTObjGroup::AddChildNode(&groups, topGroup->GetChildren(), middle.aName, middle), 0);
    auto *middleGroup = static_cast<ZTObjGroup *>(groups.Find(middle));
    ASSERT_NE(middleGroup, nullptr);
    ASSERT_EQ(ZTObjGroup::AddChildNode(&groups, middleGroup->GetChildren(), leaf.aName, leaf), 0);
    EXPECT_EQ(topGroup->GetChildren().GetCount(), 2) << "listed twice, registered once";
    EXPECT_EQ(groups.GetCount(), 3);

    // A group beside the released branch, not below it.
    const ZTNodeDataSet other(4, ZTWString(u"other"), 3);
    auto *otherGroup = new ZTObjGroup(other);
    ASSERT_EQ(groups.Add(other, otherGroup), 0);

    // The middle node also stands below itself, as a loop in stored data makes it: releasing it
    // drops the leaf and keeps the middle group and its sibling.
    ASSERT_EQ(middleGroup->GetChildren().Add(middle.aName, middle), 0);
    ASSERT_EQ(ZTObjGroup::ReleaseChildNodes(&groups, *middleGroup), 0);
    EXPECT_EQ(middleGroup->GetChildren().GetCount(), 0);
    EXPECT_EQ(groups.Find(leaf), nullptr);
    EXPECT_EQ(groups.Find(middle), middleGroup) << "the released group stays";
    EXPECT_EQ(groups.Find(other), otherGroup) << "not below the group";

    // The top node too, listed below itself; its release goes depth first.
    ASSERT_EQ(ZTObjGroup::AddChildNode(&groups, middleGroup->GetChildren(), leaf.aName, leaf), 0);
    ASSERT_EQ(ZTObjGroup::AddChildNode(&groups, topGroup->GetChildren(), top.aName, top), 0);
    ASSERT_EQ(ZTObjGroup::ReleaseChildNodes(&groups, *topGroup), 0);
    EXPECT_EQ(topGroup->GetChildren().GetCount(), 0);
    EXPECT_EQ(groups.Find(middle), nullptr);
    EXPECT_EQ(groups.Find(leaf), nullptr) << "depth first";
    EXPECT_EQ(groups.Find(top), topGroup) << "the released group itself stays";
    EXPECT_EQ(groups.Find(other), otherGroup);
    EXPECT_EQ(ZTObjGroup::RegisterNode(nullptr, leaf), 0) << "without a map nothing is registered";
    EXPECT_EQ(ZTObjGroup::ReleaseChildNodes(nullptr, *topGroup), 0) << "no map: nothing to release";
}

TEST(ZTObjGroupTest, NodeKeysDescribeTheirColumnsAndMatchTheirRows) {
    const ZTNodeDataSet row(42, ZTWString(u"Spring"), 9088);
    std::unique_ptr<ZTDataSet2> key(row.NewKeyObj());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->GetClassId(), ZTNodeKeyObj::kClassId);
    EXPECT_EQ(static_cast<ZTNodeKeyObj *>(key.get())->nNodekey, 42);
    EXPECT_EQ(row.CompareKeys(*key), 0) << "the same table's key columns";
    EXPECT_EQ(row.HashValue(), 42);
    EXPECT_EQ(std::string(row.TableName()), "MZ");
    EXPECT_EQ(row.FindColumn("aName"), 1);
    EXPECT_EQ(row.ColumnLength(1), 200);
    EXPECT_EQ(row.GetWText(1), ZTWString(u"Spring"));
    EXPECT_EQ(row.HasKey(), 1);

    std::unique_ptr<ZTNodeDataSet> clone(row.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->IsEqual(static_cast<const ZTObject &>(row)));
    EXPECT_EQ(clone->GetClassId(), 9088);
    std::unique_ptr<ZTDataSet2> fresh(row.NewInstance());
    EXPECT_EQ(fresh->GetClassId(), 9088);
    EXPECT_EQ(static_cast<ZTNodeDataSet *>(fresh.get())->nNodekey, 0);
    clone->Clear();
    EXPECT_EQ(clone->nNodekey, 0);
    EXPECT_EQ(clone->aName.GetLength(), 0);
    EXPECT_NE(row.Compare(ZTNodeDataSet(42, ZTWString(u"Autumn"), 9088)), 0);
}

} // namespace zt_obj_group_test

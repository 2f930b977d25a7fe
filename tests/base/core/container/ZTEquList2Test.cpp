#include "base/core/container/ZTEquList2.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace zt_equ_list2_test {

ZTKeyArr Keys(const std::vector<int32_t> &keys) {
    ZTKeyArr arr;
    for (int32_t k : keys)
        arr.Add(k);
    return arr;
}

std::vector<int32_t> Vec(const ZTKeyArr *arr) {
    std::vector<int32_t> out;
    for (int32_t i = 0; arr && i < arr->GetCount(); ++i)
        out.push_back(arr->GetAt(i));
    return out;
}

std::vector<std::vector<int32_t>> Classes(const ZTEquList2 &list) {
    std::vector<std::vector<int32_t>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(Vec(list.GetSetAt(i)));
    return out;
}

TEST(ZTEquList2, PartitionsKeysByTheSetsTheyBelongTo) {
    ZTEquList2 list;
    ASSERT_EQ(list.Add(Keys({1, 2, 3})), 0);
    ASSERT_EQ(list.Add(Keys({2, 3, 4})), 0);
    ASSERT_EQ(list.Partition(), 0);
    const std::vector<std::vector<int32_t>> expected{{1}, {2, 3}, {4}};
    EXPECT_EQ(Classes(list), expected);
    EXPECT_EQ(Vec(list.FindSet(3)), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(list.FindSet(99), nullptr);
}

TEST(ZTEquList2, ClassesAreSortedAndFollowFirstOccurrence) {
    ZTEquList2 list;
    ASSERT_EQ(list.Add(Keys({9, 5, 7})), 0);
    ASSERT_EQ(list.Add(Keys({})), 0); // ignored
    ASSERT_EQ(list.Add(Keys({7, 1})), 0);
    ASSERT_EQ(list.Add(Keys({9, 5})), 0);
    EXPECT_EQ(list.GetCount(), 3);
    ASSERT_EQ(list.Partition(), 0);
    // 9 and 5 are in the same sets; 7 and 1 are separated by the first set.
    const std::vector<std::vector<int32_t>> expected{{5, 9}, {7}, {1}};
    EXPECT_EQ(Classes(list), expected);
}

TEST(ZTEquList2, ClearAndEmptyPartition) {
    ZTEquList2 list;
    EXPECT_EQ(list.Partition(), 0);
    EXPECT_EQ(list.GetCount(), 0);
    ASSERT_EQ(list.Add(Keys({1})), 0);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.FindSet(1), nullptr);
}

TEST(ZTEquList2, ExhaustedMemoryLeavesTheListEmpty) {
    bool failed = false;
    for (long ok = 0; ok < 30; ++ok) {
        ZTEquList2 list;
        ASSERT_EQ(list.Add(Keys({1, 2, 3})), 0);
        ASSERT_EQ(list.Add(Keys({2, 3, 4})), 0);
        int32_t rc;
        {
            psys::ScopedAllocFailure failure(ok);
            rc = list.Partition();
        }
        if (rc == 0) {
            EXPECT_EQ(list.GetCount(), 3);
            break;
        }
        failed = true;
        EXPECT_EQ(rc, ZTErr::ALLOCERR);
        EXPECT_EQ(list.GetCount(), 0) << ok;
    }
    EXPECT_TRUE(failed);

    ZTEquList2 list;
    const ZTKeyArr one = Keys({1});
    psys::ScopedAllocFailure failure(0);
    EXPECT_EQ(list.Add(one), ZTErr::ALLOCERR);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ZTKeyArrAddAll, AddsMissingKeysInSourceOrder) {
    ZTKeyArr target = Keys({3, 1});
    ASSERT_EQ(ZTKeyArrAddAll(target, Keys({1, 4, 3, 4, 2})), 0);
    EXPECT_EQ(Vec(&target), (std::vector<int32_t>{3, 1, 4, 2}));
}

} // namespace zt_equ_list2_test

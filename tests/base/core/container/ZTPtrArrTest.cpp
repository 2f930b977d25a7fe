#include "base/core/container/ZTPtrArr.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "tests/base/core/container/ZTObjArrTestItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

namespace zt_ptr_arr_test {

using arrays_test::ByKey;
using arrays_test::Item;
using arrays_test::KeysOf;
using arrays_test::TagsOf;

// Items owned by the test; the arrays only point at them.
struct Pool {
    std::vector<std::unique_ptr<Item>> items;
    Item *Make(int32_t key, int32_t tag = 0) {
        items.push_back(std::make_unique<Item>(key, tag));
        return items.back().get();
    }
};

void Fill(ZTPtrArr &arr, Pool &pool, const std::vector<int32_t> &keys) {
    for (size_t i = 0; i < keys.size(); ++i)
        ASSERT_EQ(arr.Add(pool.Make(keys[i], int32_t(i))), 0);
}

TEST(ZTPtrArr, GrowsByHalfTheCapacityInStepsOfAtLeast128) {
    ZTPtrArr arr;
    Pool pool;
    Item *p = pool.Make(1);
    EXPECT_EQ(arr.GetCapacity(), 0);
    const std::vector<int32_t> expected = {128, 256, 384, 576, 864};
    std::vector<int32_t> seen;
    int32_t last = 0;
    for (int i = 0; i < 865; ++i) {
        ASSERT_EQ(arr.Add(p), 0);
        if (arr.GetCapacity() != last) {
            last = arr.GetCapacity();
            seen.push_back(last);
        }
    }
    seen.pop_back(); // the 865th element starts the next step
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(arr.GetCount(), 865);
}

TEST(ZTPtrArr, GrowthFailureKeepsBlockAndCount) {
    ZTPtrArr arr(2);
    int a = 0, b = 0, c = 0;
    ASSERT_EQ(arr.Add(&a), 0);
    ASSERT_EQ(arr.Add(&b), 0);
    int32_t index = 99;
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(arr.Add(&c, &index), ZTErr::ALLOCERR);
        EXPECT_EQ(arr.InsertAt(0, &c), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(index, 0);
    EXPECT_EQ(arr.GetCount(), 2);
    EXPECT_EQ(arr.GetCapacity(), 2);
    EXPECT_EQ(arr.GetAt(0), &a);
    EXPECT_EQ(arr.GetAt(1), &b);
    // The next addition tries again.
    EXPECT_EQ(arr.Add(&c, &index), 0);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(arr.GetCapacity(), 130);
}

TEST(ZTPtrArr, ConstructorAndSetSizeFailSilently) {
    {
        psys::ScopedAllocFailure fail;
        ZTPtrArr arr(10);
        EXPECT_EQ(arr.GetCapacity(), 0);
        arr.SetSize(20);
        EXPECT_EQ(arr.GetCapacity(), 0);
        EXPECT_EQ(arr.GetCount(), 0);
    }
}

TEST(ZTPtrArr, SetSizeKeepsOrReplacesTheBlock) {
    ZTPtrArr arr(4);
    int x = 0;
    arr.Add(&x);
    arr.Add(&x);
    arr.SetSize(4);
    EXPECT_EQ(arr.GetCount(), 0);
    EXPECT_EQ(arr.GetCapacity(), 4);

    arr.Add(&x);
    arr.SetSize(10);
    EXPECT_EQ(arr.GetCount(), 0);
    EXPECT_EQ(arr.GetCapacity(), 10);
    arr.SetSize(0);
    EXPECT_EQ(arr.GetCapacity(), 0);
}

TEST(ZTPtrArr, InsertRemoveAndIndexOf) {
    int a = 0, b = 0, c = 0, d = 0;
    ZTPtrArr arr;
    arr.Add(&a);
    arr.Add(&b);
    EXPECT_EQ(arr.RemoveAt(2), nullptr); // at the count: nothing changes
    EXPECT_EQ(arr.RemoveAt(-1), nullptr);
    EXPECT_EQ(arr.GetCount(), 2);

    EXPECT_EQ(arr.InsertAt(1, &c), 0);  // [a, c, b]
    EXPECT_EQ(arr.InsertAt(50, &d), 0); // beyond the count appends: [a, c, b, d]
    EXPECT_EQ(arr.InsertAt(0, nullptr), 0);
    ASSERT_EQ(arr.GetCount(), 5);
    const void *expected[] = {nullptr, &a, &c, &b, &d};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(arr.GetAt(i), expected[i]) << i;
    EXPECT_EQ(arr.IndexOf(&b), 3);
    EXPECT_EQ(arr.IndexOf(nullptr), 0);
    EXPECT_EQ(arr.IndexOf(&arr), -1);

    EXPECT_EQ(arr.RemoveAt(0), nullptr);
    EXPECT_EQ(arr.RemoveAt(0), &a); // [c, b, d]
    EXPECT_EQ(arr.GetCount(), 3);
    EXPECT_EQ(arr.GetAt(0), &c);
    EXPECT_EQ(arr.Swap(0, 2), 0);
    EXPECT_EQ(arr.GetAt(0), &d);
    EXPECT_EQ(arr.GetAt(2), &c);
}

struct SortedAddCase {
    std::vector<int32_t> keys; // already ascending
    int32_t added;
    int32_t index;
};

void PrintTo(const SortedAddCase &tc, std::ostream *os) {
    *os << "add " << tc.added << " to " << tc.keys.size() << " keys";
}

class ZTPtrArrSortedAdd : public testing::TestWithParam<SortedAddCase> {};

TEST_P(ZTPtrArrSortedAdd, PlacesByBinarySearchInFrontOfTheEqualElementMetFirst) {
    const SortedAddCase &tc = GetParam();
    ByKey byKey;
    Pool pool;
    ZTPtrArr arr;
    arr.SetSorted(1, &byKey);
    for (int32_t k : tc.keys)
        ASSERT_EQ(arr.Add(pool.Make(k, 0)), 0);
    int32_t index = -7;
    Item *added = pool.Make(tc.added, 1);
    ASSERT_EQ(arr.Add(added, &index), 0);
    EXPECT_EQ(index, tc.index);
    EXPECT_EQ(arr.GetAt(index), added);
    std::vector<int32_t> keys = KeysOf(arr);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ZTPtrArrSortedAdd,
                         testing::Values(SortedAddCase{{}, 4, 0}, SortedAddCase{{1, 3, 5, 7}, 5, 2},
                                         SortedAddCase{{1, 3, 5, 7}, 0, 0}, SortedAddCase{{1, 3, 5, 7}, 8, 4},
                                         SortedAddCase{{1, 3, 5, 7}, 4, 2}, SortedAddCase{{2, 2, 2, 2}, 2, 1},
                                         SortedAddCase{{1, 2, 2, 2, 2, 3}, 2, 2},
                                         SortedAddCase{{INT32_MIN, 0, INT32_MAX}, INT32_MAX - 1, 2}));

TEST(ZTPtrArr, SortedModeRefusesOrderBreakingOperations) {
    ByKey byKey;
    Pool pool;
    ZTPtrArr arr;
    Fill(arr, pool, {3, 1, 2});
    EXPECT_EQ(arr.SetSorted(1, &byKey), 0);
    EXPECT_TRUE(arr.IsSorted());
    EXPECT_EQ(KeysOf(arr), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(arr.InsertAt(0, pool.Make(9)), ZTErr::ARR_ISSORTED);
    EXPECT_EQ(arr.Swap(0, 2), ZTErr::ARR_ISSORTED);
    EXPECT_EQ(KeysOf(arr), (std::vector<int32_t>{1, 2, 3}));

    // A null comparator leaves sorted mode and keeps the order.
    EXPECT_EQ(arr.SetSorted(1, nullptr), 0);
    EXPECT_FALSE(arr.IsSorted());
    EXPECT_EQ(arr.InsertAt(0, pool.Make(9)), 0);
    EXPECT_EQ(KeysOf(arr), (std::vector<int32_t>{9, 1, 2, 3}));
}

TEST(ZTPtrArr, HeapSortOrdersEqualElementsByItsProbeSequence) {
    ByKey byKey;
    Pool pool;
    ZTPtrArr arr;
    Fill(arr, pool, {2, 1, 2, 1, 2, 1});
    arr.Sort(&byKey);
    EXPECT_EQ(KeysOf(arr), (std::vector<int32_t>{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(TagsOf(arr), (std::vector<int32_t>{5, 1, 3, 2, 4, 0}));
    EXPECT_FALSE(arr.IsSorted());
}

TEST(ZTPtrArr, SortOrdersExtremeKeysAndUsesOwnComparatorByDefault) {
    ByKey byKey;
    Pool pool;
    ZTPtrArr arr;
    Fill(arr, pool, {INT32_MAX, 0, INT32_MIN, -1, 1, INT32_MIN + 1, 7, 7, -100});
    arr.Sort(); // no comparator at all: nothing happens
    EXPECT_EQ(KeysOf(arr)[0], INT32_MAX);
    arr.SetSorted(0, &byKey); // unsorted, but the comparator stays for Sort
    arr.Sort();
    EXPECT_EQ(KeysOf(arr), (std::vector<int32_t>{INT32_MIN, INT32_MIN + 1, -100, -1, 0, 1, 7, 7, INT32_MAX}));
}

TEST(ZTPtrArr, FindWithUsesBinarySearchOnlyForItsOwnOrder) {
    ByKey byKey;
    Pool pool;
    ZTPtrArr arr;
    Fill(arr, pool, {5, 3, 9, 3});
    Item probe(3);
    EXPECT_EQ(arr.FindWith(&probe, &byKey), 1); // linear: the first equal one
    Item missing(4);
    EXPECT_EQ(arr.FindWith(&missing, &byKey), -1);
    EXPECT_EQ(arr.FindWith(&probe, nullptr), -1);

    arr.SetSorted(1, &byKey);                    // [3, 3, 5, 9]
    EXPECT_EQ(arr.FindWith(&probe, nullptr), 1); // the binary search meets index 1 first
    Item nine(9);
    EXPECT_EQ(arr.FindWith(&nine, &byKey), 3);
    EXPECT_EQ(arr.FindWith(&missing, nullptr), -1);

    // Another comparator scans linearly.
    ByKey other;
    EXPECT_EQ(arr.FindWith(&probe, &other), 0);
}

TEST(ZTPtrArr, CopyFromTakesPointersModeAndComparator) {
    ByKey byKey;
    Pool pool;
    ZTPtrArr src;
    Fill(src, pool, {4, 2});
    src.SetSorted(1, &byKey);

    ZTPtrArr dst(50);
    int x = 0;
    dst.Add(&x);
    EXPECT_EQ(dst.CopyFrom(src), 0);
    EXPECT_EQ(dst.GetCount(), 2);
    EXPECT_EQ(dst.GetCapacity(), 2);
    EXPECT_TRUE(dst.IsSorted());
    EXPECT_EQ(dst.GetComparator(), &byKey);
    EXPECT_EQ(dst.GetAt(0), src.GetAt(0));
    EXPECT_EQ(dst.CopyFrom(dst), 0);
    EXPECT_EQ(dst.GetCount(), 2);

    ZTPtrArr empty;
    empty.SetSorted(1, &byKey);
    EXPECT_EQ(dst.CopyFrom(empty), 0);
    EXPECT_EQ(dst.GetCount(), 0);
    EXPECT_EQ(dst.GetCapacity(), 0);
    EXPECT_TRUE(dst.IsSorted());
    EXPECT_EQ(dst.GetComparator(), &byKey);

    psys::ScopedAllocFailure fail;
    EXPECT_EQ(dst.CopyFrom(src), ZTErr::ALLOCERR);
    EXPECT_EQ(dst.GetCount(), 0);
}

TEST(ZTPtrArr, DeleteAtAndDeleteAllDeleteThroughTheVirtualDestructor) {
    arrays_test::ItemGuard guard;
    ZTPtrArr arr(8);
    for (int i = 0; i < 4; ++i)
        arr.Add(new Item(i));
    arr.Add(nullptr);
    ASSERT_EQ(Item::live, 4);
    arr.DeleteAt(0);
    EXPECT_EQ(Item::live, 3);
    ASSERT_EQ(arr.GetCount(), 4);
    EXPECT_EQ(static_cast<Item *>(arr.GetAt(0))->Key(), 1);
    EXPECT_EQ(arr.GetAt(3), nullptr);
    arr.DeleteAt(9); // outside: nothing
    arr.DeleteAll(16);
    EXPECT_EQ(Item::live, 0);
    EXPECT_EQ(arr.GetCount(), 0);
    EXPECT_EQ(arr.GetCapacity(), 16);
}

} // namespace zt_ptr_arr_test

/*
 * Tests the array of 64-bit keys in its two modes, plain and sorted. In plain mode positions are
 * the caller's choice; in sorted mode the array chooses them and turns down calls that would break
 * the order. Growth, searching and sorting together with a second array are covered as well.
 */
#include "base/core/container/ZTKey64Arr.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zt_key64_arr_test {

std::vector<int64_t> Keys(const ZTKey64Arr &arr) {
    std::vector<int64_t> keys;
    for (int32_t i = 0; i < arr.GetCount(); ++i)
        keys.push_back(arr.GetAt(i));
    return keys;
}

void Fill(ZTKey64Arr &arr, const std::vector<int64_t> &keys) {
    for (int64_t k : keys)
        ASSERT_EQ(arr.Add(k), 0);
}

TEST(ZTKey64Arr, GrowsByItsAutomaticSteps) {
    ZTKey64Arr arr;
    std::vector<int32_t> seen{arr.GetCapacity()};
    for (int i = 0; i < 493; ++i) {
        ASSERT_EQ(arr.Add(i), 0);
        if (arr.GetCapacity() != seen.back())
            seen.push_back(arr.GetCapacity());
    }
    // The steps fit half the capacity, rounded up and held between 16 and 128: 32 grows by 16 to
    // 48, 243 by 122 to 365, and 365 by 128 to 493.
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 16, 32, 48, 72, 108, 162, 243, 365, 493}));

    ZTKey64Arr full(1, 0);
    Fill(full, {1});
    // The array is full at capacity 1, so the next Add needs memory. When it gets none, the stored
    // key must survive.
    psys::ScopedAllocFailure fail;
    EXPECT_EQ(full.Add(2), ZTErr::ALLOCERR);
    EXPECT_EQ(Keys(full), (std::vector<int64_t>{1}));
}

// Keys that differ only in the low word (compared unsigned) or only in the high word
// (compared signed).
const std::vector<int64_t> kMixed = {
    int64_t(0x100000000),  INT64_MIN,     -1, int64_t(0xFFFFFFFF), INT64_MAX, 0, int64_t(0x80000000),
    -int64_t(0x100000000), INT64_MIN + 1, 1,
};
// -2^32 and -1 share the high word -1 and have the low words 0 and 0xFFFFFFFF. Comparing the low
// words as signed would put -1 first, and would also put 0x80000000 before 0.
const std::vector<int64_t> kAscending = {
    INT64_MIN,           INT64_MIN + 1,       -int64_t(0x100000000), -1,        0, 1,
    int64_t(0x80000000), int64_t(0xFFFFFFFF), int64_t(0x100000000),  INT64_MAX,
};

TEST(ZTKey64Arr, SortsSignedAcrossBothWords) {
    ZTKey64Arr viaSort;
    Fill(viaSort, kMixed);
    // Switching the mode on sorts the keys already present, while the second array below places
    // each key as it is added. Both ways must agree.
    viaSort.SetSorted(1);
    EXPECT_EQ(Keys(viaSort), kAscending);

    ZTKey64Arr viaAdd;
    viaAdd.SetSorted(1);
    Fill(viaAdd, kMixed);
    EXPECT_EQ(Keys(viaAdd), kAscending);
    for (size_t i = 0; i < kAscending.size(); ++i)
        EXPECT_EQ(viaAdd.Find(kAscending[i]), int32_t(i));
    EXPECT_EQ(viaAdd.Find(2), -1);
}

TEST(ZTKey64Arr, SortedModeAddsInPlaceAndRefusesOrderBreakers) {
    ZTKey64Arr arr;
    arr.SetSorted(1);
    Fill(arr, {2, 5, 9});
    // Starts at a value that no call returns here, so a missing write to it would show.
    int32_t index = -9;
    EXPECT_EQ(arr.Add(5, &index), 0);
    EXPECT_EQ(index, 1);
    // A duplicate is not an error for AddUnique: it returns 0, reports index -1 and adds nothing.
    EXPECT_EQ(arr.AddUnique(9, &index), 0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(arr.InsertAt(0, 1), ZTErr::ARR_ISSORTED);
    // SetAt has no error to return; in sorted mode it leaves the array unchanged.
    arr.SetAt(0, 100);
    EXPECT_EQ(Keys(arr), (std::vector<int64_t>{2, 5, 5, 9}));
    arr.RemoveAt(1);
    // Only three keys are left, so index 3 is out of range and nothing is removed.
    arr.RemoveAt(3);
    EXPECT_EQ(Keys(arr), (std::vector<int64_t>{2, 5, 9}));

    arr.SetSorted(0);
    EXPECT_EQ(arr.InsertAt(0, 100), 0);
    // Index -1 appends.
    EXPECT_EQ(arr.InsertAt(-1, 101), 0);
    arr.SetAt(1, 3);
    EXPECT_EQ(Keys(arr), (std::vector<int64_t>{100, 3, 5, 9, 101}));
    EXPECT_EQ(arr.Find(9), 3);
}

TEST(ZTKey64Arr, SortPermutesTheParallelArrayInStep) {
    ZTKey64Arr keys, parallel;
    Fill(keys, {5, 1, 4, 1, 3});
    Fill(parallel, {10, 20, 30, 40, 50});
    keys.Sort(&parallel);
    EXPECT_EQ(Keys(keys), (std::vector<int64_t>{1, 1, 3, 4, 5}));
    // The two keys 1 carry 20 and 40 and come out as 40, 20, so equal keys need not keep their
    // order.
    EXPECT_EQ(Keys(parallel), (std::vector<int64_t>{40, 20, 50, 30, 10}));
    EXPECT_EQ(keys.IsSorted(), 0);
}

} // namespace zt_key64_arr_test

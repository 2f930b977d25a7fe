/*
 * Tests an array of 32-bit keys by editing small arrays and comparing their content, capacity and
 * return codes with literal lists. Fill adds keys one by one and Keys reads them back, so a test
 * can state an array as a vector on the way in and out. Calls such as Add, SetAt and Reverse
 * change their behaviour once SetSorted(1) is in force, so several checks come in an unsorted and
 * a sorted form. The set operations run from a table of cases. Allocation errors are forced by a
 * psys::ScopedAllocFailure object, which acts until its scope ends. The last test covers the two
 * key lists of _CDSKeyInfo.
 */
#include "base/core/container/ZTKeyArr.h"

#include "base/core/container/_CDSKeyInfo.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace zt_key_arr_test {

std::vector<int32_t> Keys(const ZTKeyArr &arr) {
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < arr.GetCount(); ++i)
        keys.push_back(arr.GetAt(i));
    return keys;
}

// Returns void because ASSERT_EQ needs that. A failed Add ends only this helper and marks the test
// as failed; the caller goes on with a partly filled array.
void Fill(ZTKeyArr &arr, const std::vector<int32_t> &keys) {
    for (int32_t k : keys)
        ASSERT_EQ(arr.Add(k), 0);
}

// Collects the starting capacity and then each new one as keys are added, so the result shows the
// growth steps and not the 0-based keys, which are only filler.
std::vector<int32_t> CapacitySteps(ZTKeyArr &arr, int adds) {
    std::vector<int32_t> seen{arr.GetCapacity()};
    for (int i = 0; i < adds; ++i) {
        EXPECT_EQ(arr.Add(i), 0);
        if (arr.GetCapacity() != seen.back())
            seen.push_back(arr.GetCapacity());
    }
    return seen;
}

TEST(ZTKeyArr, GrowsByItsAutomaticStepsOrAFixedStep) {
    ZTKeyArr automatic;
    // The steps fit a growth of half the capacity held between 64 and 256: 128 grows by 64, 192 by
    // 96 to 288, 432 by 216 to 648, and 648 by 256 to 904, where half would be 324. The 1160th key
    // fills the last block exactly, so no further step appears.
    EXPECT_EQ(CapacitySteps(automatic, 1160), (std::vector<int32_t>{0, 64, 128, 192, 288, 432, 648, 904, 1160}));
    // The first argument is the initial capacity, the second the fixed step: 5, then 5 + 10, then
    // 15 + 10.
    ZTKeyArr fixed(5, 10);
    EXPECT_EQ(CapacitySteps(fixed, 25), (std::vector<int32_t>{5, 15, 25}));
}

TEST(ZTKeyArr, FailedAllocationsKeepTheKeys) {
    ZTKeyArr arr(2, 0);
    Fill(arr, {1, 2});
    {
        // The array is full at 2 of 2 keys, so both calls below have to grow it and meet the
        // failure.
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(arr.Add(3), ZTErr::ALLOCERR);
        EXPECT_EQ(arr.InsertAt(0, 3), ZTErr::ALLOCERR);
        // A constructor has no return code, so a failed initial block shows only as a capacity of
        // 0.
        ZTKeyArr none(10, 0);
        EXPECT_EQ(none.GetCapacity(), 0);
    }
    EXPECT_EQ(Keys(arr), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(arr.GetCapacity(), 2);
}

TEST(ZTKeyArr, IndexChecksAndRemoval) {
    ZTKeyArr arr;
    Fill(arr, {7, 8, 7, 9, 7});
    // An index outside the array yields 0, which is also a possible key; IsValidIndex tells the
    // two apart.
    EXPECT_EQ(arr.GetAt(-1), 0);
    EXPECT_EQ(arr.GetAt(5), 0);
    EXPECT_FALSE(arr.IsValidIndex(5));
    EXPECT_EQ(*arr.GetPtrAt(3), 9);
    arr.RemoveAt(5);
    arr.RemoveAt(-1);
    EXPECT_EQ(arr.GetCount(), 5);
    arr.RemoveAt(1);
    EXPECT_EQ(Keys(arr), (std::vector<int32_t>{7, 7, 9, 7}));
    // RemoveKey takes out each 7, not just the first, and returns -1 here as well as for the
    // absent key 4 below. The result therefore does not tell whether something was removed.
    EXPECT_EQ(arr.RemoveKey(7), -1);
    EXPECT_EQ(Keys(arr), (std::vector<int32_t>{9}));
    EXPECT_EQ(arr.RemoveKey(4), -1);
    EXPECT_EQ(arr.GetCount(), 1);
}

TEST(ZTKeyArr, UnsortedEditing) {
    ZTKeyArr arr;
    Fill(arr, {1, 2, 3});
    EXPECT_EQ(arr.InsertAt(0, 10), 0);
    EXPECT_EQ(arr.InsertAt(4, 11), 0);  // at the count: appended
    EXPECT_EQ(arr.InsertAt(-3, 12), 0); // outside: appended
    EXPECT_EQ(Keys(arr), (std::vector<int32_t>{10, 1, 2, 3, 11, 12}));
    // SetAt turns {10, 1, 2, 3, 11, 12} into {10, 5, 2, 3, 11, 12}; Swap then exchanges the two
    // ends.
    arr.SetAt(1, 5);
    arr.Swap(0, 5);
    EXPECT_EQ(Keys(arr), (std::vector<int32_t>{12, 5, 2, 3, 11, 10}));
    arr.Reverse();
    EXPECT_EQ(Keys(arr), (std::vector<int32_t>{10, 11, 3, 2, 5, 12}));
    int32_t index = -9;
    // A key that is already there is no error: the call returns 0 and only the index of -1 shows
    // that nothing was added.
    EXPECT_EQ(arr.AddUnique(3, &index), 0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(arr.AddUnique(4, &index), 0);
    EXPECT_EQ(index, 6);
    EXPECT_EQ(arr.Find(5), 4);
    EXPECT_EQ(arr.Find(99), -1);
}

TEST(ZTKeyArr, SortedModeKeepsOrderAndIgnoresOrderBreakers) {
    ZTKeyArr arr;
    // Keys that were added before sorted mode is switched on are sorted by the switch itself, and
    // duplicates stay.
    Fill(arr, {3, 1, 3});
    arr.SetSorted(1);
    EXPECT_EQ(Keys(arr), (std::vector<int32_t>{1, 3, 3}));

    ZTKeyArr sorted;
    sorted.SetSorted(1);
    Fill(sorted, {9, 2, 5});
    EXPECT_EQ(Keys(sorted), (std::vector<int32_t>{2, 5, 9}));
    int32_t index = -9;
    // Sorted mode still accepts duplicates through Add. The reported index is 1, the place of the
    // first 5 in {2, 5, 5, 9}.
    EXPECT_EQ(sorted.Add(5, &index), 0);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(sorted.AddUnique(5, &index), 0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(sorted.GetCount(), 4);
    EXPECT_EQ(sorted.Find(9), 3);

    EXPECT_EQ(sorted.InsertAt(0, 100), ZTErr::ARR_ISSORTED);
    // These three return nothing to the test, so the unchanged content is the only sign that
    // sorted mode ignored them.
    sorted.SetAt(0, 100);
    sorted.Swap(0, 3);
    sorted.Reverse();
    EXPECT_EQ(Keys(sorted), (std::vector<int32_t>{2, 5, 5, 9}));

    // Leaving sorted mode keeps the present order, but the next key is appended: 1 lands after 9.
    sorted.SetSorted(0);
    EXPECT_EQ(sorted.Add(1), 0);
    EXPECT_EQ(Keys(sorted), (std::vector<int32_t>{2, 5, 5, 9, 1}));
}

TEST(ZTKeyArr, ExtremeKeysCompareSigned) {
    // Comparing by subtraction would overflow on pairs such as INT32_MAX and -1 and give the wrong
    // sign. The keys go through both the sort and the sorted insertion, since each has to order
    // them correctly.
    const std::vector<int32_t> keys = {INT32_MAX, -1, INT32_MIN, 0, 1, INT32_MIN + 1, INT32_MAX - 1};
    ZTKeyArr viaSort;
    Fill(viaSort, keys);
    viaSort.SetSorted(1);
    ZTKeyArr viaAdd;
    viaAdd.SetSorted(1);
    Fill(viaAdd, keys);
    const std::vector<int32_t> expected = {INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX - 1, INT32_MAX};
    EXPECT_EQ(Keys(viaSort), expected);
    EXPECT_EQ(Keys(viaAdd), expected);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(viaAdd.Find(expected[i]), int32_t(i));
}

// Sort moves the entries of a second array along with the keys. In the second case the equal keys
// 1 had 20 and 40 beside them and come out as 40, 20, so the order among equal keys is not kept.
TEST(ZTKeyArr, SortPermutesTheParallelArrayInStep) {
    struct Case {
        std::vector<int32_t> keys, parallel, sortedKeys, sortedParallel;
    };
    const Case cases[] = {
        {{3, 1, 2}, {10, 20, 30}, {1, 2, 3}, {20, 30, 10}},
        {{5, 1, 4, 1, 3}, {10, 20, 30, 40, 50}, {1, 1, 3, 4, 5}, {40, 20, 50, 30, 10}},
        {{1}, {10}, {1}, {10}},
    };
    for (const Case &tc : cases) {
        ZTKeyArr keys, parallel;
        Fill(keys, tc.keys);
        Fill(parallel, tc.parallel);
        keys.Sort(&parallel);
        EXPECT_EQ(Keys(keys), tc.sortedKeys);
        EXPECT_EQ(Keys(parallel), tc.sortedParallel);
        // Sorting once does not switch on sorted mode, so a later Add would still append.
        EXPECT_FALSE(keys.IsSorted());
    }
}

TEST(ZTKeyArr, RemoveDuplicatesKeepsTheFirstOccurrence) {
    ZTKeyArr unsorted;
    Fill(unsorted, {3, 1, 3, 2, 1, 3});
    unsorted.RemoveDuplicates();
    EXPECT_EQ(Keys(unsorted), (std::vector<int32_t>{3, 1, 2}));

    ZTKeyArr sorted;
    Fill(sorted, {4, 4, 1, 4, 1, 2});
    sorted.SetSorted(1);
    sorted.RemoveDuplicates();
    EXPECT_EQ(Keys(sorted), (std::vector<int32_t>{1, 2, 4}));
}

TEST(ZTKeyArr, EqualityInOrderAndAsSets) {
    ZTKeyArr a, b, c;
    Fill(a, {1, 2, 2});
    Fill(b, {2, 1, 1});
    Fill(c, {1, 2, 2});
    // SameKeys ignores how often a key occurs: {1, 2, 2} and {2, 1, 1} both have three entries and
    // hold the keys 1 and 2. IsEqual also wants the same order.
    EXPECT_EQ(a.SameKeys(b), 1);
    EXPECT_EQ(a.IsEqual(b), 0);
    EXPECT_EQ(a.IsEqual(c), 1);
    EXPECT_EQ(a.IsEqual(a), 1);
    ZTKeyArr d;
    Fill(d, {1, 2, 3});
    EXPECT_EQ(a.SameKeys(d), 0);
    // This leaves {1, 2}, which holds the same distinct keys as a, but two entries against three.
    d.RemoveAt(2);
    EXPECT_EQ(a.SameKeys(d), 0); // counts differ
}

TEST(ZTKeyArr, CopyFromReusesOrReplacesTheBlock) {
    ZTKeyArr src(0, 7);
    Fill(src, {5, 6});
    src.SetSorted(1);

    ZTKeyArr roomy(10, 0);
    EXPECT_EQ(roomy.CopyFrom(src), 0);
    // The block of 10 is kept because two keys fit. Below, a block of 1 is replaced by one of
    // exactly 2.
    EXPECT_EQ(roomy.GetCapacity(), 10);
    EXPECT_EQ(Keys(roomy), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(roomy.IsSorted(), 1);
    // Two keys plus nine make eleven, one more than the capacity of 10, so the copied step of 7
    // gives 17.
    EXPECT_EQ(CapacitySteps(roomy, 9).back(), 17); // the grow step came along

    ZTKeyArr tight(1, 0);
    EXPECT_EQ(tight.AssignKeys(src), 0);
    EXPECT_EQ(tight.GetCapacity(), 2);

    ZTKeyArr empty;
    // Copying an empty array gives up the block and takes over the unsorted mode too.
    EXPECT_EQ(roomy.CopyFrom(empty), 0);
    EXPECT_EQ(roomy.GetCapacity(), 0);
    EXPECT_EQ(roomy.IsSorted(), 0);

    ZTKeyArr copy(src);
    EXPECT_EQ(copy.IsEqual(src), 1);

    psys::ScopedAllocFailure fail;
    EXPECT_EQ(tight.CopyFrom(src), 0); // fits: no allocation
    EXPECT_EQ(empty.CopyFrom(src), ZTErr::ALLOCERR);
    EXPECT_EQ(empty.GetCount(), 0);
    // The sorted flag is taken over even though the copy failed and no keys arrived.
    EXPECT_EQ(empty.IsSorted(), 1);
}

// One input pair with the results of the three operations; receiverSorted sets the mode of the
// array that receives them.
struct SetCase {
    const char *name;
    std::vector<int32_t> a, b;
    bool aSorted, bSorted, receiverSorted;
    std::vector<int32_t> unionKeys, intersection, difference;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const SetCase &tc, std::ostream *os) {
    *os << tc.name;
}

class ZTKeyArrSetOps : public testing::TestWithParam<SetCase> {
protected:
    static void Make(ZTKeyArr &arr, const std::vector<int32_t> &keys, bool sorted) {
        Fill(arr, keys);
        arr.SetSorted(sorted ? 1 : 0);
    }
};

TEST_P(ZTKeyArrSetOps, GiveTheExpectedKeysInTheirOrder) {
    const SetCase &tc = GetParam();
    ZTKeyArr a, b;
    Make(a, tc.a, tc.aSorted);
    Make(b, tc.b, tc.bSorted);
    // Pairs a member function with its expected list. The reference stays valid because the test
    // parameter outlives the loop.
    struct Op {
        int32_t (ZTKeyArr::*fn)(const ZTKeyArr &, const ZTKeyArr &);
        const std::vector<int32_t> &expected;
    };
    const Op ops[] = {{&ZTKeyArr::SetUnion, tc.unionKeys},
                      {&ZTKeyArr::SetIntersection, tc.intersection},
                      {&ZTKeyArr::SetDifference, tc.difference}};
    for (const Op &op : ops) {
        ZTKeyArr out;
        // The old key 99 must vanish, which shows that an operation replaces the receiver's
        // content. Its sorted mode, in contrast, has to survive.
        Fill(out, {99});
        out.SetSorted(tc.receiverSorted ? 1 : 0);
        EXPECT_EQ((out.*op.fn)(a, b), 0);
        EXPECT_EQ(Keys(out), op.expected);
        EXPECT_EQ(out.IsSorted(), tc.receiverSorted ? 1 : 0);
    }
}

// Both ends are included when the step meets them: Range(120, 2, -2) gives 120, 118, down to 2.
// The step must not be 0, or k would never move.
std::vector<int32_t> Range(int32_t from, int32_t to, int32_t step) {
    std::vector<int32_t> keys;
    for (int32_t k = from; step > 0 ? k <= to : k >= to; k += step)
        keys.push_back(k);
    return keys;
}

// The first list is taken by value, so the caller's vector stays as it is.
std::vector<int32_t> Join(std::vector<int32_t> a, const std::vector<int32_t> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int32_t> NotMultiplesOf(int32_t m, const std::vector<int32_t> &keys) {
    std::vector<int32_t> out;
    for (int32_t k : keys)
        if (k % m != 0)
            out.push_back(k);
    return out;
}

// Each row lists a, b, the three sorted flags, then union, intersection and difference. Unions are
// expected in ascending order without duplicates, even for an unsorted receiver. A difference
// keeps the order and the duplicates of a: {4, 1, 4} minus {2, 1} is {4, 4}. An intersection
// follows the scanned operand, so with 100 keys in a and 60 in b it runs 100, 98, down to 2 as b
// does, while with 60 keys each it runs upwards as a does.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZTKeyArrSetOps,
    testing::Values(SetCase{"small", {4, 1, 4}, {2, 1}, false, false, false, {1, 2, 4}, {1}, {4, 4}},
                    SetCase{"scannedOrder", {5, 3, 1}, {1, 2, 3}, false, false, false, {1, 2, 3, 5}, {1, 3}, {5}},
                    SetCase{"receiverSorted", {7, 2, 9, 2}, {2}, false, false, true, {2, 7, 9}, {2}, {7, 9}},
                    SetCase{"differenceInAOrder", {9, 2, 7, 2}, {2}, false, false, false, {2, 7, 9}, {2}, {9, 7}},
                    SetCase{"extremes",
                            {INT32_MAX, INT32_MIN},
                            {0, INT32_MAX},
                            false,
                            false,
                            false,
                            {INT32_MIN, 0, INT32_MAX},
                            {INT32_MAX},
                            {INT32_MIN}},
                    SetCase{"empty", {}, {3, 3}, false, false, false, {3}, {}, {}},
                    // Both operands large and unsorted: a sorted copy of the larger one is looked up and
                    // the other one scanned in its order.
                    SetCase{"largeScansSmaller", Range(1, 100, 1), Range(120, 2, -2), false, false, false,
                            Join(Range(1, 100, 1), Range(102, 120, 2)), Range(100, 2, -2), Range(1, 99, 2)},
                    // Equal counts: b is copied and a scanned.
                    SetCase{"largeEqualCounts", Range(1, 60, 1), Range(120, 2, -2), false, false, false,
                            Join(Range(1, 60, 1), Range(62, 120, 2)), Range(2, 60, 2), Range(1, 59, 2)},
                    // A sorted first operand is looked up directly and the second scanned.
                    SetCase{"largeSortedLookup", Range(1, 60, 1), Range(150, 3, -3), true, false, false,
                            Join(Range(1, 60, 1), Range(63, 150, 3)), Range(60, 3, -3),
                            NotMultiplesOf(3, Range(1, 60, 1))}),
    [](const testing::TestParamInfo<SetCase> &info) { return std::string(info.param.name); });

TEST(ZTKeyArr, SetOperationsAcceptTheReceiverAsAnOperand) {
    ZTKeyArr self, other;
    Fill(self, {5, 1, 5});
    Fill(other, {2, 9, 1, 3});
    // The receiver's old keys are also input here, so they must be read before the result
    // overwrites them.
    EXPECT_EQ(self.SetUnion(self, other), 0);
    EXPECT_EQ(Keys(self), (std::vector<int32_t>{1, 2, 3, 5, 9}));
    EXPECT_EQ(self.IsSorted(), 0);

    ZTKeyArr big;
    Fill(big, {8, 7, 6, 5, 4, 3});
    // The receiver is now the second operand, which tests aliasing on the other side: 3 to 8
    // joined with {1, 2, 3, 5, 9} gives 1 to 9.
    EXPECT_EQ(self.SetUnion(big, self), 0);
    EXPECT_EQ(Keys(self), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    EXPECT_EQ(self.SetIntersection(other, self), 0);
    EXPECT_EQ(Keys(self), (std::vector<int32_t>{1, 2, 3, 9}));
    EXPECT_EQ(self.SetDifference(self, other), 0);
    EXPECT_EQ(self.GetCount(), 0);
}

TEST(ZTKeyArr, SetOperationsReportAllocationFailure) {
    ZTKeyArr a, b;
    Fill(a, {1, 2, 3});
    Fill(b, {3, 4});
    ZTKeyArr out(1, 0);
    Fill(out, {7});
    psys::ScopedAllocFailure fail;
    // The result {3} would fit the receiver's block of one key, so the error comes from other
    // memory the operation needs. The receiver keeps its 7, whereas the failed union below leaves
    // it empty.
    EXPECT_EQ(out.SetIntersection(a, b), ZTErr::ALLOCERR);
    EXPECT_EQ(Keys(out), (std::vector<int32_t>{7}));
    EXPECT_EQ(out.SetDifference(a, b), ZTErr::ALLOCERR);
    EXPECT_EQ(Keys(out), (std::vector<int32_t>{7}));
    EXPECT_EQ(out.SetUnion(a, b), ZTErr::ALLOCERR); // its copy of the base operand fails
    EXPECT_EQ(out.GetCount(), 0);
}

TEST(_CDSKeyInfo, HashesByItsValueAndKeepsTheSecondListSorted) {
    _CDSKeyInfo info(-5);
    EXPECT_EQ(info.Hash(), -5);
    // The 64-bit hash keeps the sign of the value.
    EXPECT_EQ(info.Hash64(), int64_t(-5));
    EXPECT_EQ(info.GetValue(), -5);
    EXPECT_EQ(info.GetKeyColumnList().IsSorted(), 0);
    EXPECT_EQ(info.GetCompatibleList().IsSorted(), 1);
    // Both getters hand out the object's own list, so filling through them changes info. The first
    // list keeps 3 before 1; the second is in sorted mode from construction.
    Fill(info.GetKeyColumnList(), {3, 1});
    Fill(info.GetCompatibleList(), {30, 10, 20});
    EXPECT_EQ(Keys(info.GetKeyColumnList()), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(Keys(info.GetCompatibleList()), (std::vector<int32_t>{10, 20, 30}));
}

} // namespace zt_key_arr_test

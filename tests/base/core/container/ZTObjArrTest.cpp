/*
 * Tests an array that owns the objects its cells point to. Add and CopyFrom store clones, AddOwned
 * and TakeAll take over existing objects, and Detach gives one back to the caller. Item::live
 * counts the existing items, so the tests can tell whether a path leaks or deletes twice.
 * Item::clonesLeft makes Clone return null after a set number of clones, and
 * psys::ScopedAllocFailure makes the array's own storage fail, so the two kinds of error are
 * checked separately.
 */
#include "base/core/container/ZTObjArr.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "tests/base/core/container/ZTObjArrTestItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace zt_obj_arr_test {

using arrays_test::ByKey;
using arrays_test::Item;
using arrays_test::ItemGuard;
using arrays_test::KeysOf;
using arrays_test::TagsOf;

// Each item's tag is its index in the list, which later tells equal keys apart. The temporary dies
// after the call, and the array keeps its clone.
void Fill(ZTObjArr &arr, const std::vector<int32_t> &keys) {
    for (size_t i = 0; i < keys.size(); ++i)
        ASSERT_EQ(arr.Add(Item(keys[i], int32_t(i))), 0);
}

TEST(ZTObjArr, StoresClonesAndDeletesThem) {
    ItemGuard guard;
    {
        Item original(5);
        ZTObjArr arr(original);
        ASSERT_EQ(arr.GetCount(), 1);
        EXPECT_NE(arr.GetAt(0), &original);
        // The original and the clone made by the constructor.
        EXPECT_EQ(Item::live, 2);
        ASSERT_EQ(arr.AddOwned(new Item(6)), 0);
        EXPECT_EQ(Item::live, 3);

        arr.DeleteAt(0);
        EXPECT_EQ(Item::live, 2);
        // Detach empties the cell without deleting, so the live count stays at 2 and the caller
        // must delete the object.
        ZTObject *detached = arr.Detach(0);
        EXPECT_EQ(arr.GetCount(), 0);
        EXPECT_EQ(Item::live, 2);
        delete detached;

        Fill(arr, {1, 2, 3});
        arr.Reset(0);
        EXPECT_EQ(arr.GetCount(), 0);
        EXPECT_EQ(Item::live, 1);
        // Left in the array on purpose: the destructor has to delete them.
        Fill(arr, {1, 2});
    }
    EXPECT_EQ(Item::live, 0);
}

TEST(ZTObjArr, FailedClonesAndAdditionsLeaveNothingBehind) {
    ItemGuard guard;
    ZTObjArr arr;
    Fill(arr, {1});
    Item::clonesLeft = 0;
    int32_t index = 42;
    EXPECT_EQ(arr.Add(Item(2), &index), ZTErr::ALLOCERR);
    // A failed clone leaves the index output alone. A failed growth, tested below, sets it to 0,
    // so callers must go by the return code.
    EXPECT_EQ(index, 42);
    EXPECT_EQ(arr.InsertAt(0, Item(2)), ZTErr::ALLOCERR);
    EXPECT_EQ(arr.GetCount(), 1);
    Item::clonesLeft = -1;

    // The clone is made, but the storage cannot grow: the clone is deleted again.
    ZTObjArr full(1);
    Fill(full, {1});
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(full.Add(Item(2), &index), ZTErr::ALLOCERR);
        EXPECT_EQ(full.AddOwned(new Item(3)), ZTErr::ALLOCERR); // the array took it and deleted it
    }
    EXPECT_EQ(index, 0);
    EXPECT_EQ(full.GetCount(), 1);
    EXPECT_EQ(Item::live, 2);
}

TEST(ZTObjArr, SortedModeInsertsInOrderAndRefusesOrderBreakers) {
    ItemGuard guard;
    ByKey byKey;
    ZTObjArr arr;
    Fill(arr, {4, 1, 3});
    // Sorts the present elements by key. Later calls to Add pass no comparator, so the array
    // orders them by this one.
    arr.SetSorted(1, &byKey);
    EXPECT_EQ(KeysOf(arr), (std::vector<int32_t>{1, 3, 4}));
    int32_t index = -1;
    ASSERT_EQ(arr.Add(Item(2), &index), 0);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(arr.InsertAt(0, Item(0)), ZTErr::ARR_ISSORTED);
    EXPECT_EQ(arr.Swap(0, 1), ZTErr::ARR_ISSORTED);
    arr.Reverse();
    EXPECT_EQ(KeysOf(arr), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Item::live, 4); // the refused clone was deleted
}

TEST(ZTObjArr, ReverseExchangesFromBothEnds) {
    ItemGuard guard;
    // Covers the empty array and both odd and even counts; with an odd count the middle element
    // stays in place.
    for (int n = 0; n <= 5; ++n) {
        ZTObjArr arr;
        std::vector<int32_t> keys;
        for (int i = 0; i < n; ++i)
            keys.push_back(i);
        Fill(arr, keys);
        arr.Reverse();
        std::vector<int32_t> reversed(keys.rbegin(), keys.rend());
        EXPECT_EQ(KeysOf(arr), reversed) << n;
    }
}

TEST(ZTObjArr, AddIfMissingAndAddMissingUseTheComparator) {
    ItemGuard guard;
    ByKey byKey;
    ZTObjArr arr;
    Fill(arr, {3, 1});
    int32_t index = -1;
    // The comparator looks only at the key, so tag 9 does not make this a new item. The index
    // reported is that of the existing element.
    EXPECT_EQ(arr.AddIfMissing(Item(1, 9), &byKey, &index), 0);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(arr.GetCount(), 2);
    EXPECT_EQ(arr.AddIfMissing(Item(7, 9), &byKey, &index), 0);
    EXPECT_EQ(index, 2);

    ZTObjArr other;
    // 1 and 7 are already there, and the second 5 meets the first one just added, so only one item
    // joins.
    Fill(other, {1, 5, 7, 5});
    EXPECT_EQ(arr.AddMissing(other, &byKey), 0);
    EXPECT_EQ(KeysOf(arr), (std::vector<int32_t>{3, 1, 7, 5}));
    EXPECT_EQ(arr.AddMissing(arr, &byKey), 0);
    EXPECT_EQ(arr.GetCount(), 4);
}

TEST(ZTObjArr, CopyFromReplacesAndFailsToAnEmptyArray) {
    ItemGuard guard;
    ZTObjArr src;
    Fill(src, {1, 2, 3, 4});
    ZTObjArr dst;
    Fill(dst, {9});

    EXPECT_EQ(dst.CopyFrom(src), 0);
    EXPECT_EQ(KeysOf(dst), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_NE(dst.GetAt(0), src.GetAt(0));
    // Copying from itself, directly or through its own pointer array, must not delete the elements
    // before they are read.
    EXPECT_EQ(dst.CopyFrom(dst), 0);
    EXPECT_EQ(dst.CopyFromPtrs(dst.GetPtrArr()), 0);
    EXPECT_EQ(dst.GetCount(), 4);

    Item::clonesLeft = 2; // the third clone fails
    EXPECT_EQ(dst.CopyFrom(src), ZTErr::ALLOCERR);
    EXPECT_EQ(dst.GetCount(), 0);
    Item::clonesLeft = -1;
    EXPECT_EQ(Item::live, 4);

    ZTObjArr copied(src);
    EXPECT_EQ(KeysOf(copied), (std::vector<int32_t>{1, 2, 3, 4}));
    ZTObjArr fromPtrs(src.GetPtrArr());
    EXPECT_EQ(KeysOf(fromPtrs), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST(ZTObjArr, CopiesKeepNullCells) {
    ItemGuard guard;
    ZTObjArr src;
    Fill(src, {1});
    // A null cell is a valid element: it counts, and copies keep it as null without calling Clone.
    ASSERT_EQ(src.AddOwned(nullptr), 0);
    Fill(src, {2});
    ZTObjArr dst;
    EXPECT_EQ(dst.CopyFrom(src), 0);
    ASSERT_EQ(dst.GetCount(), 3);
    EXPECT_EQ(dst.GetAt(1), nullptr);
    EXPECT_EQ(dst.AddCopies(src), 0);
    EXPECT_EQ(dst.GetCount(), 6);
}

TEST(ZTObjArr, AddCopiesStopsAtTheFirstErrorKeepingEarlierAdditions) {
    ItemGuard guard;
    ZTObjArr src;
    Fill(src, {1, 2, 3});
    ZTObjArr dst;
    Fill(dst, {0});
    // The clones of 1 and 2 succeed and stay when the third fails, unlike CopyFrom, which empties
    // its target.
    Item::clonesLeft = 2;
    EXPECT_EQ(dst.AddCopies(src), ZTErr::ALLOCERR);
    EXPECT_EQ(KeysOf(dst), (std::vector<int32_t>{0, 1, 2}));
    Item::clonesLeft = -1;
    EXPECT_EQ(dst.AddCopies(dst), 0); // doubles once
    EXPECT_EQ(KeysOf(dst), (std::vector<int32_t>{0, 1, 2, 0, 1, 2}));
}

TEST(ZTObjArr, TakeAllMovesFromTheLastElement) {
    ItemGuard guard;
    ZTObjArr src;
    Fill(src, {1, 2, 3});
    // Remembers the addresses to prove that the objects themselves move.
    std::vector<ZTObject *> ptrs = {src.GetAt(0), src.GetAt(1), src.GetAt(2)};
    ZTObjArr dst;
    EXPECT_EQ(dst.TakeAll(src), 0);
    EXPECT_EQ(src.GetCount(), 0);
    EXPECT_EQ(KeysOf(dst), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(dst.GetAt(0), ptrs[2]); // moved, not cloned
    EXPECT_EQ(Item::live, 3);
    EXPECT_EQ(dst.TakeAll(dst), 0);
    EXPECT_EQ(dst.GetCount(), 3);

    ByKey byKey;
    ZTObjArr sorted;
    sorted.SetSorted(1, &byKey);
    Fill(sorted, {2});
    // A sorted receiver puts each moved element in its place, so the reversed order of the move
    // does not show.
    EXPECT_EQ(sorted.TakeAll(dst), 0);
    EXPECT_EQ(KeysOf(sorted), (std::vector<int32_t>{1, 2, 2, 3}));
}

TEST(ZTObjArr, TakeAllStopsAtAFailedAdditionAndDeletesThatElement) {
    ItemGuard guard;
    ZTObjArr src;
    Fill(src, {1, 2, 3});
    ZTObjArr dst(1);
    Fill(dst, {0});
    {
        // The receiver is full, so the first element moved, 3, cannot be added. It has already
        // left the source and is deleted, which leaves two items there and one here.
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(dst.TakeAll(src), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(KeysOf(src), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(KeysOf(dst), (std::vector<int32_t>{0}));
    EXPECT_EQ(Item::live, 3);
}

TEST(ZTObjArr, SortAndFindWithWorkOnTheElements) {
    ItemGuard guard;
    ByKey byKey;
    ZTObjArr arr;
    Fill(arr, {2, 1, 2, 1, 2, 1});
    arr.Sort(&byKey);
    // Keys 1 carry the tags 1, 3, 5 and come out as 5, 1, 3, so equal elements do not keep their
    // order.
    EXPECT_EQ(TagsOf(arr), (std::vector<int32_t>{5, 1, 3, 2, 4, 0}));
    // The array is in order but not in sorted mode; the search still reports the first of the
    // three equal elements.
    EXPECT_EQ(arr.FindWith(Item(2), &byKey), 3);
    EXPECT_EQ(arr.FindWith(Item(8), &byKey), -1);
}

} // namespace zt_obj_arr_test

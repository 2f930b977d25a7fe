// Lists of handles: adding, inserting and finding, sorted and unsorted, appending and removing
// one list from another.
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxUIDRefList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace ix_uidref_list_test {

// (database, id) pairs in list order.
std::vector<std::pair<uintptr_t, int64_t>> Items(const IxUIDRefList &list) {
    std::vector<std::pair<uintptr_t, int64_t>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetAt(i)->GetDatabase(), list.GetAt(i)->GetId());
    return out;
}

void AddAll(IxUIDRefList &list, const std::vector<IxUIDRef> &handles) {
    for (const IxUIDRef &h : handles)
        ASSERT_EQ(0, list.Add(h));
}

using Pairs = std::vector<std::pair<uintptr_t, int64_t>>;

TEST(IxUIDRefList, StartsEmptyAndGrowsByTen) {
    IxUIDRefList list;
    EXPECT_EQ(0, list.GetCount());
    EXPECT_EQ(0, list.GetCapacity());
    EXPECT_EQ(nullptr, list.GetAt(0));
    ASSERT_EQ(0, list.Add(IxUIDRef(1, 1)));
    EXPECT_EQ(10, list.GetCapacity());
    EXPECT_EQ(nullptr, list.GetAt(-1));
    EXPECT_EQ(nullptr, list.GetAt(1));

    IxUIDRefList one(IxUIDRef(4, 2));
    EXPECT_EQ((Pairs{{4, 2}}), Items(one));
    EXPECT_FALSE(one.IsSorted());
}

TEST(IxUIDRefList, FindOnAnUnsortedListAnswersTheLastEqualHandle) {
    IxUIDRefList list;
    AddAll(list, {IxUIDRef(1, 5), IxUIDRef(1, 6), IxUIDRef(1, 5), IxUIDRef(2, 5)});
    EXPECT_EQ(2, list.Find(IxUIDRef(1, 5)));
    EXPECT_EQ(3, list.Find(IxUIDRef(2, 5)));
    EXPECT_EQ(-1, list.Find(IxUIDRef(3, 5)));
    EXPECT_EQ(-1, list.Find(IxUIDRef()));
}

// A list finds a handle by database and id: neither the spare nor the extra word counts, sorted
// or not.
TEST(IxUIDRefList, FindMatchesDatabaseAndIdOnly) {
    for (int32_t sorted : {0, 1}) {
        SCOPED_TRACE(sorted);
        IxUIDRefList list;
        AddAll(list, {IxUIDRef(1, 3), IxUIDRef(2, 0, 5, 9), IxUIDRef(1, 4, 7, 0)});
        ASSERT_EQ(0, list.SetSorted(sorted));
        const auto at = [&list](const IxUIDRef &h) {
            const int32_t i = list.Find(h);
            return i < 0 ? std::pair<uintptr_t, int64_t>(0, -1)
                         : std::pair<uintptr_t, int64_t>(list.GetAt(i)->GetDatabase(), list.GetAt(i)->GetId());
        };
        EXPECT_EQ((std::pair<uintptr_t, int64_t>(2, 5)), at(IxUIDRef(2, 5)));
        EXPECT_EQ((std::pair<uintptr_t, int64_t>(1, 7)), at(IxUIDRef(1, 8, 7, 6)));
        EXPECT_EQ((std::pair<uintptr_t, int64_t>(1, 3)), at(IxUIDRef(1, 1, 3, 1)));
        EXPECT_EQ((std::pair<uintptr_t, int64_t>(0, -1)), at(IxUIDRef(2, 0, 3, 0)));
    }
}

TEST(IxUIDRefList, SortingReordersAtOnceAndUnsortingKeepsTheOrder) {
    IxUIDRefList list;
    AddAll(list, {IxUIDRef(1, 9), IxUIDRef(2, 3), IxUIDRef(1, 3), IxUIDRef(1, -4), IxUIDRef(1, 0x80000000LL)});
    ASSERT_EQ(0, list.SetSorted(1));
    EXPECT_TRUE(list.IsSorted());
    const Pairs sorted = {{1, -4}, {1, 3}, {2, 3}, {1, 9}, {1, 0x80000000LL}};
    EXPECT_EQ(sorted, Items(list));

    // Added in order while sorted; found by the list's own comparator.
    ASSERT_EQ(0, list.Add(IxUIDRef(1, 4)));
    EXPECT_EQ(3, list.Find(IxUIDRef(1, 4)));
    EXPECT_EQ(1, list.Find(IxUIDRef(1, 3)));
    EXPECT_EQ(2, list.Find(IxUIDRef(2, 3)));
    EXPECT_EQ(-1, list.Find(IxUIDRef(3, 3)));

    // Setting it sorted again keeps one comparator and the order.
    ASSERT_EQ(0, list.SetSorted(1));
    ASSERT_EQ(0, list.SetSorted(0));
    EXPECT_FALSE(list.IsSorted());
    const Pairs after = {{1, -4}, {1, 3}, {2, 3}, {1, 4}, {1, 9}, {1, 0x80000000LL}};
    EXPECT_EQ(after, Items(list));

    // Unsorted again: appended at the end.
    ASSERT_EQ(0, list.Add(IxUIDRef(1, 1)));
    EXPECT_EQ(6, list.Find(IxUIDRef(1, 1)));
}

TEST(IxUIDRefList, FindOnASortedListWithDuplicatesAnswersOneOfThem) {
    IxUIDRefList list;
    AddAll(list, {IxUIDRef(1, 7), IxUIDRef(1, 2), IxUIDRef(1, 7), IxUIDRef(1, 9), IxUIDRef(1, 7)});
    ASSERT_EQ(0, list.SetSorted(1));
    const int32_t at = list.Find(IxUIDRef(1, 7));
    EXPECT_GE(at, 1);
    EXPECT_LE(at, 3);
    EXPECT_EQ(IxUIDRef(1, 7), *list.GetAt(at));
}

TEST(IxUIDRefList, InsertingOutOfOrderIntoASortedListIsRefused) {
    IxUIDRefList list;
    AddAll(list, {IxUIDRef(1, 10), IxUIDRef(1, 20), IxUIDRef(1, 30)});
    ASSERT_EQ(0, list.SetSorted(1));
    EXPECT_EQ(ZTErr::ARR_ISSORTED, list.InsertAt(0, IxUIDRef(1, 25)));
    EXPECT_EQ(ZTErr::ARR_ISSORTED, list.InsertAt(3, IxUIDRef(1, 5)));
    EXPECT_EQ((Pairs{{1, 10}, {1, 20}, {1, 30}}), Items(list));
    EXPECT_EQ(0, list.InsertAt(2, IxUIDRef(1, 25)));
    EXPECT_EQ(0, list.InsertAt(4, IxUIDRef(1, 30)));
    EXPECT_EQ((Pairs{{1, 10}, {1, 20}, {1, 25}, {1, 30}, {1, 30}}), Items(list));

    // Unsorted, anything goes anywhere.
    IxUIDRefList loose;
    AddAll(loose, {IxUIDRef(1, 10), IxUIDRef(1, 20)});
    EXPECT_EQ(0, loose.InsertAt(0, IxUIDRef(1, 30)));
    EXPECT_EQ((Pairs{{1, 30}, {1, 10}, {1, 20}}), Items(loose));
}

TEST(IxUIDRefList, AppendAddsInOrderAndRemoveListTakesOneOccurrencePerItem) {
    IxUIDRefList list;
    AddAll(list, {IxUIDRef(1, 1), IxUIDRef(1, 2), IxUIDRef(1, 1), IxUIDRef(1, 3), IxUIDRef(1, 1)});
    IxUIDRefList other;
    AddAll(other, {IxUIDRef(1, 1), IxUIDRef(1, 4), IxUIDRef(1, 1)});
    // Two of the three 1s go (the last ones, as Find answers them); 4 is not there.
    EXPECT_EQ(3, list.RemoveList(other));
    EXPECT_EQ((Pairs{{1, 1}, {1, 2}, {1, 3}}), Items(list));

    ASSERT_EQ(0, list.Append(other));
    EXPECT_EQ((Pairs{{1, 1}, {1, 2}, {1, 3}, {1, 1}, {1, 4}, {1, 1}}), Items(list));

    // Appending a list to itself doubles it; removing a list from itself empties it.
    IxUIDRefList self;
    AddAll(self, {IxUIDRef(1, 8), IxUIDRef(1, 9)});
    ASSERT_EQ(0, self.Append(self));
    EXPECT_EQ((Pairs{{1, 8}, {1, 9}, {1, 8}, {1, 9}}), Items(self));
    EXPECT_EQ(4, self.RemoveList(self));
    EXPECT_EQ(0, self.GetCount());

    // A sorted list takes appended items in order.
    IxUIDRefList sorted;
    ASSERT_EQ(0, sorted.SetSorted(1));
    AddAll(sorted, {IxUIDRef(1, 5)});
    ASSERT_EQ(0, sorted.Append(other));
    EXPECT_EQ((Pairs{{1, 1}, {1, 1}, {1, 4}, {1, 5}}), Items(sorted));
}

} // namespace ix_uidref_list_test

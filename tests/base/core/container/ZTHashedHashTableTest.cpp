/*
 * Tests a two-level hash table in which a group key selects an inner table and an item key selects
 * the object inside it. Insert creates a missing group, whereas lookups and selections leave the
 * set of groups as it is. Removing items keeps their group even when it becomes empty, so
 * iteration and counting have to cope with empty groups, and only Clear drops the groups
 * themselves. Items are tagged with their group key, which lets the helpers report where each
 * result came from. Where the order of groups is not under test, results are sorted before they
 * are compared.
 */
#include "base/core/container/ZTHashedHashTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "tests/base/core/container/ZTObjArrTestItem.h"

namespace zt_hashed_hash_table_test {

using arrays_test::ByKey;
using arrays_test::Item;
using arrays_test::ItemGuard;

// Inserts an item whose tag records its group, so that results can be traced back.
void Put(ZTHashedHashTable &t, int32_t item, int32_t group) {
    // The item key comes first and the group key second in the table's calls, and the group is
    // repeated as the tag. On failure the assertion leaves only this helper.
    ASSERT_EQ(t.Insert(new Item(item, group), group), 0);
}

// Orders by key and then by group, so a sorted walk has one fixed order even when the same key
// occurs in several groups.
struct Found {
    int32_t key;
    int32_t group;
    bool operator==(const Found &) const = default;
    bool operator<(const Found &o) const { return key != o.key ? key < o.key : group < o.group; }
};

std::vector<Found> Walk(ZTHashedHashTable &t) {
    // Restarts the table's own iteration and leaves it at the end, so a following Next gives null.
    std::vector<Found> v;
    for (ZTHashObj *o = t.First(); o; o = t.Next())
        v.push_back({static_cast<Item *>(o)->Key(), static_cast<Item *>(o)->Tag()});
    return v;
}

std::vector<int32_t> Keys(const ZTKeyArr &k) {
    std::vector<int32_t> v;
    for (int32_t i = 0; i < k.GetCount(); ++i)
        v.push_back(k.GetAt(i));
    // Sorted so that the expectations do not depend on the order in which groups are visited.
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<int32_t> Groups(const ZTPtrArr &a) {
    // Relies on the tag being the group key, as Put sets it; the result lists the groups that the
    // objects came from.
    std::vector<int32_t> v = arrays_test::TagsOf(a);
    std::sort(v.begin(), v.end());
    return v;
}

TEST(ZTHashedHashTable, FindNeverMakesAGroup) {
    ItemGuard guard;
    ZTHashedHashTable t;
    EXPECT_EQ(t.Find(1, 10), nullptr);
    EXPECT_EQ(t.FindGroup(10), nullptr);
    Put(t, 1, 10);
    // The lookup of a missing group must return null and leave no empty group behind, which the
    // next line checks.
    EXPECT_EQ(t.Find(1, 11), nullptr);
    EXPECT_EQ(t.FindGroup(11), nullptr);
    ASSERT_NE(t.Find(1, 10), nullptr);
    EXPECT_EQ(static_cast<Item *>(t.Find(1, 10))->Tag(), 10);
    EXPECT_EQ(t.Find(2, 10), nullptr);
}

TEST(ZTHashedHashTable, OneItemKeyInSeveralGroups) {
    ItemGuard guard;
    ZTHashedHashTable t;
    Put(t, 7, 100);
    Put(t, 7, 200);
    Put(t, 8, 200);
    Put(t, 7, 300);

    // Counts groups, not objects in total: key 7 lies in 100, 200 and 300, key 8 only in 200,
    // while the table holds four objects.
    EXPECT_EQ(t.CountGroupsWith(7), 3);
    EXPECT_EQ(t.CountGroupsWith(8), 1);
    EXPECT_EQ(t.CountGroupsWith(9), 0);
    EXPECT_EQ(t.ContainsItem(8), 1);
    EXPECT_EQ(t.ContainsItem(9), 0);
    EXPECT_EQ(t.GetTotalCount(), 4);

    ZTKeyArr groupKeys;
    ASSERT_EQ(groupKeys.Add(42), 0); // emptied first
    ASSERT_EQ(t.CollectGroupKeys(7, groupKeys), 0);
    EXPECT_EQ(Keys(groupKeys), (std::vector<int32_t>{100, 200, 300}));

    // The flag separates a null filter from an empty one, which the vector alone could not
    // express. Group 999 does not exist and simply contributes nothing.
    struct Case {
        std::vector<int32_t> filter;
        bool useFilter;
        std::vector<int32_t> expected;
    } cases[] = {
        {{}, false, {100, 200, 300}}, // no list: every group
        {{}, true, {}},               // an empty list: none
        {{300, 100, 999}, true, {100, 300}},
    };
    for (const Case &c : cases) {
        ZTKeyArr filter;
        for (int32_t k : c.filter)
            ASSERT_EQ(filter.Add(k), 0);
        ZTPtrArr out;
        ASSERT_EQ(t.CollectItems(7, out, c.useFilter ? &filter : nullptr), 0);
        EXPECT_EQ(Groups(out), c.expected);
    }
}

TEST(ZTHashedHashTable, RemovalKeepsTheGroups) {
    ItemGuard guard;
    ZTHashedHashTable t;
    Put(t, 1, 10);
    Put(t, 2, 10);
    Put(t, 1, 20);
    Put(t, 3, 30);

    t.Remove(2, 10);
    t.Remove(2, 99); // no such group: nothing
    EXPECT_EQ(Item::live, 3);
    EXPECT_EQ(t.Find(2, 10), nullptr);

    // Deletes key 1 from groups 10 and 20 in one call. Three live items become one, and both
    // groups remain with a count of 0.
    t.RemoveEverywhere(1);
    EXPECT_EQ(Item::live, 1);
    EXPECT_EQ(t.ContainsItem(1), 0);
    ASSERT_NE(t.FindGroup(10), nullptr);
    ASSERT_NE(t.FindGroup(20), nullptr);
    EXPECT_EQ(t.FindGroup(10)->GetCount(), 0);
    EXPECT_EQ(t.GetTotalCount(), 1);
    EXPECT_EQ(Walk(t), (std::vector<Found>{{3, 30}}));

    // Unlike the removals above, Clear drops the groups as well, so group 30 can no longer be
    // found.
    t.Clear();
    EXPECT_EQ(Item::live, 0);
    EXPECT_EQ(t.FindGroup(30), nullptr);
    EXPECT_EQ(t.First(), nullptr);
}

TEST(ZTHashedHashTable, IterationCrossesGroupsAndSkipsEmptyOnes) {
    ItemGuard guard;
    ZTHashedHashTable t;
    EXPECT_EQ(t.First(), nullptr);
    EXPECT_EQ(t.Next(), nullptr);

    // Group 1 lies in the first bucket of the outer table; it is emptied below.
    Put(t, 5, 1);
    Put(t, 1, 2);
    Put(t, 2, 2);
    Put(t, 3, 4);
    t.Remove(5, 1);

    // Group 1 still exists but is empty, so the walk must pass over it instead of taking its
    // missing first object for the end.
    std::vector<Found> walked = Walk(t);
    std::sort(walked.begin(), walked.end());
    EXPECT_EQ(walked, (std::vector<Found>{{1, 2}, {2, 2}, {3, 4}}));
    EXPECT_EQ(t.Next(), nullptr); // stays at the end

    // The first object comes from a later group when the first group is empty.
    ZTHashObj *first = t.First();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(static_cast<Item *>(first)->Tag(), 1);
}

TEST(ZTHashedHashTable, RemoveEndsARunningIteration) {
    ItemGuard guard;
    ZTHashedHashTable t;
    Put(t, 1, 1);
    Put(t, 2, 1);
    Put(t, 3, 2);
    // The first two rounds remove a key that is not present, and even that ends the iteration.
    // Clear has to come last because the other rounds need objects for First to return. A loop
    // over this table therefore cannot remove as it goes, as a loop over a plain ZTHashTable can.
    for (int which = 0; which < 3; ++which) {
        ASSERT_NE(t.First(), nullptr);
        if (which == 0)
            t.Remove(99, 1);
        else if (which == 1)
            t.RemoveEverywhere(99);
        else
            t.Clear();
        EXPECT_EQ(t.Next(), nullptr) << which;
    }
}

TEST(ZTHashedHashTable, SelectionsAcrossAndWithinGroups) {
    ItemGuard guard;
    ZTHashedHashTable t;
    for (int32_t k : {9, 4, 6})
        Put(t, k, 1);
    for (int32_t k : {1, 8, 5})
        Put(t, k, 2);
    ByKey atLeast5(5);

    ZTPtrArr sorted;
    // Group 1 yields 9 and 6, group 2 yields 8 and 5. The sorted result 5, 6, 8, 9 shows that the
    // order is made across groups and not within each one.
    ASSERT_EQ(t.SelectAll(atLeast5, sorted, 1), 0);
    EXPECT_EQ(arrays_test::KeysOf(sorted), (std::vector<int32_t>{5, 6, 8, 9}));
    EXPECT_FALSE(sorted.IsSorted());

    ZTPtrArr unsorted;
    ASSERT_EQ(t.SelectAll(atLeast5, unsorted, 0), 0);
    std::vector<int32_t> keys = arrays_test::KeysOf(unsorted);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<int32_t>{5, 6, 8, 9}));

    ZTPtrArr inGroup;
    ASSERT_EQ(t.SelectInGroup(2, atLeast5, inGroup, 1), 0);
    EXPECT_EQ(arrays_test::KeysOf(inGroup), (std::vector<int32_t>{5, 8}));
    ZTPtrArr none;
    // A missing group is no error: the call returns 0, adds nothing and does not create the group.
    EXPECT_EQ(t.SelectInGroup(77, atLeast5, none, 1), 0);
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(t.FindGroup(77), nullptr);
}

// The candidates come in any order and may hold objects of no group; the output is what the
// walk of SelectAll gives for them, item for item, sorted or not.
TEST(ZTHashedHashTable, SelectAmongGivesTheCandidatesInTheWalksOrder) {
    ItemGuard guard;
    ZTHashedHashTable t;
    std::vector<ZTHashObj *> all;
    // Keys 101 apart share a bucket; equal keys in several groups tie in the sorted output.
    for (int32_t i = 0; i < 300; ++i) {
        const int32_t group = 1 + i % 3;
        // Within each run of 15 values of i, the five key offsets meet the three groups once each,
        // so each of the 100 distinct keys occurs in all three groups. For i = 0, 5 and 10 the key
        // is 7, in groups 1, 3 and 2. Offsets of 202 and more pass the limit of 200, which selects
        // 180 of the 300 items.
        auto *item = new Item(7 + (i % 5) * 101 + i / 15, group);
        ASSERT_EQ(t.Insert(item, group), 0);
        all.push_back(item);
    }
    Item stranger(9, 2);
    const ByKey atLeast200(200);
    for (int32_t sorted : {0, 1}) {
        SCOPED_TRACE(sorted ? "sorted" : "unsorted");
        ZTPtrArr walked;
        ASSERT_EQ(t.SelectAll(atLeast200, walked, sorted), 0);
        // Reversed insertion order, so the candidates do not simply arrive in the order in which
        // they were stored.
        std::vector<ZTHashObj *> candidates(all.rbegin(), all.rend());
        candidates.insert(candidates.begin() + 40, &stranger);
        ZTPtrArr among;
        ASSERT_EQ(t.SelectAmong(candidates, atLeast200, among, sorted), 0);
        ASSERT_EQ(among.GetCount(), walked.GetCount());
        // Compares the objects themselves and not their keys, because three objects tie on each
        // key and their order among themselves must agree too.
        for (int32_t i = 0; i < walked.GetCount(); ++i)
            EXPECT_EQ(among.GetAt(i), walked.GetAt(i)) << i;
        EXPECT_FALSE(among.IsSorted());

        // A part of the candidates keeps the walk's order of that part.
        std::vector<ZTHashObj *> some;
        // Takes every fourth item, 75 in all, to check a selection with gaps.
        for (size_t i = 0; i < all.size(); i += 4)
            some.push_back(all[i]);
        ZTPtrArr part;
        ASSERT_EQ(t.SelectAmong(some, atLeast200, part, sorted), 0);
        std::vector<void *> expected;
        // Filters the full walk down to the chosen items, which gives the expected order. The
        // pointer goes through Item before it becomes a ZTHashObj, so that the compiler can adjust
        // the address if the base lies at an offset.
        for (int32_t i = 0; i < walked.GetCount(); ++i)
            if (std::find(some.begin(), some.end(), static_cast<ZTHashObj *>(static_cast<Item *>(walked.GetAt(i)))) !=
                some.end())
                expected.push_back(walked.GetAt(i));
        ASSERT_EQ(size_t(part.GetCount()), expected.size());
        for (int32_t i = 0; i < part.GetCount(); ++i)
            EXPECT_EQ(part.GetAt(i), expected[size_t(i)]) << i;
    }
}

TEST(ZTHashedHashTable, InsertFailuresLeaveTheObjectWithTheCaller) {
    ItemGuard guard;
    ZTHashedHashTable t;
    for (long ok : {0L, 1L}) { // the group node fails, or the outer bucket array does
        Item *orphan = new Item(1, 5);
        {
            psys::ScopedAllocFailure fail(ok);
            EXPECT_EQ(t.Insert(orphan, 5), ZTErr::ALLOCERR) << ok;
        }
        // No half-made group may remain after either failure, and the object still belongs to the
        // test, which deletes it.
        EXPECT_EQ(t.FindGroup(5), nullptr) << ok;
        delete orphan;
    }

    // A duplicate in a unique group is refused; the group made for it stays.
    Put(t, 1, 6);
    // Uniqueness is set on the inner table, so it holds for this group alone, and its error code
    // comes back through the outer Insert.
    t.FindGroup(6)->SetUnique(1);
    Item *dup = new Item(1, 6);
    EXPECT_EQ(t.Insert(dup, 6), ZTErr::HSH_DUPKEY);
    delete dup;
    EXPECT_EQ(t.GetTotalCount(), 1);
    EXPECT_EQ(Item::live, 1);
}

TEST(ZTHashedHashTable, DestructionDeletesEveryObject) {
    ItemGuard guard;
    {
        ZTHashedHashTable t;
        for (int32_t g = 0; g < 300; ++g) // enough groups to rehash the outer table
            Put(t, g % 7, g);
        EXPECT_EQ(t.GetTotalCount(), 300);
        // The item keys are g % 7, and 3 occurs for g = 3, 10, up to 297, which is 43 groups.
        EXPECT_EQ(t.CountGroupsWith(3), 43);
    }
    EXPECT_EQ(Item::live, 0);
}

} // namespace zt_hashed_hash_table_test

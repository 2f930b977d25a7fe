/*
 * Exercises the chained hash table through its public calls and pins down what callers can rely
 * on: bucket choice, chain order, growth, cursor handling and ownership. The table carries one
 * iteration cursor of its own, which First sets and Next advances, so removal, rehashing and
 * selection are checked against that shared state. Inserted objects belong to the table until they
 * are detached, and the tests compare Item::live to see which objects were deleted. Small helpers
 * turn a walk into a vector of keys or tags, and scoped allocation failures drive the error paths.
 */
#include "base/core/container/ZTHashTable.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/container/_CDSKeyInfo.h"
#include "base/core/container/_HashedHash.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "tests/base/core/container/ZTObjArrTestItem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zt_hash_table_test {

using arrays_test::ByKey;
using arrays_test::Item;
using arrays_test::ItemGuard;

// An object keyed by a 64-bit value.
class Item64 : public ZTObject {
public:
    explicit Item64(int64_t key, int32_t tag = 0) : m_key(key), m_tag(tag) {}
    int32_t GetClassId() const override { return 7002; }
    ZTObject *Clone() const override { return new Item64(*this); }
    // Keeps only the low 32 bits, so keys 5 and 2^32 + 5 both give 5; Hash64 is what tells them
    // apart.
    int32_t HashValue() const override { return int32_t(uint32_t(uint64_t(m_key))); }
    int64_t Hash64() const override { return m_key; }
    int64_t Key() const { return m_key; }
    int32_t Tag() const { return m_tag; }

private:
    int64_t m_key;
    int32_t m_tag;
};

// The cast is unchecked, so use it only on tables that hold nothing but Item objects.
Item *AsItem(ZTHashObj *obj) {
    return static_cast<Item *>(obj);
}

std::vector<int32_t> IterKeys(ZTHashTable &table) {
    std::vector<int32_t> keys;
    // The walk moves the table's own cursor, so a caller that is in the middle of an iteration
    // loses its place.
    for (ZTHashObj *obj = table.First(); obj; obj = table.Next())
        keys.push_back(obj->Hash());
    return keys;
}

std::vector<int32_t> IterTags(ZTHashTable &table) {
    std::vector<int32_t> tags;
    for (ZTHashObj *obj = table.First(); obj; obj = table.Next())
        tags.push_back(AsItem(obj)->Tag());
    return tags;
}

// Each key's position in the list becomes its tag, so equal keys can be told apart later. A failed
// ASSERT_EQ leaves only this helper; the calling test runs on.
void InsertKeys(ZTHashTable &table, const std::vector<int32_t> &keys) {
    for (size_t i = 0; i < keys.size(); ++i)
        ASSERT_EQ(table.Insert(new Item(keys[i], int32_t(i))), 0);
}

TEST(ZTHashTable, BucketCountDefaultsTo101) {
    // Zero and negative requests fall back to 101, while a positive one is taken as it is, even 1.
    const struct { int32_t requested, buckets; } cases[] = {{0, 101}, {-5, 101}, {7, 7}, {1, 1}};
    for (const auto &tc : cases)
        EXPECT_EQ(ZTHashTable(tc.requested).GetBucketCount(), tc.buckets) << tc.requested;
}

TEST(ZTHashTable, IteratesByAscendingBucketAndNewestFirstInAChain) {
    // Declared before the table, so it is destroyed after the table has deleted its items.
    ItemGuard guard;
    ZTHashTable table;
    // 102 and 203 leave remainder 1 when divided by 101, so they share a bucket with 1. New nodes
    // go to the head, so that chain reads 203, 102, 1, and buckets 3 and 5 follow.
    InsertKeys(table, {5, 1, 102, 203, 3});
    EXPECT_EQ(IterKeys(table), (std::vector<int32_t>{203, 102, 1, 3, 5}));
    EXPECT_EQ(table.GetCount(), 5);
    ZTHashTable empty;
    EXPECT_EQ(empty.First(), nullptr);
    EXPECT_EQ(empty.Next(), nullptr);
}

TEST(ZTHashTable, BucketIsTheKeyModuloTakenUnsigned) {
    ItemGuard guard;
    const struct {
        // Read as unsigned, -1 is 4294967295, which leaves 67 modulo 101, and INT32_MIN is
        // 2147483648, which leaves 34. A signed remainder could be negative and would be no valid
        // index.
        int32_t key, bucket;
    } cases[] = {{-1, 67}, {INT32_MIN, 34}, {100, 100}, {101, 0}, {INT32_MAX, 2147483647 % 101}};
    for (const auto &tc : cases) {
        ZTHashTable table;
        // Places one marker in each bucket, its key equal to the bucket number. With the probe
        // this makes 102 objects, too few for the table to grow, so 101 remains the divisor.
        for (int32_t b = 0; b < 101; ++b)
            ASSERT_EQ(table.Insert(new Item(b, 0)), 0);
        Item *probe = new Item(tc.key, 1);
        ASSERT_EQ(table.Insert(probe), 0);
        // The probe heads its chain, so the marker of its bucket comes right after it.
        for (ZTHashObj *obj = table.First(); obj; obj = table.Next()) {
            if (obj == probe) {
                // The extra step inside the loop is harmless because the break ends the walk right
                // after it.
                ZTHashObj *marker = table.Next();
                ASSERT_NE(marker, nullptr);
                EXPECT_EQ(AsItem(marker)->Key(), tc.bucket) << tc.key;
                break;
            }
        }
        // For key 100 a marker with the same key exists too, and the newer probe has to be the one
        // found.
        EXPECT_EQ(table.Find(tc.key), probe);
    }
}

TEST(ZTHashTable, DuplicateKeysUnlessUnique) {
    ItemGuard guard;
    ZTHashTable table;
    Item *first = new Item(7, 1);
    Item *second = new Item(7, 2);
    ASSERT_EQ(table.Insert(first), 0);
    ASSERT_EQ(table.Insert(new Item(108, 3)), 0); // same bucket, other key
    ASSERT_EQ(table.Insert(second), 0);
    EXPECT_EQ(table.Find(7), second);
    EXPECT_EQ(table.Find(8), nullptr);

    // Bucket 7 now holds second, 108, first, so the key walk must step over a node with a
    // different key to reach the older 7.
    EXPECT_EQ(table.FindFirst(7), second);
    EXPECT_EQ(table.FindNext(7), first);
    EXPECT_EQ(table.FindNext(7), nullptr);
    EXPECT_EQ(table.FindNext(7), nullptr);
    EXPECT_EQ(table.FindFirst(9), nullptr);

    // A stack object works here because a refused insert leaves ownership with the caller. Had the
    // table taken it, Clear would try to delete it.
    Item extra(7, 4);
    EXPECT_EQ(table.AddUnique(&extra), ZTErr::HSH_DUPKEY);
    // AddUnique refused the duplicate even before this; from here Insert does so too. The two
    // objects with key 7 that are already stored stay, as the count of 3 shows.
    table.SetUnique(1);
    EXPECT_EQ(table.Insert(&extra), ZTErr::HSH_DUPKEY);
    EXPECT_EQ(table.GetCount(), 3);
    Item *fresh = new Item(8, 5);
    EXPECT_EQ(table.Insert(fresh), 0);
    EXPECT_EQ(table.Find(8), fresh);
    table.Clear();
    EXPECT_EQ(table.IsUnique(), 1);
    EXPECT_EQ(Item::live, 1); // only the stack object
}

TEST(ZTHashTable, KeyWalkStaysInItsChainExceptForKeyZero) {
    ItemGuard guard;
    ZTHashTable table;
    InsertKeys(table, {0, 1, 5});
    // Key 1 is alone at the end of its chain: the walk ends and Next has nothing left.
    EXPECT_EQ(AsItem(table.FindFirst(1))->Key(), 1);
    EXPECT_EQ(table.Next(), nullptr);
    // Key 0 carries the cursor on into the later buckets.
    EXPECT_EQ(AsItem(table.FindFirst(0))->Key(), 0);
    EXPECT_EQ(AsItem(table.Next())->Key(), 1);
    EXPECT_EQ(AsItem(table.FindFirst(0))->Key(), 0);
    // The search for another key 0 uses up the rest of the walk: 1 and 5 were not returned yet,
    // but Next finds nothing afterwards.
    EXPECT_EQ(table.FindNext(0), nullptr);
    EXPECT_EQ(table.Next(), nullptr);
}

TEST(ZTHashTable, GrowsWhenHalfTheCountExceedsTheBuckets) {
    ItemGuard guard;
    ZTHashTable table;
    for (int32_t k = 0; k < 203; ++k)
        ASSERT_EQ(table.Insert(new Item(k)), 0);
    // The halving is an integer division: 203 / 2 = 101 does not exceed 101 buckets, but 204 / 2 =
    // 102 does. The new size is one and a half times the count, 204 * 3 / 2 = 306.
    EXPECT_EQ(table.GetBucketCount(), 101);
    ASSERT_EQ(table.Insert(new Item(203)), 0);
    EXPECT_EQ(table.GetBucketCount(), 306);
    for (int32_t k = 0; k < 204; ++k)
        ASSERT_NE(table.Find(k), nullptr) << k;

    ZTHashTable noGrowth;
    // AddUnique does not trigger growth, so 300 objects stay in 101 buckets where Insert would
    // have rehashed at the 204th.
    for (int32_t k = 0; k < 300; ++k)
        ASSERT_EQ(noGrowth.AddUnique(new Item(k)), 0);
    EXPECT_EQ(noGrowth.GetBucketCount(), 101);
}

TEST(ZTHashTable, FailedRehashIsIgnored) {
    ItemGuard guard;
    ZTHashTable table;
    for (int32_t k = 0; k < 203; ++k)
        ASSERT_EQ(table.Insert(new Item(k)), 0);
    {
        psys::ScopedAllocFailure fail(1); // the node, but not the new bucket array
        EXPECT_EQ(table.Insert(new Item(203)), 0);
    }
    // The object is stored and the insert reports success although the rehash failed. The next
    // insert tries to grow again, and 205 * 3 / 2 gives 307.
    EXPECT_EQ(table.GetBucketCount(), 101);
    EXPECT_EQ(table.GetCount(), 204);
    ASSERT_EQ(table.Insert(new Item(204)), 0);
    EXPECT_EQ(table.GetBucketCount(), 307);
}

TEST(ZTHashTable, FailedInsertLeavesTheObjectWithTheCaller) {
    ItemGuard guard;
    ZTHashTable table;
    Item obj(1);
    {
        psys::ScopedAllocFailure fail; // bucket array
        EXPECT_EQ(table.Insert(&obj), ZTErr::ALLOCERR);
    }
    // The bucket array is created by the first successful insert, so the next failure strikes the
    // node allocation instead.
    ASSERT_EQ(table.Insert(new Item(2)), 0);
    {
        psys::ScopedAllocFailure fail; // node
        EXPECT_EQ(table.Insert(&obj), ZTErr::ALLOCERR);
        EXPECT_EQ(table.AddUnique(&obj), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_EQ(table.Find(1), nullptr);
}

TEST(ZTHashTable, RemovingDuringIterationIsSafe) {
    ItemGuard guard;
    ZTHashTable table;
    std::vector<int32_t> keys;
    for (int32_t k = 0; k < 300; k += 3)
        keys.push_back(k);
    // The multiples of 3 below 300 have 100 different remainders modulo 101, so the second pass
    // makes chains of two. 200 / 2 = 100 does not exceed 101, and the table keeps its size.
    InsertKeys(table, keys);
    InsertKeys(table, keys); // every chain holds several nodes
    int visited = 0;
    for (ZTHashObj *obj = table.First(); obj; obj = table.Next()) {
        // The cursor already stands past the object just returned, so deleting that object does
        // not disturb Next. The pointer must not be used after this line.
        table.RemoveObject(obj);
        ++visited;
    }
    EXPECT_EQ(visited, 200);
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(Item::live, 0);
}

TEST(ZTHashTable, RemovingTheNodeUnderTheCursorMovesTheCursorOn) {
    ItemGuard guard;
    ZTHashTable table;
    // The order is 102, 1, 2, 3, because 102 and 1 share bucket 1 and the newer one leads. Once
    // First has returned 102, the cursor rests on 1, the node due next.
    InsertKeys(table, {1, 102, 2, 3});
    EXPECT_EQ(table.First()->Hash(), 102);
    table.Remove(1); // the cursor stood on it
    EXPECT_EQ(table.Next()->Hash(), 2);

    // The saved cursor moves on too, so restoring it never reaches a deleted node.
    EXPECT_EQ(table.First()->Hash(), 102);
    table.SaveCursor(); // on 2
    EXPECT_EQ(table.Next()->Hash(), 2);
    table.Remove(2);
    table.RestoreCursor();
    EXPECT_EQ(table.Next()->Hash(), 3);
    EXPECT_EQ(table.Next(), nullptr);
}

TEST(ZTHashTable, RemoveDetachAndRemoveObject) {
    ItemGuard guard;
    ZTHashTable table;
    InsertKeys(table, {4, 4, 105});
    // 105 falls into bucket 4 as well, so the chain carries the tags 2, 1, 0. Only the first
    // match, tag 1, goes.
    table.Remove(4); // the newest node with key 4
    EXPECT_EQ(IterTags(table), (std::vector<int32_t>{2, 0}));
    table.Remove(77);
    EXPECT_EQ(table.GetCount(), 2);

    ZTHashObj *kept = table.Find(105);
    EXPECT_EQ(table.Detach(kept), 1);
    EXPECT_EQ(table.Detach(kept), 0);
    EXPECT_EQ(Item::live, 2); // detached, not deleted
    // The test owns the detached object now. If this call deleted it anyway, the delete below
    // would be a second one.
    table.RemoveObject(kept); // not in the table: nothing
    EXPECT_EQ(Item::live, 2);
    delete kept;

    table.RemoveObject(table.Find(4));
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(Item::live, 0);
}

TEST(ZTHashTable, ClearDeletesAndMayChangeTheBucketCount) {
    ItemGuard guard;
    ZTHashTable table(7);
    InsertKeys(table, {1, 2, 3});
    // Zero keeps the bucket count, while a positive argument such as the 3 below replaces it.
    table.Clear(0);
    EXPECT_EQ(Item::live, 0);
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(table.First(), nullptr);
    EXPECT_EQ(table.GetBucketCount(), 7);
    InsertKeys(table, {8, 1});
    EXPECT_EQ(IterKeys(table), (std::vector<int32_t>{1, 8})); // one chain of 7 buckets
    table.Clear(3);
    EXPECT_EQ(table.GetBucketCount(), 3);
    InsertKeys(table, {4, 2});
    EXPECT_EQ(IterKeys(table), (std::vector<int32_t>{4, 2}));
}

TEST(ZTHashTable, RehashMovesChainsHeadFirstAndEndsAnIteration) {
    ItemGuard guard;
    ZTHashTable table;
    EXPECT_EQ(table.SetBucketCount(5), 0); // no bucket array yet: only the count
    EXPECT_EQ(table.GetBucketCount(), 5);
    InsertKeys(table, {1, 6, 11, 2});
    EXPECT_EQ(IterKeys(table), (std::vector<int32_t>{11, 6, 1, 2}));

    EXPECT_EQ(table.First()->Hash(), 11);
    EXPECT_EQ(table.SetBucketCount(5), 0); // same count: the iteration goes on
    EXPECT_EQ(table.Next()->Hash(), 6);
    EXPECT_EQ(table.SetBucketCount(1), 0);
    EXPECT_EQ(table.Next(), nullptr);
    // 11, 6, 1 and then 2 were moved one after another to the head of the one chain.
    EXPECT_EQ(IterKeys(table), (std::vector<int32_t>{2, 1, 6, 11}));

    // The failure lasts to the end of the test. A rehash that gets no memory must leave the old
    // buckets and the four objects in place.
    psys::ScopedAllocFailure fail;
    EXPECT_EQ(table.SetBucketCount(3), ZTErr::ALLOCERR);
    EXPECT_EQ(table.GetBucketCount(), 1);
    EXPECT_EQ(table.GetCount(), 4);
}

TEST(ZTHashTable, SixtyFourBitKeys) {
    ZTHashTable table;
    const int64_t high = int64_t(1) << 32;
    Item64 *low = new Item64(5, 1);
    Item64 *wide = new Item64(high + 5, 2);
    ASSERT_EQ(table.Insert64(low), 0);
    ASSERT_EQ(table.Insert64(wide), 0);
    EXPECT_EQ(table.Find64(5), low);
    EXPECT_EQ(table.Find64(high + 5), wide);
    EXPECT_EQ(table.Find64(high), nullptr);
    // Bucket by the unsigned 64-bit key: 2^32 + 5 lies in bucket 73, 5 in bucket 5.
    std::vector<int32_t> tags;
    for (ZTHashObj *obj = table.First(); obj; obj = table.Next())
        tags.push_back(static_cast<Item64 *>(obj)->Tag());
    EXPECT_EQ(tags, (std::vector<int32_t>{1, 2}));

    table.SetUnique(1);
    Item64 dup(high + 5);
    EXPECT_EQ(table.Insert64(&dup), ZTErr::HSH_DUPKEY);

    // Growth places the nodes by their 64-bit keys again.
    for (int64_t k = 1; k <= 300; ++k)
        ASSERT_EQ(table.Insert64(new Item64(k * high + 7)), 0);
    // The 300 new keys share the low word 7. A uniqueness check on the 32-bit hash would have
    // refused them, and placing them by it would have put them into one chain.
    EXPECT_GT(table.GetBucketCount(), 101);
    for (int64_t k = 1; k <= 300; ++k)
        ASSERT_NE(table.Find64(k * high + 7), nullptr) << k;
    EXPECT_EQ(table.Find64(-1), nullptr);
    ASSERT_EQ(table.SetBucketCount(11), 0);
    EXPECT_NE(table.Find64(300 * high + 7), nullptr);
    // Detach hands the object back, so the test has to delete it; the others go with the table.
    EXPECT_EQ(table.Detach(wide), 1);
    delete wide;
}

TEST(ZTHashTable, SelectIntoKeepsTheCursorAndCanSort) {
    ItemGuard guard;
    ZTHashTable table;
    InsertKeys(table, {30, 10, 111, 20, 5});
    // Key 40 meets the limit of 10, yet this entry appears in none of the results below: a
    // matching key alone does not get an entry selected.
    _CDSKeyInfo *notAnObject = new _CDSKeyInfo(40);
    ASSERT_EQ(table.Insert(notAnObject), 0);
    ByKey atLeast10(10);

    // First returns 5 and leaves the cursor on 111. The selection visits the whole table and then
    // has to put the cursor back there.
    EXPECT_EQ(table.First()->Hash(), 5);
    ZTPtrArr found;
    EXPECT_EQ(table.SelectInto(atLeast10, found, 0), 0);
    EXPECT_EQ(arrays_test::KeysOf(found), (std::vector<int32_t>{111, 10, 20, 30}));
    EXPECT_EQ(table.Next()->Hash(), 111); // the walk before the selection goes on

    ZTPtrArr sorted;
    EXPECT_EQ(table.SelectInto(atLeast10, sorted, 1), 0);
    EXPECT_EQ(arrays_test::KeysOf(sorted), (std::vector<int32_t>{10, 20, 30, 111}));
    // Sorting orders the output once. The array is not switched to sorted mode and receives no
    // comparator.
    EXPECT_FALSE(sorted.IsSorted());
    EXPECT_EQ(sorted.GetComparator(), nullptr);

    // With capacity 1 and one entry present, the first selected object forces the array to grow,
    // which then fails.
    ZTPtrArr full(1);
    int marker = 0;
    full.Add(&marker);
    psys::ScopedAllocFailure fail;
    EXPECT_EQ(table.SelectInto(atLeast10, full, 0), ZTErr::ALLOCERR);
}

TEST(ZTHashTable, SelectKeysReplacesTheKeys) {
    ItemGuard guard;
    ZTHashTable table;
    InsertKeys(table, {30, 10, 111, 20, 5});
    ByKey atLeast10(10);
    ZTKeyArr keys;
    // This key must be gone afterwards, since the output is replaced and not appended to.
    keys.Add(999);
    EXPECT_EQ(table.SelectKeys(atLeast10, keys, 0), 0);
    std::vector<int32_t> got;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        got.push_back(keys.GetAt(i));
    EXPECT_EQ(got, (std::vector<int32_t>{111, 10, 20, 30}));

    EXPECT_EQ(table.SelectKeys(atLeast10, keys, 1), 0);
    got.clear();
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        got.push_back(keys.GetAt(i));
    EXPECT_EQ(got, (std::vector<int32_t>{10, 20, 30, 111}));
}

TEST(_HashedHash, OwnsTheObjectsOfItsInnerTable) {
    ItemGuard guard;
    ZTHashTable outer;
    _HashedHash *group = new _HashedHash(-3);
    EXPECT_EQ(group->Hash(), -3);
    // The 32-bit key is widened with its sign, so -3 stays -3.
    EXPECT_EQ(group->Hash64(), int64_t(-3));
    EXPECT_EQ(group->GetTable().GetBucketCount(), 101);
    ASSERT_EQ(outer.Insert(group), 0);
    ASSERT_EQ(group->GetTable().Insert(new Item(1)), 0);
    ASSERT_EQ(group->GetTable().Insert(new Item(2)), 0);
    EXPECT_EQ(outer.Find(-3), group);
    EXPECT_EQ(Item::live, 2);
    // Deleting the group destroys its inner table, which deletes both items in turn.
    outer.Remove(-3);
    EXPECT_EQ(Item::live, 0);
}

} // namespace zt_hash_table_test

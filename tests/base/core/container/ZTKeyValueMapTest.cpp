/*
 * Tests a map from 32-bit keys to 32-bit values that is held as two parallel arrays, with the keys
 * in ascending order and each value at the index of its key. Set, Remove and Assign have to change
 * both arrays together, since Lookup finds a position among the keys and reads the value there.
 * ExpectConsistent checks that link after edits, and forced allocation failures check that neither
 * array gets ahead of the other.
 */
#include "base/core/container/ZTKeyValueMap.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zt_key_value_map_test {

std::vector<int32_t> Keys(const ZTKeyArr &arr) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < arr.GetCount(); ++i)
        out.push_back(arr.GetAt(i));
    return out;
}

// Every key must find the value stored at its own index.
void ExpectConsistent(const ZTKeyValueMap &map) {
    // Must hold before the loop, which uses one index for both arrays.
    ASSERT_EQ(map.GetKeys().GetCount(), map.GetValueArr().GetCount());
    for (int32_t i = 0; i < map.GetCount(); ++i) {
        int32_t value = 0;
        ASSERT_EQ(map.Lookup(map.GetKeys().GetAt(i), value), 1);
        EXPECT_EQ(value, map.GetValueArr().GetAt(i));
    }
}

ZTKeyValueMap *Fill(ZTKeyValueMap &map, const std::vector<std::pair<int32_t, int32_t>> &entries) {
    for (auto [key, value] : entries)
        EXPECT_EQ(map.Set(key, value), 0);
    return &map;
}

TEST(ZTKeyValueMapTest, SetKeepsKeysSortedWithTheirValues) {
    ZTKeyValueMap map;
    Fill(map, {{5, 50}, {1, 10}, {3, 30}});
    EXPECT_EQ(Keys(map.GetKeys()), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(Keys(map.GetValueArr()), (std::vector<int32_t>{10, 30, 50}));
    int32_t value = -1;
    EXPECT_EQ(map.Lookup(3, value), 1);
    EXPECT_EQ(value, 30);
    // Reset so that a write by the failing lookup would show.
    value = -1;
    EXPECT_EQ(map.Lookup(4, value), 0);
    EXPECT_EQ(value, -1) << "a missing key leaves the output alone";

    EXPECT_EQ(map.Set(3, 33), 0);
    EXPECT_EQ(map.GetCount(), 3) << "an existing key is replaced, not added";
    EXPECT_EQ(map.Lookup(3, value), 1);
    EXPECT_EQ(value, 33);
    ExpectConsistent(map);
}

TEST(ZTKeyValueMapTest, ExtremeKeysOrderCorrectly) {
    ZTKeyValueMap map;
    // The keys are ordered as signed numbers, with INT32_MIN first.
    Fill(map, {{INT32_MAX, 1}, {INT32_MIN, 2}, {0, 3}, {-1, 4}});
    EXPECT_EQ(Keys(map.GetKeys()), (std::vector<int32_t>{INT32_MIN, -1, 0, INT32_MAX}));
    ExpectConsistent(map);
}

TEST(ZTKeyValueMapTest, ValuesAndKeysOfValue) {
    ZTKeyValueMap map;
    Fill(map, {{30, 9}, {10, 7}, {20, 7}});
    ZTKeyArr out;
    // Leftover content that GetValues has to clear before it writes.
    out.Add(99);
    EXPECT_EQ(map.GetValues(out), 0);
    EXPECT_EQ(Keys(out), (std::vector<int32_t>{7, 9})) << "each value once, in key order";
    // The value 7 belongs to the keys 10 and 20, added in the opposite order; the result follows
    // key order. A value that no key has gives an empty list.
    EXPECT_EQ(map.GetKeysOfValue(7, out), 0);
    EXPECT_EQ(Keys(out), (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(map.GetKeysOfValue(8, out), 0);
    EXPECT_EQ(out.GetCount(), 0);
}

TEST(ZTKeyValueMapTest, AssignCopiesAndSelfAssignKeeps) {
    ZTKeyValueMap source;
    Fill(source, {{3, 7}, {1, 7}, {2, 9}});
    ZTKeyValueMap copy;
    Fill(copy, {{100, 1}});
    EXPECT_EQ(copy.Assign(source), 0);
    EXPECT_EQ(Keys(copy.GetKeys()), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Keys(copy.GetValueArr()), (std::vector<int32_t>{7, 9, 7}));
    // The copy stays sorted: a new key still lands in order.
    EXPECT_EQ(copy.Set(0, 5), 0);
    EXPECT_EQ(Keys(copy.GetKeys()), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(source.GetCount(), 3) << "the source is independent";

    // Assigning a map to itself must not clear it before reading.
    EXPECT_EQ(copy.Assign(copy), 0);
    EXPECT_EQ(copy.GetCount(), 4);
    ExpectConsistent(copy);
}

TEST(ZTKeyValueMapTest, RemoveAndRemoveValue) {
    ZTKeyValueMap map;
    Fill(map, {{1, 7}, {2, 7}, {3, 9}, {4, 7}});
    map.Remove(2);
    // Removing an absent key changes nothing.
    map.Remove(42);
    EXPECT_EQ(Keys(map.GetKeys()), (std::vector<int32_t>{1, 3, 4}));
    // Removes the remaining keys with this value, 1 and 4, from both arrays.
    map.RemoveValue(7);
    EXPECT_EQ(Keys(map.GetKeys()), (std::vector<int32_t>{3}));
    EXPECT_EQ(Keys(map.GetValueArr()), (std::vector<int32_t>{9}));
}

TEST(ZTKeyValueMapTest, FailedInsertLeavesKeysAndValuesInStep) {
    ZTKeyValueMap map;
    // The key array's first block succeeds, the value array's fails.
    {
        psys::ScopedAllocFailure failAfter(1);
        EXPECT_EQ(map.Set(5, 50), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_EQ(map.GetValueArr().GetCount(), 0);
    int32_t value = -1;
    EXPECT_EQ(map.Lookup(5, value), 0);
    // The map keeps working afterwards.
    Fill(map, {{5, 50}, {4, 40}});
    ExpectConsistent(map);

    ZTKeyValueMap target;
    {
        // One allocation passes and the next fails, as above. The target must end up empty in both
        // arrays, not with keys that lack values.
        psys::ScopedAllocFailure failAfter(1);
        EXPECT_EQ(target.Assign(map), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(target.GetCount(), 0);
    EXPECT_EQ(target.GetValueArr().GetCount(), 0);
}

} // namespace zt_key_value_map_test

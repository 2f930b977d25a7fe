/*
 * Tests a map from 64-bit keys to 64-bit values: Set adds or overwrites, and Lookup reports
 * success through its result and the value through a reference. The second test checks that a
 * failed allocation leaves the earlier pairs intact and correctly matched.
 */
#include "base/core/container/ZTKey64ValueMap.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

namespace zt_key64_value_map_test {

TEST(ZTKey64ValueMap, SetAddsOrReplacesAndLookupFindsByKey) {
    ZTKey64ValueMap map;
    const int64_t big = int64_t(1) << 40;
    ASSERT_EQ(map.Set(big, 1), 0);
    ASSERT_EQ(map.Set(-big, 2), 0);
    ASSERT_EQ(map.Set(7, big + 3), 0);
    ASSERT_EQ(map.Set(big, 4), 0); // replaces
    EXPECT_EQ(map.GetCount(), 3);

    int64_t value = -1;
    EXPECT_EQ(map.Lookup(big, value), 1);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(map.Lookup(-big, value), 1);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(map.Lookup(7, value), 1);
    EXPECT_EQ(value, big + 3);

    // A miss returns 0 and must leave the caller's variable as it was.
    value = 55;
    EXPECT_EQ(map.Lookup(8, value), 0);
    EXPECT_EQ(value, 55);
    // Keys that agree in their low 32 bits stay apart.
    EXPECT_EQ(map.Lookup(big + 7, value), 0);
}

TEST(ZTKey64ValueMap, FailedGrowthKeepsKeysAndValuesInStep) {
    ZTKey64ValueMap map;
    int32_t rc = 0;
    int64_t k = 0;
    {
        // One allocation succeeds and later ones fail, so some Set in the loop runs out of memory.
        psys::ScopedAllocFailure failure(1);
        for (k = 0; k < 100 && rc == 0; ++k)
            rc = map.Set(100 - k, k);
    }
    EXPECT_EQ(rc, ZTErr::ALLOCERR);
    // The loop increments k once more after the failing Set, so the failed index is k - 1. If the
    // third Set fails, k is 3: indexes 0 and 1 must be found, and key 98 must be missing.
    for (int64_t i = 0; i < k - 1; ++i) {
        int64_t value = -1;
        ASSERT_EQ(map.Lookup(100 - i, value), 1);
        EXPECT_EQ(value, i);
    }
    int64_t value = -1;
    EXPECT_EQ(map.Lookup(100 - (k - 1), value), 0);
}

} // namespace zt_key64_value_map_test

/*
 * Tests a matcher that collects scored pairs of keys and reduces them to pairs that share no key.
 * Candidates go in through Add, Resolve makes the selection once, and the getters then read what
 * was kept.
 */
#include "base/core/container/ZTKeyMatcher.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace zt_key_matcher_test {

// A set ignores order and merges equal pairs, so order and count need checks of their own.
std::set<std::pair<int32_t, int32_t>> Pairs(const ZTKeyMatcher &m) {
    std::set<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < m.GetCount(); ++i)
        out.insert({m.GetKeyA(i), m.GetKeyB(i)});
    return out;
}

TEST(ZTKeyMatcher, BestScoresArePairedFirstAndEachKeyUsedOnce) {
    ZTKeyMatcher m;
    // Added out of score order. Resolve takes 0.9 for (1, 10), drops 0.8 and 0.7 because key 1 or
    // key 10 is used, and keeps 0.6.
    ASSERT_EQ(m.Add(2, 11, 0.6), 0);
    ASSERT_EQ(m.Add(1, 11, 0.8), 0);
    ASSERT_EQ(m.Add(2, 10, 0.7), 0);
    ASSERT_EQ(m.Add(1, 10, 0.9), 0);
    EXPECT_EQ(m.Resolve(), 0);
    EXPECT_TRUE(m.IsResolved());
    const std::set<std::pair<int32_t, int32_t>> expected{{1, 10}, {2, 11}};
    EXPECT_EQ(Pairs(m), expected);
    // Kept candidates are in score order, highest first.
    ASSERT_EQ(m.GetCount(), 2);
    EXPECT_EQ(m.GetKeyA(0), 1);
    EXPECT_DOUBLE_EQ(m.GetScore(0), 0.9);
}

TEST(ZTKeyMatcher, GreedyOrderCanLeaveKeysUnpaired) {
    // (1,10) wins, which blocks both other candidates even though 2 and 11 could pair.
    ZTKeyMatcher m;
    ASSERT_EQ(m.Add(1, 10, 5.0), 0);
    // Pairing (1, 11) and (2, 10) would total 8.0 with (3, 12); the greedy choice totals 6.0.
    ASSERT_EQ(m.Add(1, 11, 4.0), 0);
    ASSERT_EQ(m.Add(2, 10, 3.0), 0);
    ASSERT_EQ(m.Add(3, 12, 1.0), 0);
    EXPECT_EQ(m.Resolve(), 0);
    const std::set<std::pair<int32_t, int32_t>> expected{{1, 10}, {3, 12}};
    EXPECT_EQ(Pairs(m), expected);
}

TEST(ZTKeyMatcher, FewCandidatesOrAResolvedMatcherStayAsTheyAre) {
    ZTKeyMatcher empty;
    EXPECT_EQ(empty.Resolve(), 0);
    EXPECT_EQ(empty.GetCount(), 0);

    ZTKeyMatcher one;
    ASSERT_EQ(one.Add(4, 40, 0.1), 0);
    EXPECT_EQ(one.Resolve(), 0);
    ASSERT_EQ(one.GetCount(), 1);
    EXPECT_EQ(one.GetKeyA(0), 4);
    EXPECT_EQ(one.GetKeyB(0), 40);

    // Candidates added after resolving are not resolved again.
    ASSERT_EQ(one.Add(4, 41, 0.5), 0);
    EXPECT_EQ(one.Resolve(), 0);
    EXPECT_EQ(one.GetCount(), 2);
}

TEST(ZTKeyMatcher, AddReportsExhaustedMemory) {
    ZTKeyMatcher m;
    {
        psys::ScopedAllocFailure failure(0);
        EXPECT_EQ(m.Add(1, 2, 1.0), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(m.GetCount(), 0);
    ASSERT_EQ(m.Add(1, 2, 1.0), 0);
    {
        // The second candidate needs memory too, and its failure must leave the first one stored.
        psys::ScopedAllocFailure failure(0);
        EXPECT_EQ(m.Add(3, 4, 1.0), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(m.GetCount(), 1);
}

} // namespace zt_key_matcher_test

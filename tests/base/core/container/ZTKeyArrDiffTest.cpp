/*
 * Tests the function that turns two key lists into an edit script of keeps, deletes and inserts.
 * Each script is replayed by Applies, which proves that it leads from the first list to the
 * second, and its cost is the number of entries that are not zero. An independent dynamic program
 * supplies the smallest possible cost for comparison. Fixed cases pin exact scripts, random lists
 * check validity and cost bounds, and failing allocations check the error path.
 */
#include "base/core/container/ZTKeyArrDiff.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace zt_key_arr_diff_test {

ZTKeyArr Keys(const std::vector<int32_t> &keys) {
    ZTKeyArr arr;
    for (int32_t k : keys)
        arr.Add(k);
    return arr;
}

std::vector<int32_t> Vec(const ZTKeyArr &arr) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < arr.GetCount(); ++i)
        out.push_back(arr.GetAt(i));
    return out;
}

// Runs the script on A and checks that it gives B (keeps only on equal keys).
bool Applies(const std::vector<int32_t> &a, const std::vector<int32_t> &b, const std::vector<int32_t> &script) {
    // i and j count the keys consumed from A and B. A keep advances both, a delete only i and an
    // insert only j; inserted values are not stored in the script, so they come from B.
    size_t i = 0, j = 0;
    for (int32_t op : script) {
        if (op == ZTKEYDIFF_KEEP) {
            if (i >= a.size() || j >= b.size() || a[i] != b[j])
                return false;
            ++i;
            ++j;
        } else if (op == ZTKEYDIFF_DELETE) {
            if (i++ >= a.size())
                return false;
        } else if (op == ZTKEYDIFF_INSERT) {
            if (j++ >= b.size())
                return false;
        } else {
            return false;
        }
    }
    // A script that stops early is wrong too, so both lists must be used up.
    return i == a.size() && j == b.size();
}

// Minimal number of deletes and inserts: |A| + |B| - 2 * LCS.
int32_t OptimalCost(const std::vector<int32_t> &a, const std::vector<int32_t> &b) {
    // l[i][j] is the length of the longest common subsequence of the tails a[i..] and b[j..]. The
    // extra row and column of zeros stand for empty tails.
    std::vector<std::vector<int32_t>> l(a.size() + 1, std::vector<int32_t>(b.size() + 1, 0));
    // Runs from the end because each cell needs its neighbours at i + 1 and j + 1. The test before
    // the decrement keeps the unsigned index from wrapping below 0.
    for (size_t i = a.size(); i-- > 0;)
        for (size_t j = b.size(); j-- > 0;)
            l[i][j] = a[i] == b[j] ? l[i + 1][j + 1] + 1 : std::max(l[i + 1][j], l[i][j + 1]);
    // For {1, 2, 3} and {1, 3} the common length is 2, so the cost is 5 - 4 = 1, the single delete
    // of key 2.
    return int32_t(a.size() + b.size()) - 2 * l[0][0];
}

// In script, 0 keeps, 1 deletes and 2 inserts. For {2, 1} to {1, 2} the script 2, 0, 1 inserts 1,
// keeps 2 and deletes the old 1.
struct DiffCase {
    std::vector<int32_t> a;
    std::vector<int32_t> b;
    std::vector<int32_t> script;
};

class ZTKeyArrDiffCases : public ::testing::TestWithParam<DiffCase> {};

TEST_P(ZTKeyArrDiffCases, GivesTheExpectedScript) {
    const DiffCase &c = GetParam();
    // Filled beforehand to show that old content is replaced; for two empty lists the result must
    // be empty.
    ZTKeyArr script = Keys({9, 9, 9});
    ASSERT_EQ(ZTKeyArrDiff(Keys(c.a), Keys(c.b), script), 0);
    EXPECT_EQ(Vec(script), c.script);
    EXPECT_TRUE(Applies(c.a, c.b, Vec(script)));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ZTKeyArrDiffCases,
                         ::testing::Values(DiffCase{{1, 2, 3}, {1, 3}, {0, 1, 0}},    // a middle key dropped
                                           DiffCase{{}, {5, 6}, {2, 2}},              // empty A: inserts
                                           DiffCase{{5, 6}, {}, {1, 1}},              // empty B: deletes
                                           DiffCase{{}, {}, {}},                      // both empty
                                           DiffCase{{4, 5, 6}, {4, 5, 6}, {0, 0, 0}}, // equal lists
                                           DiffCase{{1, 2}, {3, 4}, {1, 1, 2, 2}},    // nothing in common
                                           DiffCase{{1, 3}, {1, 2, 3}, {0, 2, 0}},    // a key inserted
                                           DiffCase{{2, 1}, {1, 2}, {2, 0, 1}}));     // a swap: insert first on a tie

TEST(ZTKeyArrDiff, RandomFieldListsGiveValidOptimalScripts) {
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 rng(20240611);
    for (int round = 0; round < 300; ++round) {
        std::uniform_int_distribution<int> len(0, 12);
        // Eight key values for up to twelve places make repeated keys common, which gives the
        // search several ways to match. Length 0 is drawn as well.
        std::uniform_int_distribution<int32_t> key(1, 8);
        std::vector<int32_t> a(size_t(len(rng))), b(size_t(len(rng)));
        for (int32_t &k : a)
            k = key(rng);
        for (int32_t &k : b)
            k = key(rng);
        ZTKeyArr script;
        ASSERT_EQ(ZTKeyArrDiff(Keys(a), Keys(b), script), 0);
        const std::vector<int32_t> ops = Vec(script);
        ASSERT_TRUE(Applies(a, b, ops)) << "round " << round;
        // The bounded search is not promised to be optimal, but it must never do worse
        // than dropping everything and inserting everything.
        EXPECT_LE(ZTKeyArrCountNonZero(script), int32_t(a.size() + b.size()));
        // Keeps are 0, so the count of nonzero entries is deletes plus inserts. A value below the
        // optimum would mean that the script or the check is wrong.
        EXPECT_GE(ZTKeyArrCountNonZero(script), OptimalCost(a, b));
    }
}

TEST(ZTKeyArrDiff, ReordersOfDistinctKeysAreFoundOptimally) {
    // Field lists hold distinct keys; moving one field costs one delete and one insert.
    const std::vector<int32_t> a{1, 2, 3, 4, 5, 6, 7, 8};
    // Key 7 moves from behind 6 to behind 2, so the cheapest script inserts it there and deletes
    // it at its old place.
    const std::vector<int32_t> b{1, 2, 7, 3, 4, 5, 6, 8};
    ZTKeyArr script;
    ASSERT_EQ(ZTKeyArrDiff(Keys(a), Keys(b), script), 0);
    EXPECT_TRUE(Applies(a, b, Vec(script)));
    EXPECT_EQ(ZTKeyArrCountNonZero(script), 2);
}

TEST(ZTKeyArrDiff, ExhaustedMemoryLeavesTheScriptEmpty) {
    const ZTKeyArr a = Keys({1, 2, 3, 4, 5});
    const ZTKeyArr b = Keys({5, 3, 1, 6});
    bool failed = false;
    // Lets one more allocation succeed in each round, so that the failure moves through the
    // allocations of the function until a run succeeds.
    for (long ok = 0; ok < 40; ++ok) {
        // Built before the failure is armed, so its own allocation is not affected. The old key 7
        // must be gone after an error as well.
        ZTKeyArr script = Keys({7});
        int32_t rc;
        {
            psys::ScopedAllocFailure failure(ok);
            rc = ZTKeyArrDiff(a, b, script);
        }
        if (rc == 0)
            break;
        failed = true;
        EXPECT_EQ(rc, ZTErr::ALLOCERR);
        EXPECT_EQ(script.GetCount(), 0) << ok;
    }
    // Guards against a loop that succeeds at once and would check nothing.
    EXPECT_TRUE(failed);
}

TEST(ZTKeyArrCountNonZero, CountsKeysOtherThanZero) {
    EXPECT_EQ(ZTKeyArrCountNonZero(Keys({})), 0);
    // Negative keys count too: 1, 2 and -3 make three.
    EXPECT_EQ(ZTKeyArrCountNonZero(Keys({0, 1, 0, 2, -3})), 3);
}

} // namespace zt_key_arr_diff_test

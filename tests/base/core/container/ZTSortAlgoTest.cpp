#include "base/core/container/ZTSortAlgo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zt_sort_algo_test {

struct SearchCase {
    std::vector<int32_t> keys;
    int32_t probe;
    bool found;
    int32_t pos;
};

TEST(ZTSortAlgo, SearchFindsOrGivesTheInsertPosition) {
    const SearchCase cases[] = {
        {{}, 5, false, 0},
        {{1, 3, 5, 7}, 5, true, 2},
        {{1, 3, 5, 7}, 0, false, 0},
        {{1, 3, 5, 7}, 4, false, 2},
        {{1, 3, 5, 7}, 8, false, 4},
        {{2, 5, 9}, 5, true, 1},
        {{7}, 7, true, 0},
        {{7}, 9, false, 1},
        // Runs of equal keys: the probe stops at the first equal key it meets, not at
        // either end of the run.
        {{3, 3, 3, 3, 3}, 3, true, 2},
        {{1, 3, 3, 3, 9}, 3, true, 2},
        {{1, 1, 3, 3}, 1, true, 1},
        {{INT32_MIN, -1, 0, INT32_MAX}, INT32_MAX, true, 3},
    };
    for (const SearchCase &c : cases) {
        int calls = 0;
        int32_t pos = -9;
        bool found = ZTSortAlgo::Search(
            int32_t(c.keys.size()),
            [&](int32_t mid) {
                ++calls;
                EXPECT_TRUE(mid >= 0 && mid < int32_t(c.keys.size())) << mid;
                return ZTSortAlgo::CompareValues(c.keys[mid], c.probe);
            },
            &pos);
        EXPECT_EQ(found, c.found) << "probe " << c.probe;
        EXPECT_EQ(pos, c.pos) << "probe " << c.probe;
        EXPECT_EQ(calls == 0, c.keys.empty());
    }
}

TEST(ZTSortAlgo, SearchPositionKeepsEveryArrayInOrder) {
    // Every probe of every sorted array over a small range: the position found keeps the
    // order when the probe is inserted there, and "found" means an equal key sits there.
    for (int32_t n = 0; n <= 9; ++n) {
        for (int32_t seed = 0; seed < 40; ++seed) {
            std::vector<int32_t> keys;
            for (int32_t i = 0; i < n; ++i)
                keys.push_back((seed * 7 + i * (seed % 5 + 1)) % 6);
            std::sort(keys.begin(), keys.end());
            for (int32_t probe = -1; probe <= 6; ++probe) {
                int32_t pos = -1;
                bool found = ZTSortAlgo::Search(
                    n, [&](int32_t mid) { return ZTSortAlgo::CompareValues(keys[mid], probe); }, &pos);
                ASSERT_TRUE(pos >= 0 && pos <= n);
                EXPECT_EQ(found, std::binary_search(keys.begin(), keys.end(), probe));
                if (found) {
                    EXPECT_EQ(keys[pos], probe);
                } else {
                    EXPECT_TRUE(pos == 0 || keys[pos - 1] < probe);
                    EXPECT_TRUE(pos == n || keys[pos] > probe);
                }
            }
        }
    }
}

TEST(ZTSortAlgo, HeapSortOrdersEveryInputInPlace) {
    // All inputs of up to seven keys drawn from {0, 1, 2}, with duplicates everywhere.
    for (int32_t n = 0; n <= 7; ++n) {
        int32_t total = 1;
        for (int32_t i = 0; i < n; ++i)
            total *= 3;
        for (int32_t code = 0; code < total; ++code) {
            std::vector<int32_t> keys;
            for (int32_t i = 0, c = code; i < n; ++i, c /= 3)
                keys.push_back(c % 3);
            std::vector<int32_t> sorted = keys;
            ZTSortAlgo::HeapSort(
                n,
                [&](int32_t x, int32_t y) {
                    EXPECT_TRUE(x >= 0 && x < n && y >= 0 && y < n);
                    return ZTSortAlgo::CompareValues(sorted[x], sorted[y]);
                },
                [&](int32_t x, int32_t y) { std::swap(sorted[x], sorted[y]); });
            std::vector<int32_t> expected = keys;
            std::sort(expected.begin(), expected.end());
            ASSERT_EQ(sorted, expected) << "input code " << code << " of length " << n;
        }
    }
}

TEST(ZTSortAlgo, HeapSortPlacesEqualKeysByItsSiftOrder) {
    // Equal keys carry tags; where they land is part of what stored orders depend on.
    std::vector<int32_t> keys{2, 1, 2, 1, 2, 1};
    std::vector<int32_t> tags{0, 1, 2, 3, 4, 5};
    ZTSortAlgo::HeapSort(
        int32_t(keys.size()), [&](int32_t x, int32_t y) { return ZTSortAlgo::CompareValues(keys[x], keys[y]); },
        [&](int32_t x, int32_t y) {
            std::swap(keys[x], keys[y]);
            std::swap(tags[x], tags[y]);
        });
    EXPECT_EQ(keys, (std::vector<int32_t>{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(tags, (std::vector<int32_t>{5, 1, 3, 2, 4, 0}));
}

} // namespace zt_sort_algo_test

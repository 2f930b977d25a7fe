/*
 * Checks how a level, an index and a flag are packed into one integer, and the order in which such
 * ids compare.
 */
#include "tables/matrix/LineId.h"

#include <gtest/gtest.h>

namespace LineIdTest {

TEST(LineId, EncodesLevelIndexAndFlag) {
    const int32_t id = MakeLineId(2, 5, 1);
    EXPECT_EQ(id, (1 << 24) + (2 << 16) + 5);
    EXPECT_EQ(LineIdLevel(id), 2);
    EXPECT_EQ(LineIdIndex(id), 5);
    EXPECT_EQ(LineIdFlag(id), 1);
    // The group is the id without its low 16 bits: 0x01020005 gives 0x01020000.
    EXPECT_EQ(LineIdGroup(id), id & ~0xFFFF);
    // Level and index are masked to their bits.
    EXPECT_EQ(MakeLineId(0x1FF, 0x12345, 0), (0xFF << 16) + 0x2345);
    EXPECT_EQ(LineIdLevel(kNoLineId), 0);
    EXPECT_EQ(LineIdGroup(kNoLineId), kNoLineId);
}

TEST(LineId, OrdersAsTheFormatLooksThemUp) {
    auto id = [](int32_t level, int32_t index, int32_t flag) { return MakeLineId(level, index, flag); };
    // No id comes first, then level 0, then deeper levels before shallower ones. Within a level
    // flag 0 precedes flag 1 and the higher index precedes the lower.
    struct Case {
        int32_t first, second;
    } cases[] = {
        {kNoLineId, id(0, 0, 0)},   {id(0, 3, 0), id(1, 0, 0)}, {id(2, 0, 0), id(1, 0, 0)},
        {id(1, 0, 0), id(1, 0, 1)}, {id(1, 5, 0), id(1, 2, 0)},
    };
    for (const Case &c : cases) {
        EXPECT_LT(CompareLineIds(c.first, c.second), 0) << c.first << " " << c.second;
        EXPECT_GT(CompareLineIds(c.second, c.first), 0) << c.first << " " << c.second;
    }
    EXPECT_EQ(CompareLineIds(id(1, 2, 1), id(1, 2, 1)), 0);
    EXPECT_EQ(CompareLineIds(kNoLineId, kNoLineId), 0);
}

} // namespace LineIdTest

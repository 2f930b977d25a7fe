#include "ix/objects/IxTextRange.h"

#include <gtest/gtest.h>

namespace ix_text_range_test {

TEST(IxTextRangeTest, MergeWidensTheAccumulatedRangeByEachPendingOne) {
    IxTextRange range;
    EXPECT_EQ(range.HasRange(), 0);
    EXPECT_EQ(range.GetFirst(), 0);
    EXPECT_EQ(range.GetLast(), 0);
    range.SetPending(10, 20);
    EXPECT_EQ(range.HasRange(), 1);
    range.Merge();
    range.SetPending(5, 12);
    range.Merge();
    EXPECT_EQ(range.GetFirst(), 5);
    EXPECT_EQ(range.GetLast(), 20);
    // A pending range not merged yet still counts.
    range.SetPending(30, 31);
    EXPECT_EQ(range.GetLast(), 31);
    range.Reset();
    EXPECT_EQ(range.HasRange(), 0);
    EXPECT_EQ(range.GetFirst(), 0);
}

} // namespace ix_text_range_test

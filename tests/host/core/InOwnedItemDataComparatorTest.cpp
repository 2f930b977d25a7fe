// The order in which the story reader meets the owned items of a text chunk.
#include <gtest/gtest.h>

#include <vector>

#include "host/core/InOwnedItemDataArr.h"
#include "host/core/InOwnedItemDataComparator.h"
#include "base/core/container/ZTItemArg.h"

namespace in_owned_item_data_comparator_test {

TEST(InOwnedItemDataComparatorTest, ItemsGoByPositionThenCharactersThenMarksFirst) {
    constexpr int32_t kMark = 0xAD1A3, kLastMark = 0xAD1A9, kNotAMark = 0xAD1AA, kFrame = 0x262;
    // (position, uid, class, characters), in the order they must come.
    const std::vector<InOwnedItemData> ordered = {
        {2, 1, kMark, 0},     {2, 2, kFrame, 0}, {2, 3, kFrame, 1}, {5, 4, kLastMark, 1},
        {5, 5, kNotAMark, 1}, {5, 6, kFrame, 3}, {9, 7, kFrame, 0},
    };
    InOwnedItemDataArr items;
    for (size_t i = ordered.size(); i-- > 0;)
        ASSERT_EQ(items.Add(ordered[i]), 0);
    InOwnedItemDataComparator order;
    ASSERT_EQ(items.Sort(&order), 0);
    ASSERT_EQ(items.GetCount(), static_cast<int32_t>(ordered.size()));
    for (int32_t i = 0; i < items.GetCount(); ++i)
        EXPECT_EQ(items.GetAt(i).uid, ordered[size_t(i)].uid) << i;

    // Two marks, or two other items, at one place with one count are equal.
    const InOwnedItemData a{4, 1, kMark, 0}, b{4, 2, kLastMark, 0}, c{4, 3, kFrame, 1}, d{4, 4, 0x24F, 1};
    EXPECT_EQ(order.Compare(ZTItemArg(&a), ZTItemArg(&b)), 0);
    EXPECT_EQ(order.Compare(ZTItemArg(&c), ZTItemArg(&d)), 0);
    EXPECT_LT(order.Compare(ZTItemArg(&a), ZTItemArg(&c)), 0);
    EXPECT_GT(order.Compare(ZTItemArg(&c), ZTItemArg(&a)), 0);
}

} // namespace in_owned_item_data_comparator_test

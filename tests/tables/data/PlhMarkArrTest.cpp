/*
 * Checks that an array of marks keeps adding order, duplicates and member values when filled and
 * copied, and that a block of items allocated through it starts out as default marks.
 */
#include "tables/data/PlhMarkArr.h"

#include <gtest/gtest.h>

namespace PlhMarkArrTest {

PlhMark Price(int32_t article, int32_t price) {
    PlhMark mark('4', 'p');
    mark.artkeyi = article;
    mark.prsnums = price;
    mark.tblpar = ZTWString(u"par");
    return mark;
}

TEST(PlhMarkArr, KeepsTheOrderOfAddingAndEveryMemberOfTheMarks) {
    PlhMarkArr marks;
    ASSERT_EQ(0, marks.Add(Price(3, 2)));
    ASSERT_EQ(0, marks.Add(Price(1, 1)));
    // Equal to the first mark on purpose: an array that merged duplicates would end with a count
    // of 2.
    ASSERT_EQ(0, marks.Add(Price(3, 2)));
    ASSERT_EQ(3, marks.GetCount());
    EXPECT_EQ(3, marks[0].artkeyi);
    EXPECT_EQ(1, marks[1].artkeyi);
    EXPECT_EQ(marks[0], marks[2]);

    // A copy of the array copies every member, in order.
    PlhMarkArr copy;
    ASSERT_EQ(0, copy.CopyFrom(marks));
    ASSERT_EQ(3, copy.GetCount());
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(marks[i], copy[i]) << i;
    EXPECT_EQ(0, copy[1].tblpar.Compare(u"par"));
    EXPECT_EQ(2, copy[2].prsnums);
}

TEST(PlhMarkArr, NewItemsAreEmptyPlaceholderMarks) {
    PlhMarkArr marks;
    auto *items = static_cast<PlhMark *>(marks.NewItems(2));
    ASSERT_NE(nullptr, items);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(0, items[i].plhtype);
        EXPECT_EQ(0, items[i].plhfield);
        EXPECT_TRUE(items[i].IsDefault());
        EXPECT_EQ(PlhMark::kStorageType, items[i].GetType());
    }
    // NewItems returns a raw block through an untyped pointer, so the test gives it back through
    // DeleteItems of the same array.
    marks.DeleteItems(items);
}

} // namespace PlhMarkArrTest

#include "base/core/value/ZTDatumArr.h"

#include <gtest/gtest.h>

namespace zt_datum_arr_test {

TEST(ZTDatumArrTest, CellsStartAsNullDatesAndCopyValues) {
    ZTDatumArr a;
    a.SetSize(3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_TRUE(a.GetAt(i).IsNullDateTime());
    ZTDatum d;
    ASSERT_EQ(d.SetDayNumber(45000, 3600), 0);
    ASSERT_EQ(a.Add(d), 0);
    ASSERT_EQ(a.InsertAt(0, ZTDatum()), 0);
    ZTDatumArr b;
    ASSERT_EQ(b.CopyFrom(a), 0);
    ASSERT_EQ(b.GetCount(), 2);
    EXPECT_TRUE(b.GetAt(0).IsNull());
    EXPECT_EQ(b.GetAt(1).GetDayNumber(), 45000);
    EXPECT_EQ(b.GetAt(1).GetTime(), 3600u);
}

} // namespace zt_datum_arr_test

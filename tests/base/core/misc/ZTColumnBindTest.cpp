#include "base/core/misc/ZTColumnBind.h"

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"

#include <gtest/gtest.h>

namespace zt_column_bind_test {

TEST(ZTColumnBind, NullClearsTheVariableOfEachClearedType) {
    int16_t s = 7;
    int32_t l = 8;
    double d = 2.5;
    ZTString str("text");
    ZTDatum dt;
    dt.SetFromTm(120, 3, 4, 5, 6, 7);
    ZTBinary bin;
    ASSERT_EQ(bin.SetData("\x01\x02", 2), 0);
    ZTMemo memo;
    memo.AppendText("memo");
    ZTNumber num;
    num.SetTextA("12.50");
    ZTWString wide(u"wide");

    ZTColumnBind binds[] = {{1, &s},   {2, &l},     {4, &d},    {5, &str},  {8, &dt},
                            {9, &bin}, {10, &memo}, {12, &num}, {14, &wide}};
    for (ZTColumnBind &bind : binds) {
        bind.SetNull(1);
        EXPECT_EQ(bind.IsNull(), 1);
    }
    EXPECT_EQ(s, 0);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(d, 0.0);
    EXPECT_TRUE(str.IsEmpty());
    EXPECT_TRUE(dt.IsNullDateTime());
    EXPECT_EQ(bin.GetLength(), 0);
    EXPECT_EQ(memo.GetCount(), 0);
    EXPECT_TRUE(num.GetText().IsEmpty());
    EXPECT_EQ(num.GetPrecision(), 0);
    EXPECT_EQ(num.GetScale(), -1);
    EXPECT_TRUE(wide.IsEmpty());
}

TEST(ZTColumnBind, OtherTypesAndClearedFlagsKeepTheValue) {
    ZTDatum date;
    date.SetFromTm(120, 3, 4, 0, 0, 0);
    ZTColumnBind dateOnly(6, &date);
    dateOnly.SetNull(1);
    EXPECT_FALSE(date.IsNull());

    double single = 1.5;
    ZTColumnBind type3(3, &single);
    type3.SetNull(1);
    EXPECT_EQ(single, 1.5);

    ZTWString wide(u"kept");
    ZTColumnBind notNull(14, &wide);
    notNull.SetNull(0);
    EXPECT_EQ(notNull.IsNull(), 0);
    EXPECT_TRUE(wide == ZTWString(u"kept"));

    ZTColumnBind noVariable(2, nullptr);
    noVariable.SetNull(1);
    EXPECT_EQ(noVariable.IsNull(), 1);
}

} // namespace zt_column_bind_test

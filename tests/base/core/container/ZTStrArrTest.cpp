#include "base/core/container/ZTStrArr.h"

#include <gtest/gtest.h>

namespace zt_str_arr_test {

TEST(ZTStrArrTest, FindComparesLengthAndBytes) {
    ZTStrArr a;
    for (const char *t : {"ab", "abc", "AB", "ab"})
        ASSERT_EQ(a.Add(ZTString(t)), 0);
    EXPECT_EQ(a.Find(ZTString("ab")), 0);
    EXPECT_EQ(a.Find(ZTString("abc")), 1);
    EXPECT_EQ(a.Find(ZTString("AB")), 2);
    EXPECT_EQ(a.Find(ZTString("a")), -1);

    // Copies share the texts and stay valid after the source is gone.
    ZTStrArr copy;
    {
        ZTStrArr src;
        ASSERT_EQ(src.Add(ZTString("kept")), 0);
        ASSERT_EQ(copy.CopyFrom(src), 0);
    }
    EXPECT_STREQ(copy.GetAt(0).GetText(), "kept");
}

} // namespace zt_str_arr_test

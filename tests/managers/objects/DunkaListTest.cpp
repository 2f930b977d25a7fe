#include "base/core/string/ZTWString.h"
#include "managers/objects/DunkaList.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace dunka_list_test {

TEST(DunkaListTest, PairsOfDigitsAfterTheEditionWord) {
    const struct {
        const char16_t *text;
        int32_t key;
        bool found;
        int32_t value;
    } cases[] = {
        {u"Dunka,1,4711,2,815", 1, true, 4711},
        {u"Dunka,1,4711,2,815", 2, true, 815},
        {u"Dunka,1,4711,2,815", 3, false, 0},
        {u"dunka,1,4711", 1, false, 0},
        {u"", 1, false, 0},
        {u"Dunka", 1, false, 0},
        // A pair with a non-digit part is skipped; a trailing key without value is ignored.
        {u"Dunka,1,x,1,5", 1, true, 5},
        {u"Dunka,2,7,1", 1, false, 0},
        // An empty key or value counts as 0; no blanks are trimmed.
        {u"Dunka,,9", 0, true, 9},
        {u"Dunka, 1,9", 1, false, 0},
        {u"Dunka,1,3,1,4", 1, true, 3},
        {u"Dunka,1,42", 1, true, 42},
        {u"Dunka,2,5,1,7", 1, true, 7},
        {u"Dunka,x,5,1,7", 1, true, 7},
        {u"Dunka,1,0042", 1, true, 42},
        {u"Dunka,1", 1, false, 0},
        {u" Dunka,1,42", 1, false, 0},
        {u"DUNKA,1,42", 1, false, 0},
        // Beyond 32 bits a number saturates as atol does: it never wraps onto another key.
        {u"Dunka,4294967297,8,1,9", 1, true, 9},
        {u"Dunka,1,99999999999", 1, true, INT32_MAX},
        {u"Dunka,2147483647,6", INT32_MAX, true, 6},
    };
    int row = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(row++);
        int32_t value = -1;
        EXPECT_EQ(GetDunkaListValue(ZTWString(c.text), c.key, value), c.found);
        EXPECT_EQ(value, c.value);
    }
    EXPECT_TRUE(IsDunkaList(ZTWString(u"Dunka")));
    EXPECT_FALSE(IsDunkaList(ZTWString(u"Dunka2,1")));
    EXPECT_FALSE(IsDunkaList(ZTWString()));
    EXPECT_TRUE(IsDunkaList(ZTWString(u"Dunka,")));
    EXPECT_EQ(kDunkaListMarker, ZTWString(u"Dunka"));
}

} // namespace dunka_list_test

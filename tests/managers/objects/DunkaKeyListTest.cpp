#include "base/core/string/ZTWString.h"
#include "managers/objects/DunkaKeyList.h"

#include <gtest/gtest.h>

namespace dunka_key_list_test {

TEST(DunkaKeyListTest, PairsOfDigitsAfterTheEditionWord) {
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
    };
    for (const auto &c : cases) {
        int32_t value = -1;
        EXPECT_EQ(FindInDunkaKeyList(ZTWString(c.text), c.key, value), c.found);
        EXPECT_EQ(value, c.value);
    }
    EXPECT_TRUE(IsDunkaKeyList(ZTWString(u"Dunka")));
    EXPECT_FALSE(IsDunkaKeyList(ZTWString(u"Dunka2,1")));
}

} // namespace dunka_key_list_test

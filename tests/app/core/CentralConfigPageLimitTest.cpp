// How an entry of the central configuration's page limits reads: a whole number or -1 for none;
// anything else is an error, so that a mistyped limit never lets a document grow unchecked.
#include "app/core/CentralConfigPageLimit.h"

#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"

#include <gtest/gtest.h>

#include <vector>

namespace central_config_page_limit_test {

TEST(CentralConfigPageLimitTest, AnEntryReadsAsAWholeNumberOrNoLimit) {
    struct Case {
        const char16_t *text;
        int32_t result;
        int32_t limit;
    };
    const std::vector<Case> cases = {
        {u"8", 0, 8},
        {u"0", 0, 0},
        {u"-1", 0, -1},
        {u"999999999", 0, 999999999},
        {u"0008", 0, 8},
        {u"1000000000", 0x70022, -1}, // beyond nine digits
        {u"-2", 0x70022, -1},
        {u"-", 0x70022, -1},
        {u"eight", 0x70022, -1},
        {u" 8", 0x70022, -1},
        {u"8 ", 0x70022, -1},
        {u"8.5", 0x70022, -1},
        {u"+8", 0x70022, -1},
    };
    for (const Case &c : cases) {
        int32_t limit = 42;
        EXPECT_EQ(CentralConfigPageLimit::ParseLimit(ZTWString(c.text), limit), c.result)
            << std::u16string(c.text).size();
        EXPECT_EQ(limit, c.limit);
    }
}

TEST(CentralConfigPageLimitTest, WithoutASessionTheLimitCannotBeRead) {
    CentralConfigPageLimit limits(nullptr);
    int32_t limit = 42;
    EXPECT_EQ(limits.GetPageLimit(dokKeyObj(13102000, 13101000), limit), 0x70019);
    EXPECT_EQ(limit, -1);
}

} // namespace central_config_page_limit_test

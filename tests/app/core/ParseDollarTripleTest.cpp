// The "$(n)$(n)$(text)" entries of the conflicting host plug-ins, and numbers read as atol reads
// them but held to 32 bits.
#include "app/core/UnattendedWork.h"
#include "base/core/misc/ReadLong32.h"

#include <gtest/gtest.h>

#include <string>

namespace parse_dollar_triple_test {

// A refused entry also gives up the groups that could be read: "$(12)$(x)$(abc)" yields 0 and 0,
// not 12. An accepted one may carry other text before, between and after its groups.
TEST(ParseDollarTripleTest, TwoNumberGroupsAndATextOrNothing) {
    const struct {
        const char *text;
        int32_t ok, first, second;
        const char *out;
    } cases[] = {
        {"$(12)$(7)$(abc)", 1, 12, 7, "abc"},
        {"  $(1) x $(2)$(Tool One) tail", 1, 1, 2, "Tool One"},
        {"$(12)$(x)$(abc)", 0, 0, 0, ""},
        {"$(12)$(7)", 0, 0, 0, ""},
        {"$(12)$()$(abc)", 0, 0, 0, ""},
        {"$(12)$(7)$()", 0, 0, 0, ""},
        {"$(-1)$(7)$(abc)", 0, 0, 0, ""},
        {"(12)(7)(abc)", 0, 0, 0, ""},
        {"", 0, 0, 0, ""},
        {"$(99999999999)$(0)$(big)", 1, 2147483647, 0, "big"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Neither -1 nor "left over" is an expected result in the table, so a refused entry passes
        // only if ParseDollarTriple resets both numbers and the text itself.
        int32_t first = -1, second = -1;
        ZTString out("left over");
        EXPECT_EQ(ParseDollarTriple(ZTString(c.text), first, second, out), c.ok);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(std::string(out.GetText() ? out.GetText() : ""), c.out);
    }
}

// 4294967297 is 2^32 + 1: cutting it to its low 32 bits would give 1, so the expected 2147483647
// proves that the value is held at the limit.
TEST(ParseDollarTripleTest, NumbersAreReadAsAtolDoesButHeldTo32Bits) {
    const struct {
        const char *text;
        int32_t value;
    } cases[] = {{"42", 42},
                 {"  -17xyz", -17},
                 {"+8", 8},
                 {"abc", 0},
                 {"", 0},
                 {"4294967297", 2147483647},
                 {"-4294967297", -2147483647 - 1},
                 {"99999999999999999999999", 2147483647}};
    for (const auto &c : cases)
        EXPECT_EQ(ReadLong32(c.text), c.value) << c.text;
    // Null reads as 0, the same as text without digits.
    EXPECT_EQ(ReadLong32(nullptr), 0);
}

} // namespace parse_dollar_triple_test

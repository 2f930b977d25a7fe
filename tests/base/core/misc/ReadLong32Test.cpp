// Numbers read as the C library's atol reads them, but held to 32 bits.
#include "base/core/misc/ReadLong32.h"

#include <gtest/gtest.h>

namespace read_long32_test {

TEST(ReadLong32Test, NumbersAreReadAsAtolDoesButHeldTo32Bits) {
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
    EXPECT_EQ(ReadLong32(nullptr), 0);
}

} // namespace read_long32_test

// Assigning counted text into a string that has a buffer of its own reuses that buffer; the
// value must come out exactly as with a fresh one.
#include "base/core/string/ZTString.h"

#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace ztstring_assign_count_test {

TEST(ZTStringAssignCount, ReusedBufferGivesTheSameValue) {
    struct Case {
        const char *before;
        const char *text;
        uint16_t count;
        const char *expected;
    };
    const Case cases[] = {
        {"a long text of some length", "short", 5, "short"},
        {"a long text of some length", "cut\0after", 9, "cut"}, // an embedded zero ends the text
        {"a long text of some length", "abc", 0, ""},
        {"ab", "longer than the buffer holds now", 32, "longer than the buffer holds now"},
        {"some text", "xyz", 2, "xy"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before + std::string(" <- ") + c.expected);
        ZTString s(c.before);
        s.AssignCount(c.text, c.count);
        EXPECT_EQ(testsupport::S(s), c.expected);
        EXPECT_EQ(s.GetText()[s.GetLength()], '\0');
    }
}

TEST(ZTStringAssignCount, SharedBufferIsNotWrittenThrough) {
    ZTString a("hello world");
    ZTString b(a);
    a.AssignCount("xy", 2);
    EXPECT_EQ(testsupport::S(a), "xy");
    EXPECT_EQ(testsupport::S(b), "hello world");
    EXPECT_FALSE(a.SharesBufferWith(b));
}

TEST(ZTStringAssignCount, TextFromItsOwnBuffer) {
    ZTString s("hello world");
    s.AssignCount(s.GetText() + 6, 5);
    EXPECT_EQ(testsupport::S(s), "world");
    s.AssignCount(s.GetText(), 3);
    EXPECT_EQ(testsupport::S(s), "wor");
}

} // namespace ztstring_assign_count_test

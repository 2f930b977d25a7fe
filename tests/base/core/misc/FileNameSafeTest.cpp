// Cleaning a text for use in a file name: every unsafe character becomes one underscore, the
// rest stays, the length never changes and the argument is left alone.
#include "base/core/misc/ZTTextCodes.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace file_name_safe_test {

using testsupport::U;

TEST(MakeFileNameSafe, ReplacesEachUnsafeCharacterByOneUnderscore) {
    struct Case {
        const char16_t *text;
        const char16_t *expected;
    } cases[] = {
        {u"!\"$%&/()=?\\@*+<>|#';:,.^ ", u"_________________________"},
        {u"", u""},
        {u"Katalog 2024/Herbst.pdf", u"Katalog_2024_Herbst_pdf"},
        {u"\u00c4pfel-\u00fcber_7~", u"\u00c4pfel-\u00fcber_7~"},
        {u"a:b;c,d", u"a_b_c_d"},
    };
    for (const auto &c : cases) {
        const ZTWString text(c.text);
        EXPECT_EQ(U(MakeFileNameSafe(text)), std::u16string(c.expected)) << std::string(text.GetLength(), 'x');
        EXPECT_EQ(U(text), std::u16string(c.text));
    }
}

// The wide form weighs the minus sign as the unsigned 16-bit distance 65533 from the digit zero,
// where the 8-bit form counts it as -3: both agree on positive numbers only.
TEST(CheckDigitWText, SameDigitAsTheEightBitFormForPositiveNumbersOnly) {
    struct Case {
        int32_t number;
        const char16_t *digit;
        const char *narrow;
    } cases[] = {{1234, u"0", "0"}, {987, u"6", "6"}, {0, u"0", "0"},   {10, u"1", "1"},
                 {-5, u"3", "7"},   {-12, u"1", "5"}, {-1, u"5", "-1"}, {INT32_MIN, u"7", "1"}};
    for (const auto &c : cases) {
        EXPECT_EQ(U(CheckDigitWText(c.number)), std::u16string(c.digit)) << c.number;
        EXPECT_STREQ(CheckDigitText(c.number).GetText(), c.narrow) << c.number;
    }
}

} // namespace file_name_safe_test

// Cleaning a text for use in a file name: every unsafe character becomes one underscore, the
// rest stays, the length never changes and the argument is left alone.
#include "base/core/misc/ZTTextCodes.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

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

TEST(CheckDigitWText, SameDigitAsTheEightBitFormForPositiveAndNegativeNumbers) {
    struct Case {
        int32_t number;
        const char16_t *digit;
    } cases[] = {{1234, u"0"}, {987, u"6"}, {0, u"0"}, {10, u"1"}, {-5, u"7"}, {-12, u"5"}, {-1, u"-1"}};
    for (const auto &c : cases) {
        EXPECT_EQ(U(CheckDigitWText(c.number)), std::u16string(c.digit)) << c.number;
        const std::string narrow(CheckDigitText(c.number).GetText());
        EXPECT_EQ(std::u16string(narrow.begin(), narrow.end()), std::u16string(c.digit)) << c.number;
    }
}

} // namespace file_name_safe_test

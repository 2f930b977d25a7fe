/*
 * Checks small conversions between numbers and short texts, and the filling of file name
 * templates. The number codes are compared with fixed results, and the letter code is also decoded
 * again. The two Fill helpers build the arrays of placeholders and values and run one template, so
 * that a case fits on one line.
 */
#include "base/core/misc/ZTTextCodes.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"

namespace zt_text_codes_test {

TEST(NumberToCode90, FixedWidthBase90) {
    // The digits run from ! for 0 to z for 89. 8100 is 90 * 90, which puts a 1, written as a
    // quotation mark, in the third place.
    struct Case {
        uint32_t number;
        const char *code;
    } cases[] = {
        {0, "!!!!!"}, {89, "!!!!z"}, {90, "!!!\"!"}, {8100, "!!\"!!"}, {0xFFFFFFFFu, "bJUol"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(c.code, NumberToCode90(c.number).GetText()) << c.number;
}

TEST(NumberToLetters, EncodesAndDecodes) {
    // Each letter carries 5 bits, a to z for 0 to 25 and 1 to 6 for 26 to 31. Seven letters hold
    // 35 bits, so the first one carries just the top 2 bits of the number: -1 starts with d, which
    // is 3.
    struct Case {
        int32_t number;
        const char *letters;
    } cases[] = {
        {0, "aaaaaaa"},       {26, "aaaaaa1"}, {-1, "d666666"}, {INT_MIN, "caaaaaa"},
        {INT_MAX, "b666666"}, {31, "aaaaaa6"}, {32, "aaaaaba"},
    };
    for (const auto &c : cases) {
        EXPECT_STREQ(c.letters, NumberToLetters(c.number).GetText()) << c.number;
        EXPECT_EQ(c.number, LettersToNumber(c.letters)) << c.letters;
    }
    for (int32_t n : {1, 12345, -987654, 0x7F00FF01})
        EXPECT_EQ(n, LettersToNumber(NumberToLetters(n).GetText()));
    EXPECT_EQ(0, LettersToNumber(nullptr));
    // At most seven characters count; a shorter text stops at its end.
    EXPECT_EQ(LettersToNumber("aaaaaab"), LettersToNumber("aaaaaabzzz"));
    EXPECT_EQ(1, LettersToNumber("b"));
}

TEST(CheckDigitText, WeightedDigitSum) {
    // Digits are weighted 1, 2, 3 and so on from the left and the sum is taken modulo 10: 12345
    // gives 1+4+9+16+25 = 55, hence 5. The minus sign counts as -3 in first place, so -5 gives
    // -3+10 = 7 and -1 gives -3+2 = -1.
    struct Case {
        int32_t number;
        const char *digit;
    } cases[] = {
        {12345, "5"}, {0, "0"}, {-5, "7"}, {7, "7"}, {99, "7"}, {-1, "-1"}, {INT_MIN, "1"},
    };
    for (const auto &c : cases) {
        EXPECT_STREQ(c.digit, CheckDigitText(c.number).GetText()) << c.number;
        if (c.number < 0)
            continue; // the wide form weighs the minus sign otherwise
        const ZTWString wide = CheckDigitWText(c.number);
        EXPECT_EQ(std::string(c.digit), std::string(wide.GetText(), wide.GetText() + wide.GetLength()));
    }
}

void Fill(ZTWStrArr &a, std::initializer_list<const char16_t *> items) {
    for (const char16_t *t : items)
        a.Add(ZTWString(t));
}

std::u16string Fill(const char16_t *tmpl, std::initializer_list<const char16_t *> ph,
                    std::initializer_list<const char16_t *> values, int32_t expectedRc = 0) {
    ZTWStrArr p, v;
    Fill(p, ph);
    Fill(v, values);
    ZTWString out(u"stale");
    EXPECT_EQ(expectedRc, FillFileNameTemplate(ZTWString(tmpl), p, v, out));
    return std::u16string(out.GetText(), size_t(out.GetLength()));
}

TEST(FillFileNameTemplate, FillsAndCleansNames) {
    EXPECT_EQ(u"Ahello_worldB", Fill(u"A<x>B", {u"<x>"}, {u"hello world"}));
    EXPECT_EQ(u"doc_12_pdf", Fill(u"doc_<n>.pdf", {u"<n>"}, {u"12"}));
    EXPECT_EQ(u"a_b_c_d_e_f_", Fill(u"a/b\\c:d*e?f|", {}, {}));
    // The first placeholder is filled in both places; the second has no value, so it stays and its
    // angle brackets become underscores.
    EXPECT_EQ(u"1-1-_b_", Fill(u"<a>-<a>-<b>", {u"<a>", u"<b>"}, {u"1"}));
    EXPECT_EQ(u"x", Fill(u"<a>x", {u"<a>"}, {u""}));
}

TEST(FillFileNameTemplate, ShortensLongValuesBelowTheLimit) {
    const std::u16string longValue(300, u'v');
    const std::u16string shortValue(10, u's');
    ZTWStrArr p;
    Fill(p, {u"<a>", u"<b>"});
    ZTWStrArr v;
    v.Add(ZTWString(longValue.c_str()));
    v.Add(ZTWString(shortValue.c_str()));
    ZTWString out;
    ASSERT_EQ(0, FillFileNameTemplate(ZTWString(u"F<a>G<b>"), p, v, out));
    // f = 2; the short value fits (2 + 10*2 < 255); L = (255 - 2 - 2*10) / 1 = 233.
    EXPECT_EQ(2 + 233 + 10, out.GetLength());
    EXPECT_LT(out.GetLength(), 256);

    // Two long values share the room left.
    ZTWStrArr both;
    both.Add(ZTWString(longValue.c_str()));
    both.Add(ZTWString(longValue.c_str()));
    ASSERT_EQ(0, FillFileNameTemplate(ZTWString(u"F<a>G<b>"), p, both, out));
    // (255 - 2) / 2 is 126 in whole numbers, which makes 254 in all.
    EXPECT_EQ(2 + 2 * ((255 - 2) / 2), out.GetLength());
}

TEST(FillFileNameTemplate, RefusesATemplateWithoutRoom) {
    // 255 fixed characters leave no room even before a value is added, while 254 pass with an
    // empty one.
    const std::u16string fixed(255, u'f');
    EXPECT_EQ(u"", Fill((fixed + u"<a>").c_str(), {u"<a>"}, {u"v"}, ZTErr::FILE_INVALID));
    const std::u16string fits(254, u'f');
    EXPECT_EQ(fits, Fill((fits + u"<a>").c_str(), {u"<a>"}, {u""}));
}

} // namespace zt_text_codes_test

/*
 * Checks texts against numbered value kinds and fixes both results: whether the text is accepted
 * and what text is handed back. CheckValueText writes to an optional output, while
 * CheckAttributeValue works on the text in place and may cut it to a length. Numbers come back as
 * typed, but an accepted date comes back in its default form. DefaultText builds that form through
 * ZTDatum, so the tests do not spell it out.
 */
#include "base/io/expr/ZTValueCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "tests/base/io/expr/ExprTestSupport.h"

namespace zt_value_check_test {

using exprtest::Str;

// Kind 1 is text, 2 a whole number, 3 a decimal number, 4 and 5 dates and 6 an amount.
struct KindCase {
    const char16_t *text;
    int32_t kind;
    int32_t accepted;
};

// Gives PrintToString a readable form of the case for the failure trace.
std::ostream &operator<<(std::ostream &os, const KindCase &c) {
    const std::u16string t(c.text);
    return os << std::string(t.begin(), t.end()) << " kind " << c.kind;
}

TEST(ValueCheck, AcceptsByKindAndCopiesTheText) {
    // The limits show in pairs. 2147483648 is one above the largest 32-bit value and is refused,
    // while -2147483648 is the smallest and passes. For amounts "12.500" loses its zeros and has
    // one decimal left, but "12.505" keeps three. "12,505" fails the same way, because the comma
    // counts as the point.
    const KindCase cases[] = {
        // Whole numbers: no fraction and inside 32 bits.
        KindCase{u"12", 2, 1},
        KindCase{u"-2147483648", 2, 1},
        KindCase{u"12.0", 2, 1},
        KindCase{u"12.5", 2, 0},
        KindCase{u"2147483648", 2, 0},
        KindCase{u"12a", 2, 0},
        KindCase{u"", 2, 1},
        // Decimal numbers.
        KindCase{u"12.5", 3, 1},
        KindCase{u"1,234.5", 3, 1},
        KindCase{u"99999999999.25", 3, 1},
        KindCase{u"1x", 3, 0},
        KindCase{u"-", 3, 0},
        // Amounts: a comma serves as the point, at most two decimals after trailing zeros go.
        KindCase{u"12,50", 6, 1},
        KindCase{u"12.5", 6, 1},
        KindCase{u"12.500", 6, 1},
        KindCase{u"12.505", 6, 0},
        KindCase{u"12,505", 6, 0},
        KindCase{u"abc", 6, 0},
        KindCase{u"", 6, 1},
        // Texts and unknown kinds are not checked.
        KindCase{u"anything at all", 1, 1},
        KindCase{u"x", 0, 1},
        KindCase{u"x", 99, 1},
        // A date that does not parse is refused and delivered unchanged.
        KindCase{u"not a date", 4, 0},
        KindCase{u"2024-13-45", 5, 0},
        KindCase{u"", 4, 1},
    };
    for (const KindCase &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        const ZTWString text(c.text);
        // The output starts with other text, so the comparison below also proves that a refused
        // value is written to it.
        ZTWString out(u"previous");
        EXPECT_EQ(CheckValueText(text, c.kind, &out), c.accepted);
        // The output may be left out, and the verdict must not depend on it.
        EXPECT_EQ(CheckValueText(text, c.kind), c.accepted);
        // Numbers and texts are delivered as typed.
        EXPECT_EQ(out, text);
    }
}

ZTWString DefaultText(int32_t year, int32_t month, int32_t day) {
    ZTDatum date;
    // SetFromTm counts as the C tm structure does, years from 1900 and months from 0: 2024-03-05
    // goes in as 124, 2, 5.
    EXPECT_EQ(date.SetFromTm(year - 1900, month - 1, day, 0, 0, 0), 0);
    return ZTStringToWide(date.GetText(), ZTCodePageWestern);
}

TEST(ValueCheckDates, ADateIsDeliveredInItsDefaultForm) {
    ZTWString out;
    EXPECT_EQ(CheckValueText(ZTWString(u"2024-03-05"), 4, &out), 1);
    EXPECT_EQ(Str(out), Str(DefaultText(2024, 3, 5)));
    // If the default form were the same as the input, the test could not show that the date was
    // converted.
    EXPECT_NE(Str(out), u"2024-03-05");
    // Reading the default form back gives the same date.
    ZTWString again;
    EXPECT_EQ(CheckValueText(out, 5, &again), 1);
    EXPECT_EQ(Str(again), Str(out));
}

TEST(ValueCheckAttributes, TextsAreCutAndOtherKindsCheckedInPlace) {
    struct Case {
        const char16_t *text;
        ZTAttributeDesc desc;
        int32_t accepted;
        const char16_t *stored;
    };
    // The second number of the description is the longest text allowed: 3 cuts "abcdef" to "abc",
    // 0 leaves nothing and -1 means no limit.
    const Case cases[] = {
        {u"abcdef", {1, 3}, 1, u"abc"},    {u"abc", {1, 3}, 1, u"abc"},   {u"abcdef", {1, -1}, 1, u"abcdef"},
        {u"abcdef", {1, 0}, 1, u""},       {u"12.5", {2, 2}, 0, u"12.5"}, {u"12,5", {6, 2}, 1, u"12,5"},
        {u"123456", {3, 2}, 1, u"123456"}, // only texts are cut
    };
    for (const Case &c : cases) {
        ZTWString text(c.text);
        EXPECT_EQ(CheckAttributeValue(text, c.desc), c.accepted) << c.desc.kind;
        EXPECT_EQ(Str(text), c.stored) << c.desc.kind;
    }
    ZTWString date(u"2024-03-05");
    // The length 5 has no effect on a date, which is stored in its full default form.
    EXPECT_EQ(CheckAttributeValue(date, ZTAttributeDesc{4, 5}), 1);
    EXPECT_EQ(Str(date), Str(DefaultText(2024, 3, 5)));
}

} // namespace zt_value_check_test

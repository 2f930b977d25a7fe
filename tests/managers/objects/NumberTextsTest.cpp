// Amount texts to display texts and back, and the row comparators.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/gkoData.h"
#include "datamodel/staData.h"
#include "managers/objects/GkoComparator.h"
#include "managers/objects/NumberTexts.h"
#include "managers/objects/StatusNumComparator.h"
#include "managers/values/ValueSelectors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <vector>

namespace number_texts_test {

using demosession::S;
using demosession::W;

// Plain character texts for a conversion; W and S turn them into the wide texts the functions use
// and back.
struct TextCase {
    const char *text;
    const char *separator;
    const char *expected;
};

// Separators already in the text are dropped first, then one is put before the last two
// characters: "1,2,3" becomes 123 and then "1,23". Short texts are filled with zeros, so "7" gives
// "0,07". Another mark counts as an ordinary character: "3.50" with a comma is split into "3." and
// "50" and gives "3.,50".
TEST(NumberTexts, HundredthsToDecimalTextPutsTheSeparatorBeforeTwoDigits) {
    const TextCase cases[] = {
        {"12345", ",", "123,45"},   {"7", ",", "0,07"},     {"", ",", "0,00"},      {"1,50", ",", "1,50"},
        {"1,2,3", ",", "1,23"},     {"350", ".", "3.50"},   {"3.50", ",", "3.,50"}, {"5", ",", "0,05"},
        {"12345", " ,", "123 ,45"}, {"12345", "", "12345"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(HundredthsToDecimalText(W(c.text), ZTString(c.separator))), c.expected) << c.text;
}

// The fraction is filled or cut to two places and not rounded: "12" gives "1200" and "12,345"
// gives "1234". Only the first separator counts: "1,2,3" is split into "1" and "2,3", of which
// "2," is kept, so the result is "12,".
TEST(NumberTexts, DecimalTextToHundredthsKeepsTwoFractionDigits) {
    const TextCase cases[] = {
        {"12,5", ",", "1250"}, {"12", ",", "1200"}, {"12,345", ",", "1234"}, {",5", ",", "50"},
        {"12,", ",", "1200"},  {"", ",", "00"},     {"3.5", ".", "350"},     {"1,2,3", ",", "12,"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(DecimalTextToHundredths(W(c.text), ZTString(c.separator))), c.expected) << c.text;
}

TEST(NumberTexts, BothDirectionsGiveTheStoredDigitsBack) {
    // Each text has at least three digits because shorter ones do not come back unchanged: "5" is
    // shown as "0,05" and returns as "005".
    for (const char *digits : {"000", "005", "350", "123456", "100000000"}) {
        const ZTWString shown = HundredthsToDecimalText(W(digits), ZTString(","));
        EXPECT_EQ(S(DecimalTextToHundredths(shown, ZTString(","))), digits);
    }
}

// The last n digits are the fraction and the rest the grouped integer: "123456" with 2 gives
// "1.234" and "56". A part with value zero is replaced by its own text, so "1200" gives "12,-" and
// "45" gives "--,45". With n = 0 the separator stays: "999,".
TEST(NumberTexts, FormatDecimalTextJoinsGroupedIntegerAndFraction) {
    struct Case {
        const char *digits, *zeroInteger, *zeroFraction;
        int32_t n;
        const char *expected;
    };
    const Case cases[] = {
        {"123456", "", "", 2, "1.234,56"}, {"5", "", "", 2, "0,05"},     {"1200", "", "-", 2, "12,-"},
        {"999", "", "", 0, "999,"},        {"45", "--", "", 2, "--,45"}, {"1234567", "", "", 3, "1.234,567"},
        {"0", "", "-", 2, "0,-"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(FormatDecimalText(W(c.digits), W(c.zeroInteger), W(c.zeroFraction), W("."), W(","), c.n)),
                  c.expected)
            << c.digits;
}

TEST(NumberTexts, PartsGroupingAndDigits) {
    // Cutting the last two digits leaves "00012". Its leading zeros are kept, and it gets no group
    // mark since its value, 12, is below a thousand.
    EXPECT_EQ(S(FormatIntegerPart(W("0001234"), W(""), W("."), 2)), "00012");
    EXPECT_EQ(S(FormatIntegerPart(W("123456"), W(""), W(""), 2)), "1234");
    // Both digits belong to the fraction, so nothing is left for the integer and the replacement
    // text is given.
    EXPECT_EQ(S(FormatIntegerPart(W("12"), W("null"), W("."), 2)), "null");
    EXPECT_EQ(S(FormatFractionPart(W("123456"), W(""), 3)), "456");
    EXPECT_EQ(S(FormatFractionPart(W("7"), W(""), 3)), "007");
    EXPECT_EQ(S(FormatFractionPart(W(""), W("x"), 2)), "x");
    EXPECT_EQ(S(GroupThousands(W("1000"), W("'"))), "1'000");
    EXPECT_EQ(S(GroupThousands(W("123"), W("'"))), "123");
    EXPECT_EQ(S(GroupThousands(W("1234567"), W("."))), "1.234.567");
    EXPECT_EQ(S(GroupThousands(W("123456"), W(" . "))), "123 . 456");
    EXPECT_EQ(S(GroupThousands(W(""), W("."))), "");
    EXPECT_EQ(S(DigitsOnly(W("EUR 12,50"))), "1250");
    // The superscript one is a digit to some character tests; only the plain digits 0 to 9 are
    // kept.
    EXPECT_EQ(S(DigitsOnly(ZTWString(u"\u20AC 9\u00B9"))), "9");
}

// Digit texts far beyond 32 bits are still large values, never a wrapped or negative one.
TEST(NumberTexts, LongDigitTextsCountAsLargeValues) {
    // Twenty nines, more than even 64 bits can hold. Without the last two, eighteen remain and
    // form six groups of three.
    const char *big = "99999999999999999999";
    EXPECT_EQ(S(FormatIntegerPart(W(big), W("zero"), W("."), 2)), "999.999.999.999.999.999");
    // The last 22 digits are all zero here, so the replacement is used. In the next line a single
    // 1 at the end is enough to keep the digits, leading zeros included.
    EXPECT_EQ(S(FormatFractionPart(W("10000000000000000000000"), W("zero"), 22)), "zero");
    EXPECT_EQ(S(FormatFractionPart(W("10000000000000000000001"), W("zero"), 22)), "0000000000000000000001");
    // Values out of range stop at the nearest limit. Reading skips leading blanks, takes a sign
    // and ends at the first character that is no digit; a text without a number gives 0.
    EXPECT_EQ(ReadDecimalLong(ZTString(big)), INT32_MAX);
    EXPECT_EQ(ReadDecimalLong(ZTString("-99999999999")), INT32_MIN);
    EXPECT_EQ(ReadDecimalLong(ZTString("  -42abc")), -42);
    EXPECT_EQ(ReadDecimalLong(ZTString("abc")), 0);
}

// Rows made with one column set to each value, sorted by the comparator; the column's values in
// the sorted order.
template <class Row, class Value>
std::vector<Value> Sorted(std::initializer_list<Value> values, Value Row::*column, const ZTComparator &comparator) {
    ZTObjArr rows;
    for (Value value : values) {
        Row row;
        row.*column = value;
        EXPECT_EQ(rows.Add(row), 0);
    }
    rows.Sort(&comparator);
    std::vector<Value> order;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        order.push_back(static_cast<const Row *>(rows.GetAt(i))->*column);
    // GetAt returns a general object pointer, so the cast is right only because every row added
    // above is of type Row.
    return order;
}

TEST(NumberTexts, StatusRowsSortByNumber) {
    StatusNumComparator comparator;
    EXPECT_EQ((Sorted<staData, int16_t>({-1, 5, 2}, &staData::stanums, comparator)), (std::vector<int16_t>{-1, 2, 5}));
    staData a, b;
    a.stanums = 7;
    b.stanums = 2;
    // Compare gives the difference itself, 7 - 2 = 5, and not just a sign.
    EXPECT_EQ(comparator.Compare(&a, &b), 5);
}

// Order numbers at both ends of the range still sort by their sign, not by a wrapped difference.
TEST(NumberTexts, ZOrderRowsSortByOrderNumberOverTheWholeRange) {
    GkoComparator comparator;
    // A plain 32-bit difference of INT32_MIN and 3 would wrap to a large positive number and sort
    // the smallest value last.
    EXPECT_EQ((Sorted<gkoData, int32_t>({INT32_MAX, 3, INT32_MIN, -7}, &gkoData::gkoordi, comparator)),
              (std::vector<int32_t>{INT32_MIN, -7, 3, INT32_MAX}));
    gkoData a, b;
    a.gkoordi = 10;
    b.gkoordi = 4;
    EXPECT_EQ(comparator.Compare(&a, &b), 6);
    EXPECT_EQ(comparator.Compare(&b, &a), -6);
    // The exact result, one below INT32_MIN, does not fit, so the difference stays at the limit
    // and keeps its negative sign.
    EXPECT_EQ(ClampedDifference(INT32_MIN, 1), INT32_MIN);
}

} // namespace number_texts_test

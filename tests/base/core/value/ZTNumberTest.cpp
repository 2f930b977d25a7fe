/*
 * Checks decimal numbers that are held as text: what is stored for a given text, double or
 * integer, which precision and scale result, and what the getters and Compare make of it. A number
 * starts with precision 0 and scale -1, learns both from its first value and holds later values to
 * them, so the tests take a new number, or one from Column, wherever an earlier value would
 * disturb the result. A mismatch is reported as E but still leaves a usable value, which is why
 * code and value are checked side by side.
 */
#include "base/core/value/ZTNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/Memory.h"

namespace zt_number_test {

constexpr int32_t E = ZTErr::NUM_TYPMIS;

// Takes the stored length instead of stopping at a terminator, so a length that does not fit the
// text would be noticed.
std::string Text(const ZTNumber &n) {
    return std::string(n.GetText().GetText(), n.GetText().GetLength());
}

// A number with its precision and scale already declared, as a database column gives them.
ZTNumber Column(int16_t precision, int16_t scale) {
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns a number.
    ZTNumber n;
    EXPECT_EQ(0, n.SetPrecisionScale(precision, scale));
    return n;
}

struct SetTextCase {
    int16_t precision; // before; 0 and -1 mean not yet known
    int16_t scale;
    const char *input;
    // Stored text, also for rows that expect E. Integer digits beyond precision minus scale are
    // dropped from the front: with 10 and 2 there is room for eight, so "123456789.5" becomes
    // "23456789.5".
    const char *stored;
    int32_t result;
    // Leading zeros do not count and trailing zeros of the fraction are dropped first: "0.5"
    // teaches precision 1 and scale 1, "1.50" teaches 2 and 1. A column that was declared keeps
    // its values whatever the text.
    int16_t precisionAfter;
    int16_t scaleAfter;
};

// A comma can be a group separator or the decimal sign: "1,234.5" is stored as 1234.5 because a
// point follows, while "12,5" is stored as 12.5.
const SetTextCase kSetTextCases[] = {
    // Learning precision and scale from the first text.
    {0, -1, "12.5", "12.5", 0, 3, 1},
    {0, -1, "0.5", "0.5", 0, 1, 1},
    {0, -1, "1.50", "1.5", 0, 2, 1},
    {0, -1, "", "0", 0, 1, 0},
    {0, -1, "-", "0", E, 1, 0},
    {0, -1, ".", "0", E, 1, 0},
    {0, -1, "+3.25", "3.25", 0, 3, 2},
    // A declared column: separators, rounding half away from zero, no negative zero.
    {10, 2, "1,234,567.891", "1234567.89", 0, 10, 2},
    {10, 2, "1,234.5", "1234.5", 0, 10, 2},
    {10, 2, "1,23.5", "123.5", E, 10, 2},
    {10, 2, "1.234,5", "1.23", 0, 10, 2},
    {10, 2, "-0", "0", 0, 10, 2},
    {10, 2, "-0.004", "0.00", 0, 10, 2},
    {10, 2, "-0.005", "-0.01", 0, 10, 2},
    {10, 2, "2.005", "2.01", 0, 10, 2},
    {10, 2, "2.0049", "2.00", 0, 10, 2},
    {10, 2, "-9.999", "-10.00", 0, 10, 2},
    {10, 2, "9.999", "10.00", 0, 10, 2},
    {10, 2, "12,5", "12.5", 0, 10, 2},
    {10, 2, ",5", "0.5", 0, 10, 2},
    {10, 2, "1,234,567", "1.23", E, 10, 2},
    {10, 2, "007", "7", 0, 10, 2},
    {10, 2, "1.2.3", "1.2", E, 10, 2},
    {10, 2, "12a.5", "12", E, 10, 2},
    {10, 2, "12.5x", "12.5", E, 10, 2},
    {10, 2, " 12", "0", E, 10, 2},
    {10, 2, "123456789.5", "23456789.5", E, 10, 2},
    {10, 2, "-123456789", "-23456789", E, 10, 2},
    // Scale 0 rounds by the first fraction digit; no digit before the separator, no rounding.
    {10, 0, "2.5", "3", 0, 10, 0},
    {10, 0, "2.4", "2", 0, 10, 0},
    {10, 0, "0.5", "1", 0, 10, 0},
    {10, 0, ".5", "0", 0, 10, 0},
    {10, 0, "-2.5", "-3", 0, 10, 0},
    {10, 0, "99.5", "100", 0, 10, 0},
    {10, 0, "2,5", "3", 0, 10, 0},
    {10, 0, "1,234.5", "1235", 0, 10, 0},
    {10, 0, "7.x", "7", 0, 10, 0},
    // A carry may leave the number longer than the precision: it is not checked again.
    {5, 2, "9999.999", "1000.00", E, 5, 2},
};

TEST(ZTNumberSetText, ParsesChecksRoundsAndStores) {
    for (const auto &c : kSetTextCases) {
        SCOPED_TRACE(std::string("p=") + std::to_string(c.precision) + " s=" + std::to_string(c.scale) + " '" +
                     c.input + "'");
        // Rows with 0 and -1 start from an untouched number, which has to learn; the others are
        // declared before the text arrives.
        ZTNumber n = c.precision != 0 || c.scale != -1 ? Column(c.precision, c.scale) : ZTNumber();
        EXPECT_EQ(c.result, n.SetText(ZTString(c.input)));
        EXPECT_EQ(c.stored, Text(n));
        EXPECT_EQ(c.precisionAfter, n.GetPrecision());
        EXPECT_EQ(c.scaleAfter, n.GetScale());
    }
}

TEST(ZTNumberSetText, LearnedPrecisionAndScaleAreEnforcedLater) {
    ZTNumber n;
    // Teaches precision 3 and scale 1, which leaves two integer digits for the values that follow.
    EXPECT_EQ(0, n.SetTextA("12.5"));
    // One leading digit too many is dropped, then the fraction is rounded to one digit.
    EXPECT_EQ(E, n.SetTextA("123.45"));
    EXPECT_EQ("23.5", Text(n));
    EXPECT_EQ(3, n.GetPrecision());
    EXPECT_EQ(1, n.GetScale());
    EXPECT_EQ(0, n.SetTextA("-4.44"));
    EXPECT_EQ("-4.4", Text(n));
}

TEST(ZTNumberSetText, NullAndLongTexts) {
    ZTNumber n;
    EXPECT_EQ(0, n.SetTextA(nullptr));
    // A null text stores "0" like an empty one does; the number does not stay empty.
    EXPECT_EQ("0", Text(n));

    // Long enough to leave the parser's stack scratch.
    std::string digits(300, '7');
    ZTNumber big;
    EXPECT_EQ(0, big.SetTextA((digits + ".25").c_str()));
    EXPECT_EQ(digits + ".25", Text(big));
    // 300 integer digits and 2 of the fraction; the point is not counted.
    EXPECT_EQ(302, big.GetPrecision());
}

TEST(ZTNumberSetText, ExhaustedMemoryEmptiesTheValueButKeepsTheColumn) {
    std::string digits(300, '1');
    ZTNumber n = Column(10, 2);
    ASSERT_EQ(0, n.SetTextA("5"));
    {
        psys::ScopedAllocFailure fail(0);
        EXPECT_EQ(ZTErr::ALLOCERR, n.SetTextA(digits.c_str()));
    }
    // The earlier "5" is gone as well, so a caller cannot go on with the old value after ALLOCERR.
    // Precision and scale stay, and the next text is still held to them.
    EXPECT_TRUE(n.IsEmpty());
    EXPECT_EQ(10, n.GetPrecision());
    EXPECT_EQ(2, n.GetScale());
}

TEST(ZTNumberWideText, ConvertsThroughEightBitText) {
    ZTNumber n;
    EXPECT_EQ(0, n.SetWText(ZTWString(u"-12,5")));
    EXPECT_EQ("-12.5", Text(n));
    EXPECT_EQ(std::u16string(u"-12.5"), std::u16string(n.GetWText().GetText()));

    // A character without a digit's meaning stops the number, also outside ASCII.
    ZTNumber euro;
    EXPECT_EQ(E, euro.SetWText(ZTWString(u"3\u20AC")));
    // The digits read before the foreign character are kept, and E tells that the rest was not
    // used.
    EXPECT_EQ("3", Text(euro));
}

TEST(ZTNumberSetScaled, InsertsThePointBeforeTheLastScaleDigits) {
    struct Case {
        const char *digits;
        uint16_t scale;
        // 0 lets the precision be learned from the digits. With 4 and scale 2 there is room for
        // two integer digits, so "12345" ends as 23.45 with E.
        int16_t precision;
        // Missing places are filled with zeros, "5" at scale 2 giving 0.05, and zeros at the end
        // of the fraction are dropped, "12000" at scale 3 giving 12.
        const char *stored;
        int32_t result;
        int16_t precisionAfter;
    };
    const Case cases[] = {
        {"12345", 2, 0, "123.45", 0, 5}, {"-12345", 2, 0, "-123.45", 0, 5},
        {"12345", 0, 0, "12345", 0, 5},  {"5", 2, 0, "0.05", 0, 1},
        {"-5", 3, 0, "-0.005", 0, 1},    {"12345", 2, 4, "23.45", E, 4},
        {"12000", 3, 0, "12", 0, 5},     {"", 2, 0, "0", 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.digits) + " scale " + std::to_string(c.scale));
        ZTNumber n;
        EXPECT_EQ(c.result, n.SetScaled(ZTString(c.digits), c.scale, c.precision));
        EXPECT_EQ(c.stored, Text(n));
        // The scale stays as passed in even when the stored text has no fraction left.
        EXPECT_EQ(c.scale, n.GetScale());
        EXPECT_EQ(c.precisionAfter, n.GetPrecision());
    }
}

TEST(ZTNumberSetPrecisionScale, ParsesTheOwnTextAgainOnlyWhenChanged) {
    ZTNumber n;
    EXPECT_EQ(0, n.SetTextA("123.456"));
    EXPECT_EQ(6, n.GetPrecision());
    EXPECT_EQ(3, n.GetScale());

    EXPECT_EQ(0, n.SetPrecisionScale(6, 1));
    EXPECT_EQ("123.5", Text(n));
    // Works on the text as the previous call left it, "123.5", not on the original "123.456":
    // digits once rounded away do not come back. Precision 3 with scale 1 keeps two integer
    // digits, hence 23.5.
    EXPECT_EQ(E, n.SetPrecisionScale(3, 1));
    EXPECT_EQ("23.5", Text(n));

    ZTNumber empty;
    EXPECT_EQ(0, empty.SetPrecisionScale(4, 2));
    // With no text there is nothing to parse, so the number stays empty instead of becoming "0".
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(4, empty.GetPrecision());
    EXPECT_EQ(2, empty.GetScale());
}

TEST(ZTNumberSetDouble, FormatsSixFractionDigitsWithAPoint) {
    struct Case {
        double value;
        // The value is rounded to six fraction digits, then zeros at the end go: 0.1 + 0.2 is
        // slightly above 0.3 as a double but is stored as "0.3". A tiny negative value rounds to
        // "0" without a sign.
        const char *stored;
    };
    const Case cases[] = {
        {1.5, "1.5"},      {0.1 + 0.2, "0.3"},      {-2.0000004, "-2"},
        {-0.0000004, "0"}, {2.0000005, "2.000001"}, {1e20, "100000000000000000000"},
        {0.0, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        ZTNumber n;
        EXPECT_EQ(0, n.SetDouble(c.value));
        EXPECT_EQ(c.stored, Text(n));
    }
    ZTNumber bad;
    EXPECT_EQ(E, bad.SetDouble(std::nan("")));
    EXPECT_EQ("0", Text(bad));
}

TEST(ZTNumberSetInteger, SixtyFourBitValuesAreExact) {
    struct Case {
        // Signed upper half; the value is high * 2^32 + low with low unsigned. For -2 and
        // 0xFFFFFFFF that is -8589934592 + 4294967295 = -4294967297.
        int32_t high;
        uint32_t low;
        const char *stored;
    };
    const Case cases[] = {
        {-1, 0xFFFFFFFFu, "-1"},
        {1, 0, "4294967296"},
        {0, 0, "0"},
        // 2^53 + 1: a double would give ...992.
        {0x00200000, 1, "9007199254740993"},
        {0x7FFFFFFF, 0xFFFFFFFFu, "9223372036854775807"},
        {INT32_MIN, 0, "-9223372036854775808"},
        {-2, 0xFFFFFFFFu, "-4294967297"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        ZTNumber n;
        EXPECT_EQ(0, n.SetInt64Parts(c.high, c.low));
        EXPECT_EQ(c.stored, Text(n));
        int64_t back = 0;
        EXPECT_EQ(0, n.GetInt64(back));
        // The halves are joined as unsigned numbers, because shifting a negative value left is
        // undefined before C++20; the result is made signed only at the end.
        EXPECT_EQ(static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(c.high)) << 32) | c.low), back);
    }

    ZTNumber n;
    EXPECT_EQ(0, n.SetLong(INT32_MIN));
    EXPECT_EQ("-2147483648", Text(n));
    // The precision learned from the first value holds for the next.
    EXPECT_EQ(E, n.SetInt64(INT64_MAX - 2));
    // INT32_MIN has ten digits and so set the precision to 10; of the nineteen digits of the new
    // value the last ten remain.
    EXPECT_EQ("6854775805", Text(n));
    ZTNumber fresh;
    EXPECT_EQ(0, fresh.SetInt64(INT64_MAX - 2));
    EXPECT_EQ("9223372036854775805", Text(fresh));
}

struct IntegerCase {
    const char *text;
    int32_t result;
    // Expected output even where the result is E: a value out of range becomes the nearest limit,
    // and a fraction is cut toward zero, so -12.75 gives -12. The type is wide enough for the
    // tests of both getters.
    int64_t value;
};

TEST(ZTNumberGetLong, FractionAndRangeFail) {
    const IntegerCase cases[] = {
        {"0", 0, 0},
        {"-123456789", 0, -123456789},
        {"2147483647", 0, INT32_MAX},
        {"-2147483648", 0, INT32_MIN},
        {"2147483648", E, INT32_MAX},
        {"-2147483649", E, INT32_MIN},
        {"99999999999999999999999", E, INT32_MAX},
        {"12.5", E, 12},
        {"-12.75", E, -12},
        {"-0.5", E, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        ZTNumber n;
        ASSERT_EQ(0, n.SetTextA(c.text));
        // No row expects 77, so a call that leaves its output untouched is noticed.
        int32_t out = 77;
        EXPECT_EQ(c.result, n.GetLong(out));
        EXPECT_EQ(c.value, out);
    }

    // A carry leaves a fraction of zeros: still a fraction.
    ZTNumber carried = Column(10, 1);
    // 11.96 rounds up to 12.0, and this zero stays in the text, unlike one typed at the end of
    // "1.50". GetLong goes by the text and therefore returns E although the value is whole.
    ASSERT_EQ(0, carried.SetTextA("11.96"));
    ASSERT_EQ("12.0", Text(carried));
    int32_t out = 0;
    EXPECT_EQ(E, carried.GetLong(out));
    EXPECT_EQ(12, out);

    ZTNumber empty;
    out = 77;
    // An empty number reads as 0 without an error, and the output is overwritten.
    EXPECT_EQ(0, empty.GetLong(out));
    EXPECT_EQ(0, out);
}

TEST(ZTNumberGetInt64, ExactOverTheWholeRange) {
    const IntegerCase cases[] = {
        {"9223372036854775807", 0, INT64_MAX},
        {"-9223372036854775808", 0, INT64_MIN},
        {"9007199254740993", 0, 9007199254740993LL},
        {"9223372036854775808", E, INT64_MAX},
        {"-9223372036854775809", E, INT64_MIN},
        {"123456789012345678901234567890", E, INT64_MAX},
        {"1.5", E, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        ZTNumber n;
        ASSERT_EQ(0, n.SetTextA(c.text));
        int64_t out = 77;
        EXPECT_EQ(c.result, n.GetInt64(out));
        EXPECT_EQ(c.value, out);
    }
}

TEST(ZTNumberGetDouble, ReadsTheTextWithAPoint) {
    struct Case {
        const char *text;
        double value;
    };
    const Case cases[] = {{"123.45", 123.45}, {"-0.5", -0.5}, {"7", 7.0}, {"", 0.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        ZTNumber n;
        // Setting "" would store "0", so the row with the empty text leaves its number unset and
        // tests the empty state.
        if (*c.text) {
            ASSERT_EQ(0, n.SetTextA(c.text));
        }
        double out = 77.0;
        EXPECT_EQ(0, n.GetDouble(out));
        // Compared without tolerance: the text has to give the very double that the compiler makes
        // of the literal.
        EXPECT_EQ(c.value, out);
    }

    ZTNumber huge;
    // A one with 400 zeros is beyond the range of a double. GetDouble then gives an infinite value
    // with the sign kept and returns 0, whereas the integer getters return E when out of range.
    ASSERT_EQ(0, huge.SetTextA(("-1" + std::string(400, '0')).c_str()));
    double out = 0.0;
    EXPECT_EQ(0, huge.GetDouble(out));
    EXPECT_EQ(-HUGE_VAL, out);
}

TEST(ZTNumberGetFixedDigits, PadsToScaleAndPrecision) {
    struct Case {
        int16_t precision;
        int16_t scale;
        const char *text;
        // Digits without the point: the fraction is filled to the scale, then zeros go in front up
        // to the precision. At 5 and 2, "12.5" becomes 1250 and then 01250; a minus sign comes on
        // top of the five digits.
        const char *fixed;
    };
    const Case cases[] = {
        {5, 2, "12.5", "01250"}, {5, 2, "-12.5", "-01250"}, {5, 2, "123.45", "12345"},
        {3, 0, "7", "007"},      {4, 2, "0", "0000"},       {2, 0, "1234", "34"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        ZTNumber n = Column(c.precision, c.scale);
        // The result is not checked, since "1234" does not fit precision 2 and only its last two
        // digits are kept.
        n.SetTextA(c.text);
        const ZTString fixed = n.GetFixedDigits();
        EXPECT_EQ(c.fixed, std::string(fixed.GetText(), fixed.GetLength()));
    }
}

TEST(ZTNumberCompare, OrdersNumerically) {
    // Ascending; equal texts appear once.
    const char *ordered[] = {"-100", "-20", "-1.5", "-1.25", "-1", "0", "0.05", "0.5", "3", "10", "10.25", "10.3"};
    std::vector<ZTNumber> numbers;
    for (const char *t : ordered) {
        ZTNumber n;
        ASSERT_EQ(0, n.SetTextA(t));
        numbers.push_back(n);
    }
    // Runs through both directions of each pair and each number against itself, so a Compare that
    // is not symmetric fails as well.
    for (size_t i = 0; i < numbers.size(); ++i) {
        for (size_t j = 0; j < numbers.size(); ++j) {
            SCOPED_TRACE(std::string(ordered[i]) + " vs " + ordered[j]);
            const int32_t c = numbers[i].Compare(numbers[j]);
            if (i < j)
                EXPECT_LT(c, 0);
            else if (i > j)
                EXPECT_GT(c, 0);
            else
                EXPECT_EQ(0, c);
        }
    }
}

TEST(ZTNumberDiffers, ComparesPrecisionScaleAndText) {
    ZTNumber a = Column(10, 2);
    a.SetTextA("1.5");
    ZTNumber b;
    b.Assign(a);
    EXPECT_FALSE(a.Differs(b));

    ZTNumber sameTextOtherScale = Column(10, 3);
    sameTextOtherScale.SetTextA("1.5");
    // Both texts are "1.5"; the scale alone makes them differ.
    EXPECT_TRUE(a.Differs(sameTextOtherScale));

    // Assign gave b the precision and scale of a, so here the text is what differs.
    b.SetTextA("1.25");
    EXPECT_TRUE(a.Differs(b));

    // Clear also forgets the column, which leaves b the same as a new number.
    b.Clear();
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(0, b.GetPrecision());
    EXPECT_EQ(-1, b.GetScale());
    EXPECT_FALSE(b.Differs(ZTNumber()));
}

} // namespace zt_number_test

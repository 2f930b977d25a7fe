/*
 * Checks the conversions between UTF-8, UTF-16 and code page 1252, the case mappings, and the
 * reading and writing of numbers and dates. Most tests walk a table of inputs and expected results
 * and print the input on a mismatch. Where a conversion loses nothing it is also run backwards,
 * and parsers are checked for their value only when they accept the text. The tests share no
 * state, and the one that needs a current date passes a fixed one.
 */
#include "platform/sqlengine/Formats.h"
#include "platform/sqlengine/TextCodec.h"

#include <gtest/gtest.h>

namespace text_and_formats_test {

using namespace psql;

TEST(TextCodec, Utf16RoundTripKeepsSurrogatePairs) {
    const std::string text = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"; // a, ä, €, U+1F600
    const std::u16string wide = Utf8ToUtf16(text);
    // The last character lies above U+FFFF and takes two units: 0x1F600 less 0x10000 is 0xF600,
    // whose upper ten bits 0x3D give 0xD83D and whose lower ten 0x200 give 0xDE00.
    EXPECT_EQ(wide, (std::u16string{u'a', 0x00E4, 0x20AC, 0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(TextCodec, MalformedInputBecomesReplacementCharacter) {
    // A lead byte with nothing after it counts as one bad sequence. The overlong form below also
    // yields a single replacement for its three bytes, not one for each.
    EXPECT_EQ(Utf8ToUtf16("\xC3"), std::u16string(1, 0xFFFD));
    EXPECT_EQ(Utf8ToUtf16("\xE0\x80\x80"), std::u16string(1, 0xFFFD)); // overlong
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, 0xD800)), "\xEF\xBF\xBD"); // lone surrogate
}

TEST(TextCodec, WesternCodePage) {
    struct Case {
        std::string utf8;
        std::string cp1252;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"\xC3\xA4\xC3\x9F", "\xE4\xDF"}, // äß
        {"\xE2\x82\xAC", "\x80"},         // euro sign
        {"\xC5\xA0", "\x8A"},             // Š
        {"\xE2\x80\x9C", "\x93"},         // left double quote
        {"\xD0\x96", "?"},                // Cyrillic Zhe has no place
        {"\xF0\x9F\x98\x80", "?"},        // nor has an emoji
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
        // A question mark stands for a character that was lost, so there is no way back to check.
        if (c.cp1252 != "?") {
            EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
        }
    }
    // Byte 0x81 becomes U+0081 and returns as the same byte, so undefined bytes also survive a
    // round trip.
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xC2\x81"); // a byte without a character keeps its value
    EXPECT_EQ(Utf8ToCp1252("\xC2\x81"), "\x81");
}

TEST(TextCodec, UnicodeCaseMapping) {
    // The literal is split because b and c are hex digits and would otherwise be read as part of
    // the escape before them; the e of the next word is split off for the same reason.
    EXPECT_EQ(UpperCase("\xC3\xA4"
                        "bc"),
              "\xC3\x84"
              "BC"); // äbc -> ÄBC
    EXPECT_EQ(UpperCase("stra\xC3\x9F"
                        "e"),
              "STRASSE"); // ß -> SS
    EXPECT_EQ(LowerCase("\xC3\x84\xC3\x96\xC3\x9C"), "\xC3\xA4\xC3\xB6\xC3\xBC");
    // Only the letters a to z change here; the bytes of the ä pass through untouched.
    EXPECT_EQ(AsciiUpper("abc\xC3\xA4"), "ABC\xC3\xA4");
}

TEST(Formats, NumberTexts) {
    struct Case {
        double value;
        int scale;
        char separator;
        const char *expected;
    };
    // A scale of -1 sets no limit on decimals, while 2 rounds to at most two and drops trailing
    // zeros, so 12.0 gives 12. A zero before the separator is left out, an exponent is not
    // written, and -0.001 rounded to two places gives 0 without a sign. The sum 0.1 + 0.2 must not
    // show its binary remainder.
    const Case cases[] = {
        {0.5, -1, '.', ".5"},
        {-0.5, -1, '.', "-.5"},
        {0.5, -1, ',', ",5"},
        {123, -1, '.', "123"},
        {-7, -1, '.', "-7"},
        {0, -1, '.', "0"},
        {12.5, 2, '.', "12.5"},
        {12.0, 2, '.', "12"},
        {1.006, 2, '.', "1.01"},
        {-0.001, 2, '.', "0"},
        {1e20, -1, '.', "100000000000000000000"},
        {1.5e-7, -1, '.', ".00000015"},
        {0.1 + 0.2, -1, '.', ".3"},
        {123456.789, -1, ',', "123456,789"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.scale, c.separator), c.expected) << c.value << " scale " << c.scale;
    // The smallest 64-bit value is written as a subtraction because its digits without the sign do
    // not fit the signed type.
    EXPECT_EQ(FormatInteger(-9223372036854775807LL - 1), "-9223372036854775808");
}

TEST(Formats, ParseNumber) {
    struct Case {
        const char *text;
        char separator;
        bool ok;
        double value;
        bool isInteger;
    };
    // Blanks around the number are accepted, but a decimal separator other than the given one is
    // not. An exponent makes the value a non-integer even when it is whole, as 1e3 shows. The last
    // value is 2 to the 63rd, one more than int64_t holds, so it is a valid number but not an
    // integer.
    const Case cases[] = {
        {"42", '.', true, 42, true},
        {" -7 ", '.', true, -7, true},
        {".5", '.', true, 0.5, false},
        {"12,50", ',', true, 12.5, false},
        {"12,50", '.', false, 0, false},
        {"1e3", '.', true, 1000, false},
        {"", '.', false, 0, false},
        {"-", '.', false, 0, false},
        {"1e", '.', false, 0, false},
        {"abc", '.', false, 0, false},
        {"9223372036854775808", '.', true, 9223372036854775808.0, false},
    };
    for (const Case &c : cases) {
        double v = 0;
        bool isInt = false;
        int64_t iv = 0;
        EXPECT_EQ(ParseNumber(c.text, c.separator, v, isInt, iv), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
            EXPECT_EQ(isInt, c.isInteger) << c.text;
        }
    }
}

TEST(Formats, DateTexts) {
    struct Case {
        const char *text;
        bool ok;
        DateTime expected;
    };
    // A missing time means midnight and missing seconds mean 0, while a fraction of a second is
    // dropped. Month and day need two digits, the day must exist in that year, hour 24 is refused,
    // and so is text left over at the end.
    const Case cases[] = {
        {"2024-01-31 10:20:30", true, {2024, 1, 31, 10, 20, 30}},
        {"2024-02-29", true, {2024, 2, 29, 0, 0, 0}},
        {"2024-02-29T23:59", true, {2024, 2, 29, 23, 59, 0}},
        {"2024-02-29 23:59:58.123", true, {2024, 2, 29, 23, 59, 58}},
        {"2023-02-29", false, {}},
        {"2024-13-01", false, {}},
        {"2024-01-01 24:00:00", false, {}},
        {"2024-1-01", false, {}},
        {"2024-01-01 10:00:00x", false, {}},
    };
    for (const Case &c : cases) {
        DateTime d;
        EXPECT_EQ(ParseDateText(c.text, d), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(d, c.expected) << c.text;
        }
    }
    EXPECT_EQ(FormatDateText({2024, 1, 2, 3, 4, 5}), "2024-01-02 03:04:05");
}

TEST(Formats, DatesByFormat) {
    // Fills what the format does not mention: year and month come from here, but the day becomes 1
    // and the time 0. So 07 read as MM gives 2030-07-01, not the 15th.
    const DateTime now{2030, 6, 15, 12, 0, 0};
    struct Case {
        const char *text;
        const char *format;
        bool ok;
        DateTime expected;
    };
    // AM or PM in the format only marks the place, and the text may hold either one. Hour 12 with
    // AM is hour 0 and with PM stays 12, while 13 is refused beside such a marker.
    const Case cases[] = {
        {"2024:01:31", "yyyy:mm:dd", true, {2024, 1, 31, 0, 0, 0}},
        {"31.01.2024 17:05:09", "DD.MM.YYYY HH24:MI:SS", true, {2024, 1, 31, 17, 5, 9}},
        {"12:30 PM", "HH:MI AM", true, {2030, 6, 1, 12, 30, 0}},
        {"12:30 AM", "HH12:MI PM", true, {2030, 6, 1, 0, 30, 0}},
        {"07", "MM", true, {2030, 7, 1, 0, 0, 0}},
        {"24/01/31", "YY/MM/DD", true, {2024, 1, 31, 0, 0, 0}},
        {"2024-02-30", "YYYY-MM-DD", false, {}},
        {"2024:01:31 extra", "yyyy:mm:dd", false, {}},
        {"13:00 PM", "HH:MI AM", false, {}},
    };
    for (const Case &c : cases) {
        DateTime d;
        EXPECT_EQ(ParseDateWithFormat(c.text, c.format, now, d), c.ok) << c.text << " / " << c.format;
        if (c.ok) {
            EXPECT_EQ(d, c.expected) << c.text;
        }
    }
    // Text in double quotes within the format is copied out without the quotes.
    EXPECT_EQ(FormatDateWithFormat({2024, 1, 31, 17, 5, 9}, "DD.MM.YYYY HH24:MI:SS \"Uhr\""),
              "31.01.2024 17:05:09 Uhr");
    // Hour 0 is written as 12 on the twelve-hour clock.
    EXPECT_EQ(FormatDateWithFormat({2024, 1, 31, 0, 5, 9}, "HH:MI AM"), "12:05 AM");
}

} // namespace text_and_formats_test

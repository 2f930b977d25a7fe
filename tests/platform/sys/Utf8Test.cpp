#include "platform/sys/Utf8.h"

#include <gtest/gtest.h>

namespace utf8_test {

using namespace psys;

TEST(Utf8Codec, MalformedSequencesBecomeOneReplacementEach) {
    struct Case {
        const char *name;
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"ascii and two-byte", "a\xC3\xA4", u"a\u00E4"},
        {"four bytes give a surrogate pair", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"truncated at the end", "a\xE2\x82", u"a\uFFFD"},
        {"truncated before ascii",
         "\xE2\x82"
         "b",
         u"\uFFFDb"},
        {"stray continuation", "\x80x", u"\uFFFDx"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
        {"invalid lead", "\xFF", u"\uFFFD"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.name;
    }
    // Back again: a lone half becomes U+FFFD, a pair one four-byte sequence.
    EXPECT_EQ(Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

TEST(Utf8Codec, DecodeReadsTheShapeOnly) {
    struct Case {
        std::string bytes;
        std::size_t length;
        char32_t cp;
    };
    const Case cases[] = {
        {"A", 1, U'A'},
        {"\xC3\xA4", 2, 0xE4},
        {"\xE2\x82\xAC", 3, 0x20AC},
        {"\xF0\x9F\x98\x80", 4, 0x1F600},
        {"\xED\xA0\x80", 3, 0xD800}, // a surrogate half keeps its value for the caller to pair
        {"\xC0\xAF", 2, 0x2F},       // overlong: the caller checks the value
        {"\xE2\x82", 0, 0},
        {"\x80", 0, 0},
    };
    for (const Case &c : cases) {
        char32_t cp = 0;
        EXPECT_EQ(DecodeUtf8(c.bytes, 0, cp), c.length) << c.bytes;
        if (c.length) {
            EXPECT_EQ(cp, c.cp) << c.bytes;
        }
    }
    std::string out;
    for (char32_t cp : {U'A', char32_t(0xE4), char32_t(0x20AC), char32_t(0x1F600)})
        AppendUtf8(out, cp);
    EXPECT_EQ(out, "A\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST(Utf8Codec, WesternCodePageRoundTripsEveryByte) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const char16_t unit = Cp1252ToUnit(static_cast<unsigned char>(b));
        EXPECT_EQ(Cp1252ToUtf16(byte), std::u16string(1, unit)) << b;
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), byte) << b;
    }
    struct Case {
        unsigned char byte;
        char16_t unit;
    };
    const Case cases[] = {{0x80, 0x20AC}, {0x8A, 0x0160}, {0x93, 0x201C}, {0x9F, 0x0178},
                          {0x81, 0x0081}, {0xA0, 0x00A0}, {0xE4, 0x00E4}, {0xFF, 0x00FF}};
    for (const Case &c : cases)
        EXPECT_EQ(Cp1252ToUnit(c.byte), c.unit) << int(c.byte);

    char byte = 0;
    EXPECT_FALSE(UnitToCp1252(0x0416, byte)); // Cyrillic Zhe
    EXPECT_FALSE(UnitToCp1252(0x1F600, byte));
    EXPECT_FALSE(UnitToCp1252(0x0080, byte)); // its byte holds the euro sign
    EXPECT_EQ(Utf8ToCp1252("a\xD0\x96\xE2\x82\xAC"), "a?\x80");
    EXPECT_EQ(Utf8ToCp1252("\xD0\x96", '_'), "_");
}

} // namespace utf8_test

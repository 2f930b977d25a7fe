/*
 * Converts texts between the UTF-16 units of ZTWString and the UTF-8 bytes of ZTString in both
 * directions and compares the results with tables written out by hand. The length forecasts,
 * ZTUTF8Length and the readers' Count, are held against what the conversions deliver. The two
 * directions treat bad input differently: the encoder keeps a lone surrogate as three bytes, while
 * the decoder drops malformed bytes without a substitute character. Further tests cover round
 * trips over the planes, the size limit of the 8-bit string and conversion to numbered code pages.
 */
#include "base/core/string/ZTUtf8.h"

#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt_utf8_test {

// The size passes through uint16_t, so a text of up to 65535 bytes arrives whole, while 65536
// bytes would wrap to a length of 0.
ZTString Utf8(const std::string &bytes) {
    return ZTString(bytes.c_str(), static_cast<uint16_t>(bytes.size()));
}

TEST(ZTUtf8, EncodesUnitsAndPairs) {
    struct Case {
        std::u16string units;
        std::string bytes;
    } cases[] = {
        {u"A", "A"},
        {u"\u00E4", "\xC3\xA4"},
        {u"\u07FF", "\xDF\xBF"},
        {u"\u0800", "\xE0\xA0\x80"},
        {u"\u20AC", "\xE2\x82\xAC"},
        {u"\uFFFF", "\xEF\xBF\xBF"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"}, // a valid pair is one four-byte sequence
        {u"\U00010000", "\xF0\x90\x80\x80"},
        {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {u"a\U0001F600b", "a\xF0\x9F\x98\x80"
                          "b"},
        {std::u16string(1, char16_t(0xD83D)), "\xED\xA0\xBD"}, // lone surrogates stay three bytes each
        {std::u16string(1, char16_t(0xDE00)), "\xED\xB8\x80"},
        {std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, "\xED\xB8\x80\xED\xA0\xBD"},
        {std::u16string{char16_t(0xD83D), u'x'}, "\xED\xA0\xBDx"},
        {u"", ""},
    };
    for (const Case &c : cases) {
        const ZTWString wide(c.units.c_str(), static_cast<int32_t>(c.units.size()));
        const ZTString utf8 = ZTWStringToUTF8(wide);
        EXPECT_EQ(testsupport::S(utf8), c.bytes) << c.bytes;
        // The forecast has to match the real conversion unit for unit: a valid pair counts four
        // bytes, but the same two surrogates in reverse order count three each, six in all.
        EXPECT_EQ(ZTUTF8Length(wide), static_cast<int32_t>(c.bytes.size())) << c.bytes;
    }
    ZTString out;
    // A zero unit adds no byte, which is why the expected text starts with E2. The surrogate
    // appended last has no partner and is written on its own as ED A0 BD.
    ZTAppendUTF8(0, out);
    ZTAppendUTF8(0x20AC, out);
    ZTAppendUTF8(0xD83D, out);
    EXPECT_EQ(testsupport::S(out), "\xE2\x82\xAC\xED\xA0\xBD");
}

TEST(ZTUtf8, DecodesAndDropsMalformedBytes) {
    // The byte literals are split wherever a hex digit follows an escape. Written in one piece,
    // \x80 followed by b would be read as a single, longer escape.
    struct Case {
        const char *name;
        std::string bytes;
        std::u16string units;
    } cases[] = {
        {"four-byte sequence gives a pair",
         "A\xF0\x9F\x98\x80"
         "B",
         u"A\U0001F600B"},
        {"pair written as two three-byte sequences", "\xED\xA0\xBD\xED\xB8\x80", u"\U0001F600"},
        {"two-byte", "\xC3\xA4", u"\u00E4"},
        {"three-byte", "\xE2\x82\xAC", u"\u20AC"},
        {"largest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"broken two-byte drops both",
         "\xC3"
         "A",
         u""},
        {"lone lead at the end", "x\xC3", u"x"},
        {"lead with zero bits",
         "\xC0\x80"
         "a",
         u"a"},
        {"overlong two-byte kept", "\xC1\x81", u"A"},
        {"stray continuation",
         "\x80"
         "A\xBF",
         u"A"},
        {"three-byte broken second",
         "\xE2"
         "A\xAC"
         "b",
         u"b"},
        {"three-byte broken third",
         "\xE2\x82"
         "Ab",
         u"b"},
        {"three-byte too short", "\xE2\x82", u""},
        {"four-byte broken keeps the breaking byte",
         "\xF0\x9F\x98"
         "A",
         u"A"},
        {"four-byte too short", "\xF0\x9F\x98", u""},
        {"four-byte overlong",
         "\xF0\x80\x80\x80"
         "z",
         u"z"},
        {"four-byte beyond U+10FFFF",
         "\xF4\x90\x80\x80"
         "z",
         u"z"},
        {"five-byte lead",
         "\xF8\x88\x80\x80\x80"
         "z",
         u"z"},
        {"invalid lead",
         "\xFF"
         "A",
         u"A"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // How much a broken sequence swallows depends on its lead. Two- and three-byte leads take
        // their full length, so E2 82 A b leaves just b, while a four-byte lead gives back the
        // byte that broke it, so F0 9F 98 A leaves A. Of the overlong forms, C1 81 still decodes
        // to 0x41, but C0 80 is dropped.
        EXPECT_EQ(testsupport::U(ZTWStringFromUTF8(Utf8(c.bytes))), c.units);
        _UTF8Reader reader(Utf8(c.bytes));
        // Count is in UTF-16 units, not characters, so a four-byte sequence counts as two and
        // dropped bytes count as none.
        EXPECT_EQ(reader.Count(), static_cast<int32_t>(c.units.size()));
    }
}

TEST(ZTUtf8, ReaderCountKeepsThePosition) {
    _UTF8Reader reader(Utf8("a\xF0\x9F\x98\x80"
                            "b"));
    char16_t unit = 0;
    ASSERT_EQ(reader.Next(unit), 0);
    EXPECT_EQ(unit, u'a');
    // One four-byte sequence takes two calls. U+1F600 less 0x10000 is 0xF600; its upper ten bits
    // give D83D now and its lower ten give DE00 on the next call. Count is called between the two,
    // where the reader still owes the second half.
    ASSERT_EQ(reader.Next(unit), 0);
    EXPECT_EQ(unit, 0xD83D);
    EXPECT_EQ(reader.Count(), 4); // counts from the start, then goes on where it was
    ASSERT_EQ(reader.Next(unit), 0);
    EXPECT_EQ(unit, 0xDE00);
    ASSERT_EQ(reader.Next(unit), 0);
    EXPECT_EQ(unit, u'b');
    // The end is told by the return value 1, with the unit set to 0, and asking again gives 1
    // again.
    EXPECT_EQ(reader.Next(unit), 1);
    EXPECT_EQ(unit, 0);
    EXPECT_EQ(reader.Next(unit), 1);

    // A text of zero units shows why callers must test the return value and not the unit: both
    // zeros are delivered with 0 before the end is reported.
    ZTWString zeros;
    zeros.Fill(2, 0);
    _WStrReader wide(zeros);
    EXPECT_EQ(wide.Count(), 2);
    EXPECT_EQ(wide.Next(unit), 0);
    EXPECT_EQ(unit, 0);
    EXPECT_EQ(wide.Next(unit), 0);
    EXPECT_EQ(wide.Next(unit), 1);
}

TEST(ZTUtf8, EveryCharacterRoundTrips) {
    // The basic plane (without surrogates) in pieces that fit an 8-bit string, then samples
    // of every supplementary plane.
    std::vector<std::u16string> pieces;
    std::u16string piece;
    // Starts at 1 because the encoder drops a zero unit, which could not come back.
    for (uint32_t u = 1; u <= 0xFFFF; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF)
            continue;
        piece.push_back(static_cast<char16_t>(u));
        // At three bytes a unit at most, 20000 units need no more than 60000 bytes, so the encoded
        // piece is not cut.
        if (piece.size() == 20000) {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    // The step is one less than the 0x400 characters that share a high surrogate. From the second
    // sample on, the high half rises by one while the low half falls by one, so 1026 samples meet
    // each high and each low surrogate and end exactly at U+10FFFF.
    for (uint32_t cp = 0x10000; cp <= 0x10FFFF; cp += 0x3FF) {
        const uint32_t v = cp - 0x10000;
        piece.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
        piece.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    }
    pieces.push_back(piece);
    for (const std::u16string &p : pieces) {
        const ZTWString wide(p.c_str(), static_cast<int32_t>(p.size()));
        const ZTString utf8 = ZTWStringToUTF8(wide);
        ASSERT_EQ(utf8.GetLength(), ZTUTF8Length(wide));
        EXPECT_EQ(testsupport::U(ZTWStringFromUTF8(utf8)), p);
    }
}

TEST(ZTUtf8, LongTextIsCutBetweenSequences) {
    ZTWString wide;
    wide.Fill(40000, u'\u00E4');
    // The forecast is the uncut size, 40000 units of two bytes. The conversion stops at 65522
    // bytes, which is 32761 whole sequences, so a caller can detect a cut by comparing the two
    // lengths.
    EXPECT_EQ(ZTUTF8Length(wide), 80000);
    const ZTString utf8 = ZTWStringToUTF8(wide);
    EXPECT_EQ(utf8.GetLength(), 65522);
    EXPECT_EQ(ZTWStringFromUTF8(utf8).GetLength(), 32761);
}

TEST(ZTUtf8, CodePageConversions) {
    struct Case {
        std::string utf8;
        int32_t page;
        std::string bytes;
        bool readsBack; // the merged set decodes as Western, and '?' has no way back
    } cases[] = {
        {"\xC3\xA4\xE2\x82\xAC", 0, "\xE4\x80", true},
        {"\xD0\x96", 2, "\xC6", true},
        {"\xD0\x96", 0, "?", false},
        {"\xD0\x96", 1000, "\xC6", false},
        {"x\xF0\x9F\x98\x80", 0, "x??", false}, // one question mark per UTF-16 unit
    };
    for (const Case &c : cases) {
        EXPECT_EQ(testsupport::S(ZTUTF8ToCodePage(Utf8(c.utf8), c.page)), c.bytes) << c.utf8;
        if (c.readsBack) {
            EXPECT_EQ(testsupport::S(ZTCodePageToUTF8(Utf8(c.bytes), c.page)), c.utf8) << c.utf8;
        }
    }
    // Page 3 reads byte 0x81 as U+221E but leaves 0xFF as U+00FF. On page 1000 the byte 0xC6 reads
    // as U+00C6, although U+0416 was encoded to that same byte above.
    EXPECT_EQ(testsupport::S(ZTCodePageToUTF8(ZTString("\x81\xFF"), 3)), "\xE2\x88\x9E\xC3\xBF");
    EXPECT_EQ(testsupport::S(ZTCodePageToUTF8(ZTString("\xC6"), 1000)), "\xC3\x86");
}

} // namespace zt_utf8_test

/*
 * Checks the 8-bit string type: buffer sizes, sharing between copies, editing, searching,
 * comparing, formatting and its length limit. Copies share a buffer, and a change first makes a
 * private one, so the other copies keep their text. Lengths are 16-bit numbers and results that
 * would be too long are cut. Comparison and casing read the bytes as Western text, while equality
 * looks at the bytes alone. When memory runs out, the string being built or changed becomes empty.
 */
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"

#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zt_string_test {

// In each row the capacity is the block less 12. A wish for 5 characters needs 17 bytes and so
// gets a block of 32 with room for 20. The largest block is 65535, so that its size still fits in
// 16 bits.
TEST(ZTStringBuffer, BlockSizeRoundsToSixteenAndCapsBelow64K) {
    struct Case {
        uint32_t wanted;
        uint32_t block;
        uint16_t capacity;
    } cases[] = {
        {1, 16, 4},
        {4, 16, 4},
        {5, 32, 20},
        {20, 32, 20},
        {21, 48, 36},
        {65507, 65520, 65508},
        {65508, 65535, 65523},
        {65523, 65535, 65523},
        {65535, 65535, 65523},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wanted);
        EXPECT_EQ(ZTStringBlockSize(c.wanted), c.block);
        // Null text with a count of 0 only reserves room, so the length stays 0 whatever the
        // capacity.
        ZTString s(nullptr, 0, static_cast<uint16_t>(c.wanted));
        EXPECT_EQ(s.GetCapacity(), c.capacity);
        EXPECT_EQ(s.GetLength(), 0);
    }
    // Nothing wanted means no block at all; such a string uses the common empty buffer.
    EXPECT_EQ(ZTStringBlockSize(0), 0u);
    EXPECT_TRUE(ZTString(nullptr, 0, 0).IsOnSharedEmpty());
}

TEST(ZTStringBuffer, CountedTextStopsAtEmbeddedZero) {
    const char text[] = {'a', 'b', 0, 'd', 'e'};
    EXPECT_EQ(testsupport::S(ZTString(text, 5)), "ab");
    EXPECT_EQ(testsupport::S(ZTString("abcdef", 3)), "abc");
    // npos as the count means up to the closing zero.
    EXPECT_EQ(testsupport::S(ZTString("abcdef", ZTString::npos)), "abcdef");
    EXPECT_TRUE(ZTString(static_cast<const char *>(nullptr)).IsOnSharedEmpty());
    // The first byte is the length, here 3, so the w behind the third character is not read.
    const uint8_t pascal[] = {3, 'x', 'y', 'z', 'w'};
    ZTString p;
    p.AssignPascal(pascal);
    EXPECT_EQ(testsupport::S(p), "xyz");
}

TEST(ZTStringBuffer, CopiesShareUntilTheFirstChange) {
    // Every changing operation must copy a shared buffer first and leave the other copy alone.
    struct Case {
        const char *name;
        // Receives only the copy. The original is checked afterwards, which catches an operation
        // that writes through the shared buffer.
        std::function<void(ZTString &)> change;
        const char *expected;
    } cases[] = {
        {"Append", [](ZTString &s) { s.Append("gh"); }, "abcdefgh"},
        {"AppendChar", [](ZTString &s) { s.AppendChar('g'); }, "abcdefg"},
        {"Insert", [](ZTString &s) { s.Insert(ZTString("XY"), 1); }, "aXYbcdef"},
        {"InsertChar", [](ZTString &s) { s.InsertChar('X', 0); }, "Xabcdef"},
        {"Overwrite", [](ZTString &s) { s.Overwrite(ZTString("XY"), 2); }, "abXYef"},
        {"SetAt", [](ZTString &s) { s.SetAt('X', 5); }, "abcdeX"},
        {"Delete", [](ZTString &s) { s.Delete(1, 2); }, "adef"},
        {"TrimLeft", [](ZTString &s) { s.TrimLeft('a'); }, "bcdef"},
        {"TrimRight", [](ZTString &s) { s.TrimRight('f'); }, "abcde"},
        {"Reverse", [](ZTString &s) { s.Reverse(); }, "fedcba"},
        {"MakeUpper", [](ZTString &s) { s.MakeUpper(); }, "ABCDEF"},
        {"Replace", [](ZTString &s) { s.Replace("cd", ZTString("-"), 1); }, "ab-ef"},
        {"Extract", [](ZTString &s) { s.Extract(0, 3); }, "def"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ZTString original("abcdef");
        ZTString copy(original);
        // Checked before the change, because without sharing at the start the test would pass even
        // if no operation ever made a private copy.
        EXPECT_TRUE(copy.SharesBufferWith(original));
        c.change(copy);
        EXPECT_EQ(testsupport::S(copy), c.expected);
        EXPECT_EQ(testsupport::S(original), "abcdef");
        EXPECT_FALSE(copy.SharesBufferWith(original));
    }
}

// Positions at or behind the end are tolerated: Delete, Overwrite and SetAt then do nothing, while
// Insert appends. Insert and Append also accept the string itself, so they must not lose the
// source text while moving the target; abcdef inserted into itself at 3 gives abcabcdefdef.
TEST(ZTStringEdit, OperationsOnAbcdef) {
    struct Case {
        const char *name;
        std::function<void(ZTString &)> change;
        const char *expected;
    } cases[] = {
        {"Delete to end", [](ZTString &s) { s.Delete(3, ZTString::npos); }, "abc"},
        {"Delete past end cuts", [](ZTString &s) { s.Delete(3, 50); }, "abc"},
        {"Delete middle", [](ZTString &s) { s.Delete(1, 2); }, "adef"},
        {"Delete at length", [](ZTString &s) { s.Delete(6, 1); }, "abcdef"},
        {"Insert beyond appends", [](ZTString &s) { s.Insert(ZTString("XY"), 16); }, "abcdefXY"},
        {"Insert npos appends", [](ZTString &s) { s.Insert(ZTString("XY"), ZTString::npos); }, "abcdefXY"},
        {"Insert self", [](ZTString &s) { s.Insert(s, 3); }, "abcabcdefdef"},
        {"Append self doubles", [](ZTString &s) { s.Append(s); }, "abcdefabcdef"},
        {"AppendChar 0 ignored", [](ZTString &s) { s.AppendChar(0); }, "abcdef"},
        {"Overwrite is cut at the end", [](ZTString &s) { s.Overwrite(ZTString("XYZ"), 4); }, "abcdXY"},
        {"Overwrite at length ignored", [](ZTString &s) { s.Overwrite(ZTString("X"), 6); }, "abcdef"},
        {"SetAt at length ignored", [](ZTString &s) { s.SetAt('X', 6); }, "abcdef"},
        {"Fill", [](ZTString &s) { s.Fill(3, 'z'); }, "zzz"},
        {"TrimLeft nothing", [](ZTString &s) { s.TrimLeft(' '); }, "abcdef"},
        {"Reverse", [](ZTString &s) { s.Reverse(); }, "fedcba"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ZTString s("abcdef");
        c.change(s);
        EXPECT_EQ(testsupport::S(s), c.expected);
        // Shortening and growing must both move the closing zero along, or C functions would read
        // on into old text.
        EXPECT_EQ(s.GetText()[s.GetLength()], 0);
    }
}

TEST(ZTStringEdit, TrimReverseAndExtract) {
    ZTString s("xxx");
    s.TrimRight('x');
    // Trimming away the last character returns the string to the common empty buffer.
    EXPECT_TRUE(s.IsOnSharedEmpty());
    ZTString t("  a ");
    t.TrimLeft(' ');
    EXPECT_EQ(testsupport::S(t), "a ");
    // An odd length has a middle character that stays in place, and a single character has nothing
    // to swap with.
    ZTString odd("abc"), one("a");
    odd.Reverse();
    one.Reverse();
    EXPECT_EQ(testsupport::S(odd), "cba");
    EXPECT_EQ(testsupport::S(one), "a");

    ZTString e("abcdef");
    // Extract returns the removed piece and shortens the string itself, whereas Mid only reads. A
    // count that reaches past the end is cut.
    EXPECT_EQ(testsupport::S(e.Extract(1, 2)), "bc");
    EXPECT_EQ(testsupport::S(e), "adef");
    ZTString m("abcdef");
    EXPECT_EQ(testsupport::S(m.Mid(2, 100)), "cdef");
    EXPECT_EQ(testsupport::S(m.Mid(2)), "cdef");
    EXPECT_TRUE(m.Mid(6, 1).IsEmpty());
}

TEST(ZTStringEdit, ReplaceLineBreaksAndReplace) {
    // A carriage return and a line feed side by side count as one break in either order, but two
    // carriage returns count as two. That is why c is followed by XX.
    ZTString s("a\r\nb\n\rc\r\rd");
    s.ReplaceLineBreaks("X");
    EXPECT_EQ(testsupport::S(s), "aXbXcXXd");
    ZTString plain("abc");
    const ZTString before(plain);
    plain.ReplaceLineBreaks("X");
    EXPECT_TRUE(plain.SharesBufferWith(before)); // untouched when there is no break

    struct Case {
        const char *text;
        const char *find;
        const char *with;
        // Nonzero replaces each match, 0 only the first.
        int all;
        // Limits where matches are sought. With end 2 the second ab at position 3 stays, and with
        // start 1 the first one at 0 is skipped.
        uint16_t start, end;
        const char *expected;
    } cases[] = {
        {"abcabc", "ab", "x", 1, 0, ZTString::npos, "xcxc"},
        {"abcabc", "ab", "x", 0, 0, ZTString::npos, "xcabc"},
        {"abcabc", "ab", "x", 1, 0, 2, "xcabc"},
        {"abcabc", "ab", "x", 1, 1, ZTString::npos, "abcxc"},
        {"aaa", "a", "aa", 1, 0, ZTString::npos, "aaaaaa"}, // replacements are not searched again
        {"abc", "", "x", 1, 0, ZTString::npos, "abc"},      // empty find text changes nothing
        {"abc", "zz", "x", 1, 0, ZTString::npos, "abc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + "/" + c.find);
        ZTString t(c.text);
        // The search goes on behind the inserted text. Otherwise replacing a by aa would find its
        // own result again and never finish.
        t.Replace(c.find, ZTString(c.with), c.all, c.start, c.end);
        EXPECT_EQ(testsupport::S(t), c.expected);
    }
}

TEST(ZTStringSearch, FindAndFields) {
    const ZTString abc("abc"), empty;
    EXPECT_EQ(abc.Find("bc"), 1);
    EXPECT_EQ(abc.Find("bc", 2), ZTString::npos);
    // An empty search text matches at the start position as long as that lies inside the string.
    // Position 3 is the length of abc and gives npos, and an empty string has no such position at
    // all.
    EXPECT_EQ(abc.Find("", 1), 1);
    EXPECT_EQ(abc.Find("", 3), ZTString::npos);
    EXPECT_EQ(abc.Find("abcd"), ZTString::npos);
    EXPECT_EQ(empty.Find(""), ZTString::npos);
    EXPECT_EQ(empty.Find("a"), ZTString::npos);
    EXPECT_EQ(abc.Find(ZTString("c")), 2);
    // The start position is where the search begins, but the result still counts from the front of
    // the string.
    EXPECT_EQ(ZTString("abab").FindChar('b', 2), 3);
    EXPECT_EQ(abc.FindChar('a', 3), ZTString::npos);
    EXPECT_EQ(ZTString("abab").FindLastChar('a'), 2);
    EXPECT_EQ(abc.FindLastChar('z'), ZTString::npos);
    // Reading at the length yields 0 instead of failing, so a loop may run up to the closing zero.
    EXPECT_EQ(abc.GetAt(3), 0);
    EXPECT_EQ(ZTString("\xE4").GetAt(0), 0xE4); // unsigned

    // An empty string has no fields, while a text without a separator has one. Otherwise the count
    // is the number of separators plus one, so a;;b has three and the middle one is empty.
    EXPECT_EQ(empty.GetFieldCount(';'), 0);
    EXPECT_EQ(ZTString("a").GetFieldCount(';'), 1);
    const ZTString f("a;;b");
    EXPECT_EQ(f.GetFieldCount(';'), 3);
    EXPECT_EQ(testsupport::S(f.GetField(0, ';')), "a");
    EXPECT_TRUE(f.GetField(1, ';').IsEmpty());
    EXPECT_EQ(testsupport::S(f.GetField(2, ';')), "b");
    // A field number behind the last gives an empty string, which looks the same as a field that
    // is really empty. GetFieldCount tells them apart.
    EXPECT_TRUE(f.GetField(5, ';').IsEmpty());
    EXPECT_TRUE(ZTString("a;").GetField(1, ';').IsEmpty());
}

TEST(ZTStringTests, CharacterClassTestsUseTheCLocale) {
    struct Case {
        const char *text;
        // Expected result of each test. The empty string passes all four, since no character
        // breaks the rule, so a caller that needs at least one digit must check the length too. A
        // space is not counted as visible.
        int digits, upper, alpha, visible;
    } cases[] = {
        {"", 1, 1, 1, 1},    {"0129", 1, 0, 0, 1}, {"ABC", 0, 1, 1, 1},
        {"AbC", 0, 0, 1, 1}, {"a b", 0, 0, 0, 0},  {"\xC4\xD6", 0, 0, 0, 0}, // Western letters are not C letters
        {"~!", 0, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const ZTString s(c.text);
        EXPECT_EQ(s.IsDigits(), c.digits);
        EXPECT_EQ(s.IsUpper(), c.upper);
        EXPECT_EQ(s.IsAlpha(), c.alpha);
        EXPECT_EQ(s.IsVisibleAscii(), c.visible);
    }
}

// Fixes the user's locale to German for the tests that sort text, so their results do not depend
// on the machine.
class ZTStringLocale : public ::testing::Test {
protected:
    void SetUp() override { psys::SetSettingOverride("USER_LOCALE", "de_DE"); }
    // The override is process-wide and has to go, or later tests would sort by the German rules as
    // well.
    void TearDown() override { psys::ClearSettingOverride("USER_LOCALE"); }
};

TEST_F(ZTStringLocale, CompareReadsTextAsWestern) {
    // The order is that of a dictionary and not of byte values. Digits are compared one by one and
    // not as numbers, so a10 comes before a9 because 1 comes before 9.
    struct Case {
        const char *a;
        const char *b;
        int32_t expected;
    } cases[] = {
        {"", "", 0},       {"", "a", -1},     {"a", "", 1},      {"abc", "abc", 0}, {"abc", "abd", -1},
        {"b", "a", 1},     {"a10", "a9", -1}, {"\xE4", "b", -1}, // a-umlaut sorts with a, not by its byte value 0xE4
        {"\x8A", "T", -1},                                       // 0x8A is S-caron in the Western page
        {"z", "\xE4", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        // Both overloads are checked and have to agree for each pair.
        EXPECT_EQ(ZTString(c.a).Compare(c.b), c.expected);
        EXPECT_EQ(ZTString(c.a).Compare(ZTString(c.b)), c.expected);
    }
    // A null pointer counts as empty text, so it sorts before a and equals an empty string.
    EXPECT_EQ(ZTString("a").Compare(static_cast<const char *>(nullptr)), 1);
    EXPECT_EQ(ZTString().Compare(static_cast<const char *>(nullptr)), 0);
    const ZTString s("xyz");
    // The argument points into the string's own buffer, which must not disturb the comparison.
    EXPECT_EQ(s.Compare(s.GetText()), 0);
}

TEST_F(ZTStringLocale, CompareNAndNoCase) {
    // Only the first three characters count; with four, X against Y decides.
    EXPECT_EQ(ZTString("abcX").CompareN("abcY", 3), 0);
    EXPECT_EQ(ZTString("abcX").CompareN("abcY", 4), -1);
    EXPECT_EQ(ZTString("ABC").CompareNoCase("abc"), 0);
    // The capital and small a-umlaut match although their bytes differ, so ignoring case covers
    // the Western letters and not just A to Z.
    EXPECT_EQ(ZTString("\xC4rger").CompareNoCase("\xE4RGER"), 0);
    EXPECT_EQ(ZTString("ABC").CompareNoCase(ZTString("abd")), -1);
    EXPECT_NE(ZTString("ABC").Compare("abc"), 0);
}

TEST(ZTStringCase, CasingFollowsTheWesternPage) {
    struct Case {
        const char *lower;
        const char *upper;
    } cases[] = {
        {"abc xyz 09", "ABC XYZ 09"},
        {"\xE4\xF6\xFC", "\xC4\xD6\xDC"}, // umlauts
        {"\xFF", "\x9F"},                 // y-diaeresis and its capital at 0x9F
        {"\x9A\x9C\x9E", "\x8A\x8C\x8E"}, // s-caron, oe, z-caron
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lower);
        // Each row is checked in both directions, so its two texts must be exact counterparts.
        // Letters without a partner in the page are tested separately below.
        EXPECT_EQ(testsupport::S(ZTString(c.lower).Upper()), c.upper);
        EXPECT_EQ(testsupport::S(ZTString(c.upper).Lower()), c.lower);
    }
    // Letters whose other case the page lacks stay as they are.
    EXPECT_EQ(testsupport::S(ZTString("\xDF\xB5").Upper()), "\xDF\xB5"); // sharp s, micro sign
    // Upper returns a new string and leaves its source alone, unlike MakeUpper, which changes the
    // string itself.
    const ZTString original("abc");
    const ZTString up = original.Upper();
    EXPECT_EQ(testsupport::S(original), "abc");
    EXPECT_EQ(testsupport::S(up), "ABC");
}

TEST(ZTStringCompare, EqualityIsByteExact) {
    EXPECT_TRUE(ZTString("abc") == ZTString("abc"));
    EXPECT_FALSE(ZTString("abc") == ZTString("abC"));
    EXPECT_TRUE(ZTString("ab") != ZTString("abc"));
    // A default string equals one made from empty text, whichever way each came about.
    EXPECT_TRUE(ZTStringEqual(ZTString(), ZTString("")));
    EXPECT_EQ(ZTString("abc").EqualsText("abc"), 1);
    // The text must end where the string ends: neither a shorter nor a longer one with the same
    // beginning is equal.
    EXPECT_EQ(ZTString("abc").EqualsText("ab"), 0);
    EXPECT_EQ(ZTString("abc").EqualsText("abcd"), 0);
    EXPECT_EQ(ZTString().EqualsText(nullptr), 1);
}

TEST(ZTStringFormat, FormatAndNumberHelpers) {
    ZTString s;
    // The width of five includes the point and the decimal, so 2.375 rounds to 2.4 and is padded
    // to 002.4.
    s.Format("%d-%s-%05.1f", 42, "ab", 2.375);
    EXPECT_EQ(testsupport::S(s), "42-ab-002.4");

    const std::string big(9000, 'x');
    s.Format("%s", big.c_str());
    // Formatted output is cut at 8191 characters, far below what the string itself could hold.
    // Longer texts have to be appended and not formatted.
    EXPECT_EQ(s.GetLength(), 8191);

    struct Case {
        // Covers the smallest or largest value of several integer types, where a sign or a digit
        // would be lost first. An empty format for a double falls back to six decimals, as if none
        // were given.
        ZTString value;
        const char *expected;
    } cases[] = {
        {ZTStringFromInt(-7), "-7"},
        {ZTStringFromShort(-32768), "-32768"},
        {ZTStringFromUShort(65535), "65535"},
        {ZTStringFromLong(INT32_MIN), "-2147483648"},
        {ZTStringFromULong(4294967295u), "4294967295"},
        {ZTStringFromInt64(INT64_MIN), "-9223372036854775808"},
        {ZTStringFromDouble(1.5), "1.500000"},
        {ZTStringFromDouble(1.5, ""), "1.500000"},
        {ZTStringFromDouble(2.346, "%.2f"), "2.35"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(testsupport::S(c.value), c.expected);
}

TEST(ZTStringHelpers, ConcatAndHash) {
    EXPECT_EQ(testsupport::S(ZTStringConcat(ZTString("ab"), ZTString("cd"))), "abcd");
    EXPECT_EQ(testsupport::S(ZTStringConcatText(ZTString("ab"), "cd")), "abcd");
    EXPECT_EQ(testsupport::S(ZTStringConcatTextFirst("ab", ZTString("cd"))), "abcd");
    EXPECT_EQ(testsupport::S(ZTStringConcat(ZTString(), ZTString())), "");

    EXPECT_EQ(ZTStringHash(ZTString("abcde")), 1591);
    // An empty string hashes to 1 and not to 0.
    EXPECT_EQ(ZTStringHash(ZTString()), 1);
    // 1 + 255 = 256. Read as a signed value the byte would be -1 and the result 0, so the hash
    // would depend on how the compiler treats char.
    EXPECT_EQ(ZTStringHash(ZTString("\xFF")), 256); // bytes count unsigned
    // For plain ASCII, the narrow and the wide string give the same hash, so one can be compared
    // with the other.
    EXPECT_EQ(ZTStringHash(ZTString("Hello, world")), ZTWStringHash(ZTWString(u"Hello, world")));
}

TEST(ZTStringLimits, LongResultsAreCutAtTheLargestLength) {
    ZTString s;
    // 65535 is the largest count the parameter can carry, yet it exceeds the longest text and is
    // cut.
    s.Fill(65535, 'x');
    EXPECT_EQ(s.GetLength(), ZTStringMaxLength);
    // A full string ignores further characters instead of wrapping its 16-bit length round to 0.
    s.AppendChar('y');
    EXPECT_EQ(s.GetLength(), ZTStringMaxLength);
    EXPECT_EQ(s.GetAt(ZTStringMaxLength - 1), 'x');

    ZTString half;
    half.Fill(40000, 'a');
    ZTString joined = half;
    // 40000 + 40000 does not fit, so only the first part of the second half is added.
    joined.Append(half);
    EXPECT_EQ(joined.GetLength(), ZTStringMaxLength);
    joined = half;
    joined.Insert(ZTString("BB"), 0);
    // The string has 40002 characters, which leaves room for 25521 of the longest 65523. Only the
    // inserted text is cut: it fills positions 1 to 25521, and the second B moves from 1 to 25522.
    joined.Insert(half, 1);
    EXPECT_EQ(joined.GetLength(), ZTStringMaxLength);
    EXPECT_EQ(joined.GetAt(0), 'B');
    EXPECT_EQ(joined.GetAt(1), 'a');
    EXPECT_EQ(joined.GetAt(25522), 'B'); // the rest of the original moved up behind the insert

    // 70000 is more than 16 bits can count and would wrap to 4464, so the length must be limited
    // before it is stored.
    const std::string big(70000, 'z');
    EXPECT_EQ(ZTString(big.c_str()).GetLength(), ZTStringMaxLength);
}

TEST(ZTStringMemory, FailedAllocationLeavesStringsEmpty) {
    ZTString shared("abc");
    const ZTString b("b");
    {
        psys::ScopedAllocFailure fail(0);
        EXPECT_TRUE(ZTString("abc").IsOnSharedEmpty());
        // Copying needs no memory because it only shares the buffer, so this works even while
        // allocations fail.
        ZTString copy(shared);
        copy.AppendChar('d'); // needs a private buffer, which cannot be made
        EXPECT_TRUE(copy.IsOnSharedEmpty());
        ZTString other(shared);
        // Removing text needs a private buffer too, since the other holder still uses the shared
        // one. With none to be had, the result is empty and not bc.
        other.Delete(0, 1);
        EXPECT_TRUE(other.IsEmpty());
        // -2 lies outside the usual -1, 0 and 1, so a failure can be told from an order.
        EXPECT_EQ(b.Compare("a"), -2); // no room to decode: reported as a failure
    }
    // The failed changes touched only the copies; the shared text is whole once allocation works
    // again.
    EXPECT_EQ(testsupport::S(shared), "abc");
}

// Appends up to the longest 8-bit text stay linear: the buffer is replaced a logarithmic number
// of times and the bytes copied into new buffers add up to a small multiple of the text.
TEST(ZTStringGrowth, AppendsToTheLongestTextReplaceTheBufferLogarithmicallyOften) {
    ZTString s;
    int64_t grown = 0, copied = 0;
    uint16_t capacity = s.GetCapacity();
    for (int32_t i = 0; i < ZTStringMaxLength; ++i) {
        const uint16_t before = s.GetLength();
        s.AppendChar('x');
        // A new capacity means a new buffer, and the characters held before the append were copied
        // into it.
        if (s.GetCapacity() != capacity) {
            ++grown;
            copied += before;
            capacity = s.GetCapacity();
        }
    }
    ASSERT_EQ(s.GetLength(), ZTStringMaxLength);
    // At full length the closing zero still has its place, because the capacity does not count it.
    EXPECT_EQ(s.GetText()[ZTStringMaxLength], 0);
    EXPECT_LE(grown, 30) << "about log1.5 of the length";
    // When each buffer is half as large again as the last, the copies form a shrinking series that
    // sums to about three times the text. Growing by a single 16-byte block each time would mean
    // about 4000 replacements.
    EXPECT_LE(copied, 3 * int64_t{ZTStringMaxLength});
    s.AppendChar('y');
    EXPECT_EQ(s.GetLength(), ZTStringMaxLength) << "the longest text stays the longest";
}

} // namespace zt_string_test

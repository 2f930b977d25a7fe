// Locale comparison, casing, formatting and code-page operations of ZTWString.
#include "base/core/string/ZTWString.h"

#include "base/core/string/ZTString.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace ztw_string_text_test {

using testsupport::U;

class ZTWStringLocale : public ::testing::Test {
protected:
    void SetUp() override { psys::SetSettingOverride("USER_LOCALE", "de_DE"); }
    void TearDown() override { psys::ClearSettingOverride("USER_LOCALE"); }
};

TEST_F(ZTWStringLocale, CompareEmptyNullAndOwnText) {
    ZTWString empty;
    ZTWString abc(u"abc");
    EXPECT_EQ(empty.Compare(u""), 0);
    EXPECT_EQ(empty.Compare(static_cast<const char16_t *>(nullptr)), 0);
    EXPECT_EQ(empty.Compare(u"a"), -1);
    EXPECT_EQ(abc.Compare(static_cast<const char16_t *>(nullptr)), 1);
    EXPECT_EQ(abc.Compare(u""), 1);
    EXPECT_EQ(abc.Compare(abc.GetText()), 0);
    ZTWString shared(abc);
    EXPECT_EQ(abc.Compare(shared), 0);
    EXPECT_EQ(empty.Compare(ZTWString()), 0);
}

TEST_F(ZTWStringLocale, CompareFollowsTheUserLocale) {
    struct Case {
        const char16_t *a;
        const char16_t *b;
        int32_t compare;
        int32_t noCase;
    } cases[] = {
        {u"abc", u"abd", -1, -1},
        {u"abd", u"abc", 1, 1},
        {u"abc", u"abc", 0, 0},
        {u"abc", u"ABC", -1, 0},
        {u"\u00c4pfel", u"\u00e4PFEL", 1, 0},
        {u"\u00e4rger", u"Birne", -1, -1},
        {u"Zebra", u"apfel", 1, 1},
        {u"a1", u"a2", -1, -1},
        {u"abc", u"ab", 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (&c - cases));
        ZTWString a(c.a);
        EXPECT_EQ(a.Compare(c.b), c.compare);
        EXPECT_EQ(a.Compare(ZTWString(c.b)), c.compare);
        EXPECT_EQ(a.CompareNoCase(c.b), c.noCase);
        EXPECT_EQ(a.CompareNoCase(ZTWString(c.b)), c.noCase);
    }
    // Sorting follows the setting: Swedish puts a umlaut after z.
    EXPECT_EQ(ZTWString(u"\u00e4").Compare(u"z"), -1);
    psys::SetSettingOverride("USER_LOCALE", "sv_SE");
    EXPECT_EQ(ZTWString(u"\u00e4").Compare(u"z"), 1);
}

TEST_F(ZTWStringLocale, CompareNLooksAtTheFirstUnitsOnly) {
    ZTWString s(u"abcdef");
    EXPECT_EQ(s.CompareN(u"abcXYZ", 3), 0);
    EXPECT_EQ(s.CompareN(u"abcXYZ", 4), -1);
    EXPECT_EQ(s.CompareN(u"ab", 3), 1);
    EXPECT_EQ(s.CompareN(u"abcdef", 100), 0);
    EXPECT_EQ(s.CompareN(u"abcdefg", -1), -1);
    EXPECT_EQ(s.CompareN(u"zzz", 0), 0);
    EXPECT_EQ(ZTWString(u"ab").CompareN(u"abc", 2), 0);
}

TEST_F(ZTWStringLocale, CompareWithEightBitText) {
    ZTWString s(u"\u00e4\u20ac");
    EXPECT_EQ(s.Compare("\xe4\x80", 0), 0);
    EXPECT_EQ(s.Compare("a", 0), 1);
    EXPECT_EQ(s.Compare(static_cast<const char *>(nullptr), 0), 1);
    EXPECT_EQ(ZTWString(u"\u0416").Compare("\xc6", 2), 0);
}

TEST(ZTWStringCase, MakeUpperLowerAndCopies) {
    ZTWString s(u"Gr\u00fc\u00dfe 42");
    ZTWString shared(s);
    s.MakeUpper();
    EXPECT_EQ(U(s), u"GR\u00dc\u00dfE 42");
    EXPECT_EQ(U(shared), u"Gr\u00fc\u00dfe 42");
    s.MakeLower();
    EXPECT_EQ(U(s), u"gr\u00fc\u00dfe 42");

    ZTWString word(u"MiXeD");
    EXPECT_EQ(U(word.Upper()), u"MIXED");
    EXPECT_EQ(U(word.Lower()), u"mixed");
    EXPECT_EQ(U(word), u"MiXeD");
}

// ---------------------------------------------------------------------------------------------
// Formatting

TEST(ZTWStringFormat, FormatsIntoTheString) {
    ZTWString s(u"old");
    s.Format(u"%s=%d, %S %.2f%%", u"x", 42, "narrow", 1.5);
    EXPECT_EQ(U(s), u"x=42, narrow 1.50%");
    // The string's own text as an argument.
    s.Format(u"[%s]", s.GetText());
    EXPECT_EQ(U(s), u"[x=42, narrow 1.50%]");
    s.Format(u"");
    EXPECT_TRUE(s.IsEmpty());
}

TEST(ZTWStringFormat, OutputIsLimitedTo8191Units) {
    std::u16string longText(9000, u'w');
    ZTWString s;
    s.Format(u"%s", longText.c_str());
    EXPECT_EQ(s.GetLength(), 8191);
    EXPECT_EQ(U(s), longText.substr(0, 8191));
    s.Format(u"%9000d", 1);
    EXPECT_EQ(s.GetLength(), 8191);
}

TEST(ZTWStringFormat, FailedAllocationLeavesTheStringEmpty) {
    ZTWString s(u"keep");
    {
        psys::ScopedAllocFailure fail;
        s.Format(u"%d", 7);
    }
    EXPECT_TRUE(s.IsEmpty());
}

TEST(ZTWStringFormat, NumbersToText) {
    struct Case {
        const char *what;
        ZTWString actual;
        std::u16string expected;
    } cases[] = {
        {"int", ZTWStringFromInt(-5), u"-5"},
        {"int min", ZTWStringFromInt(INT_MIN), u"-2147483648"},
        {"short", ZTWStringFromShort(-32768), u"-32768"},
        {"ushort", ZTWStringFromUShort(65535), u"65535"},
        {"long", ZTWStringFromLong(-2147483647 - 1), u"-2147483648"},
        {"ulong", ZTWStringFromULong(4294967295u), u"4294967295"},
        {"int64", ZTWStringFromInt64(INT64_MIN), u"-9223372036854775808"},
        {"double default", ZTWStringFromDouble(1.5), u"1.500000"},
        {"double null format", ZTWStringFromDouble(1.5, static_cast<const char16_t *>(nullptr)), u"1.500000"},
        {"double empty format", ZTWStringFromDouble(1.5, u""), u"1.500000"},
        {"double format", ZTWStringFromDouble(1.75, u"%.1e"), u"1.8e+000"},
        {"double string format", ZTWStringFromDouble(2.5, ZTWString(u"<%.2f>")), u"<2.50>"},
        {"double 8-bit format", ZTWStringFromDouble(2.5, "%.3f \xb0", 0), u"2.500 \u00b0"},
        {"double 8-bit empty format", ZTWStringFromDouble(2.5, "", 0), u"2.500000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(U(c.actual), c.expected) << c.what;
}

// ---------------------------------------------------------------------------------------------
// 8-bit text in code pages

TEST(ZTWStringCodePage, ConvertsEightBitText) {
    ZTWString s;
    s.AppendByte(0x41, 0);
    s.AppendByte(0x80, 0);
    s.AppendByte(0xC6, 2);
    s.AppendByte(0x00, 0);
    EXPECT_EQ(U(s), u"A\u20ac\u0416");

    s.AssignFromString(ZTString("\xe4h"), 0);
    EXPECT_EQ(U(s), u"\u00e4h");
    s.AppendString(ZTString("\x88"), 2);
    EXPECT_EQ(U(s), u"\u00e4h\u20ac");

    ZTWString lines(u"a\r\nb");
    lines.ReplaceLineBreaks("\xb6", 0);
    EXPECT_EQ(U(lines), u"a\u00b6b");
    lines = u"a\nb";
    lines.ReplaceLineBreaks(static_cast<const char *>(nullptr), 0);
    EXPECT_EQ(U(lines), u"ab");
}

} // namespace ztw_string_text_test

/*
 * Checks how a name pattern is filled: each placeholder is replaced by the value at the same
 * position in a parallel list, and characters unfit for a name become underscores. The result is
 * limited to 255 characters, which is reached by shortening long values and never the pattern's
 * fixed text. If the fixed text leaves too little room, the call fails and the output is empty.
 */
#include "base/core/string/ZTFillNamePattern.h"

#include "base/core/object/ZTErrors.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace fill_name_pattern_test {

// Copies by the stored length, so a wrong length would show up in the comparison.
std::u16string Of(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// Names and values are matched by index, so each value list below has four entries, with empty
// ones for placeholders that the pattern does not use.
const std::vector<ZTWString> kNames = {ZTWString(u"<KAT>"), ZTWString(u"<VAR>"), ZTWString(u"<PAGE>"),
                                       ZTWString(u"<DVFKEYI>")};

TEST(ZTFillNamePatternTest, PlaceholdersGetTheirValuesAndTheMarkedCharactersBecomeUnderscores) {
    struct Case {
        const char16_t *pattern;
        std::vector<ZTWString> values;
        std::u16string name;
    };
    // In the second case the point of the pattern is replaced as well: a(b) gives a_b_, the point
    // gives an underscore, and together they form a_b__a_b_.
    const Case cases[] = {
        {u"<KAT>_<VAR>_<PAGE>_<DVFKEYI>", {u"Spring/Summer 2024", u"DE", u"1", u"4711"},
         u"Spring_Summer_2024_DE_1_4711"},
        {u"<KAT>.<KAT>", {u"a(b)", u"", u"", u""}, u"a_b__a_b_"},
        // A value that holds a placeholder's text stays as it is: it is never searched again.
        {u"<KAT>-<VAR>", {u"<VAR>", u"x", u"", u""}, u"_VAR_-x"},
        {u"!\"$%&/()=?\\@*+<>|#';:,.^ z", {u"", u"", u"", u""}, u"_________________________z"},
        {u"no placeholder", {u"a", u"b", u"c", u"d"}, u"no_placeholder"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case &c = cases[i];
        ZTWString out;
        ASSERT_EQ(ZTFillNamePattern(ZTWString(c.pattern), kNames, c.values, out), 0);
        EXPECT_EQ(Of(out), c.name);
    }
}

TEST(ZTFillNamePatternTest, LongValuesAreCutToOneLengthAndATooLongPatternIsRefused) {
    const std::u16string long1(200, u'a'), long2(200, u'b');
    ZTWString out;
    ASSERT_EQ(ZTFillNamePattern(ZTWString(u"<KAT>-<VAR>-<PAGE>"), kNames,
                                {ZTWString(long1.c_str()), ZTWString(long2.c_str()), ZTWString(u"7"),
                                 ZTWString()},
                                out),
              0);
    const std::u16string name = Of(out);
    EXPECT_LE(name.size(), 255u);
    // Both long values cut alike, the short one kept whole.
    EXPECT_EQ(name, std::u16string(126, u'a') + u"-" + std::u16string(126, u'b') + u"-7");

    const std::u16string fixed(253, u'x');
    // Beside 253 fixed characters there is room for two, but three values want at least one each,
    // so the pattern is refused.
    EXPECT_EQ(ZTFillNamePattern(ZTWString((fixed + u"<KAT><VAR><PAGE>").c_str()), kNames,
                                {ZTWString(u"1"), ZTWString(u"2"), ZTWString(u"3"), ZTWString()}, out),
              ZTErr::FILE_INVALID);
    EXPECT_EQ(out.GetLength(), 0);
    ASSERT_EQ(ZTFillNamePattern(ZTWString((fixed + u"<KAT><VAR>").c_str()), kNames,
                                {ZTWString(u"12"), ZTWString(u"34"), ZTWString(), ZTWString()}, out),
              0);
    // Two values share the two free places, so 12 and 34 are each cut to their first character.
    EXPECT_EQ(Of(out), fixed + u"13");
}

} // namespace fill_name_pattern_test

/*
 * Checks the text layer of psys on UTF-16 units: comparison by the user's locale, case mapping in
 * place, and the test for space and control units. The comparison tests run in a fixture that
 * overrides USER_LOCALE with German, so their order does not depend on the machine's environment.
 * The tests for case and unit classes use no fixture and set no locale.
 */
#include "platform/sys/Text.h"

#include "platform/sys/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace text_test {

// Pins the locale to German and drops the override afterwards; a test that needs another locale
// replaces or clears it itself.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override { psys::SetSettingOverride("USER_LOCALE", "de_DE"); }
    void TearDown() override { psys::ClearSettingOverride("USER_LOCALE"); }
};

TEST_F(TextTest, CompareOrdersLettersAndDigitsInTheUserLocale) {
    struct Case {
        const char16_t *a;
        const char16_t *b;
        int32_t expected;
    } cases[] = {
        {u"a", u"b", psys::kTextLess},
        {u"b", u"a", psys::kTextGreater},
        {u"abc", u"abc", psys::kTextEqual},
        {u"abc", u"abcd", psys::kTextLess},
        {u"a", u"A", psys::kTextLess}, // lower case first
        {u"Apfel", u"apfel", psys::kTextGreater},
        {u"Apfel", u"birne", psys::kTextLess}, // case is weaker than the letter
        {u"\u00e4", u"b", psys::kTextLess},    // a umlaut sorts with a
        {u"\u00c4pfel", u"Birne", psys::kTextLess},
        {u"a", u"\u00e4", psys::kTextLess}, // the accent counts after the letter
        {u"1", u"a", psys::kTextLess},
        {u"9", u"10", psys::kTextGreater}, // unit order, not numeric
        {u"", u"a", psys::kTextLess},
        {u"", u"", psys::kTextEqual},
    };
    // A length of -1 means the text runs to its terminating zero. The failure message narrows each
    // unit to a char, so letters outside ASCII are not readable there.
    for (const auto &c : cases) {
        EXPECT_EQ(psys::CompareUserLocale(c.a, -1, c.b, -1), c.expected)
            << std::string(c.a, c.a + std::char_traits<char16_t>::length(c.a)) << " / "
            << std::string(c.b, c.b + std::char_traits<char16_t>::length(c.b));
    }
}

TEST_F(TextTest, CompareHonoursLengthsAndNullTexts) {
    // A length that is given cuts the text: three units of "abcX" equal "abc", and "abc" is
    // greater than the first two units of "abZZ".
    EXPECT_EQ(psys::CompareUserLocale(u"abcX", 3, u"abc", -1), psys::kTextEqual);
    EXPECT_EQ(psys::CompareUserLocale(u"abc", -1, u"abZZ", 2), psys::kTextGreater);
    // A null text counts as empty, even with a length of 5, and its units are not read.
    EXPECT_EQ(psys::CompareUserLocale(nullptr, 5, u"", -1), psys::kTextEqual);
    EXPECT_EQ(psys::CompareUserLocale(u"a", -1, nullptr, -1), psys::kTextGreater);
}

TEST_F(TextTest, LocaleSettingChangesTheOrder) {
    EXPECT_EQ(psys::UserLocaleName(), "de_DE");
    EXPECT_EQ(psys::CompareUserLocale(u"\u00e4", -1, u"z", -1), psys::kTextLess);
    // Swedish sorts a umlaut after z.
    psys::SetSettingOverride("USER_LOCALE", "sv_SE");
    EXPECT_EQ(psys::UserLocaleName(), "sv_SE");
    EXPECT_EQ(psys::CompareUserLocale(u"\u00e4", -1, u"z", -1), psys::kTextGreater);
    // Going back to German shows that the order follows the setting in both directions and does
    // not stick to the last locale used.
    psys::SetSettingOverride("USER_LOCALE", "de_DE");
    EXPECT_EQ(psys::CompareUserLocale(u"\u00e4", -1, u"z", -1), psys::kTextLess);
}

// Without an override the environment's setting counts, read again at each comparison.
TEST_F(TextTest, EnvironmentLocaleChangesTheOrder) {
    const char *before = std::getenv("VESK_USER_LOCALE");
    // Copies the text at once, because the pointer from getenv may become invalid when setenv
    // changes the variable. Afterwards the pointer serves only to tell whether the variable was
    // set.
    const std::string kept = before ? before : "";
    // The fixture's override would hide the environment, so it has to go first.
    psys::ClearSettingOverride("USER_LOCALE");
    ASSERT_EQ(setenv("VESK_USER_LOCALE", "de_DE", 1), 0);
    EXPECT_EQ(psys::CompareUserLocale(u"\u00e4", -1, u"z", -1), psys::kTextLess);
    ASSERT_EQ(setenv("VESK_USER_LOCALE", "sv_SE", 1), 0);
    EXPECT_EQ(psys::CompareUserLocale(u"\u00e4", -1, u"z", -1), psys::kTextGreater);
    // An override goes before the environment.
    psys::SetSettingOverride("USER_LOCALE", "de_DE");
    EXPECT_EQ(psys::CompareUserLocale(u"\u00e4", -1, u"z", -1), psys::kTextLess);
    // An unset variable is removed again instead of being left as an empty one.
    if (before)
        setenv("VESK_USER_LOCALE", kept.c_str(), 1);
    else
        unsetenv("VESK_USER_LOCALE");
}

TEST_F(TextTest, DefaultLocaleIsGerman) {
    psys::ClearSettingOverride("USER_LOCALE");
    // The default shows only when neither an override nor the environment names a locale, so the
    // test is skipped where the variable is set.
    if (std::getenv("VESK_USER_LOCALE"))
        GTEST_SKIP() << "locale set by the environment";
    EXPECT_EQ(psys::UserLocaleName(), "de_DE");
}

// One unit maps to one unit, so a buffer never grows. That is why sharp s, whose full capital form
// is the two letters SS, stays as it is.
TEST(TextCase, MapsUnitByUnitWithoutChangingTheLength) {
    struct Case {
        std::u16string in;
        std::u16string upper;
        std::u16string lower;
    } cases[] = {
        {u"abcXYZ09", u"ABCXYZ09", u"abcxyz09"},
        {u"\u00e4\u00f6\u00fc\u00c4", u"\u00c4\u00d6\u00dc\u00c4", u"\u00e4\u00f6\u00fc\u00e4"},
        // sharp s has no one-unit capital here and stays; y diaeresis leaves Latin-1
        {u"\u00df\u00ff", u"\u00df\u0178", u"\u00df\u00ff"},
        {u"\u03c3\u03a3", u"\u03a3\u03a3", u"\u03c3\u03c3"},
        // the units of a surrogate pair are left alone, even where the character has a case
        {u"\U00010428x", u"\U00010428X", u"\U00010428x"},
    };
    for (const auto &c : cases) {
        // The mapping overwrites its buffer, so each direction starts from a fresh copy of the
        // input.
        std::u16string up = c.in;
        psys::UpperCaseUnits(up.data(), static_cast<int32_t>(up.size()));
        EXPECT_TRUE(up == c.upper);
        std::u16string low = c.in;
        psys::LowerCaseUnits(low.data(), static_cast<int32_t>(low.size()));
        EXPECT_TRUE(low == c.lower);
    }
}

TEST(TextCase, OnlyTheGivenCountChanges) {
    std::u16string text = u"abcd";
    // Only the first two of four units are in range; the c and d behind them must stay untouched.
    psys::UpperCaseUnits(text.data(), 2);
    EXPECT_TRUE(text == u"ABcd");
    EXPECT_EQ(psys::UpperCaseUnit(u'q'), u'Q');
    // The reverse of the mapping that leaves Latin-1 above: U+0178 goes back to U+00FF.
    EXPECT_EQ(psys::LowerCaseUnit(u'\u0178'), u'\u00ff');
}

// Beyond ASCII the set takes in the control unit U+0085, the no-break space, the line and
// paragraph separators and the wide spaces. Letters, digits, punctuation and the euro sign stay
// outside it.
TEST(TextClassTest, SpaceAndControlUnitsAreUnicodesNotOnlyAscii) {
    const struct {
        char16_t unit;
        bool spaceOrControl;
    } cases[] = {
        {u' ', true},       {u'\t', true},      {u'\r', true},      {u'\n', true},     {u'\u0000', true},
        {u'\u001F', true},  {u'\u007F', true},  {u'\u0085', true},  {u'\u00A0', true}, {u'\u2028', true},
        {u'\u2029', true},  {u'\u2003', true},  {u'\u3000', true},  {u'a', false},     {u'7', false},
        {u'.', false},      {u'\u00E4', false}, {u'\u20AC', false}, {u'\u4E2D', false},
    };
    // The cast to int prints the unit as a hexadecimal number in the failure message, not as a
    // character.
    for (const auto &c : cases)
        EXPECT_EQ(psys::IsSpaceOrControlUnit(c.unit), c.spaceOrControl) << "U+" << std::hex << int(c.unit);
}

} // namespace text_test

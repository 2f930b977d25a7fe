/*
 * Checks reading locale items, such as separators, day and month abbreviations, the date order and
 * the clock kind, as text. The tests choose the locale through the USER_LOCALE override and then
 * call ReadLocaleItem, which returns 0 and fills the output, or returns kLocaleItemUnreadable and
 * leaves the output as it was. The override is shared state that outlasts a call, so it has to be
 * set before the read and cleared after the test.
 */
#include "platform/sys/LocaleInfo.h"

#include "platform/sys/Settings.h"

#include <gtest/gtest.h>

#include <string>

namespace locale_info_test {

class LocaleInfoTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends the test early, so the last locale set never reaches the next
    // test.
    void TearDown() override { psys::ClearSettingOverride("USER_LOCALE"); }
};

TEST_F(LocaleInfoTest, ItemsOfTheBuiltInLocales) {
    struct Case {
        const char *locale;
        psys::LocaleItem item;
        const char *expected;
    };
    // The c in the French December is written \x63 because a hex escape takes in every hex digit
    // that follows: \xE9c would be read as one number too large for a char. The v after \xE9 in
    // February is no hex digit and can stand as it is.
    const Case cases[] = {
        {"de_DE", psys::LocaleItem::DateSeparator, "."},
        {"de_DE", psys::LocaleItem::TimeSeparator, ":"},
        {"de_DE", psys::LocaleItem::DateOrder, "1"},
        {"de_DE", psys::LocaleItem::ClockKind, "1"},
        {"de_DE", psys::DayAbbrevItem(1), "Mo"},
        {"de_DE", psys::DayAbbrevItem(7), "So"},
        {"de_DE", psys::MonthAbbrevItem(3), "Mrz"},
        {"de_DE", psys::MonthAbbrevItem(12), "Dez"},
        {"en_US", psys::LocaleItem::DateSeparator, "/"},
        {"en_US", psys::LocaleItem::DateOrder, "0"},
        {"en_US", psys::LocaleItem::ClockKind, "0"},
        {"en_US", psys::LocaleItem::MorningSuffix, "AM"},
        {"en_US", psys::LocaleItem::AfternoonSuffix, "PM"},
        {"en_US", psys::DayAbbrevItem(7), "Sun"},
        {"en_US", psys::MonthAbbrevItem(5), "May"},
        {"fr_FR", psys::LocaleItem::DateSeparator, "/"},
        {"fr_FR", psys::LocaleItem::DateOrder, "1"},
        {"fr_FR", psys::DayAbbrevItem(3), "mer."},
        // 8-bit Western code page, as the system hands it to 8-bit callers.
        {"fr_FR", psys::MonthAbbrevItem(2), "f\xE9vr."},
        {"fr_FR", psys::MonthAbbrevItem(12), "d\xE9\x63."},
        {"de_DE", psys::LocaleItem::DecimalSeparator, ","},
        {"en_US", psys::LocaleItem::DecimalSeparator, "."},
        {"fr_FR", psys::LocaleItem::DecimalSeparator, ","},
        // Spellings of the setting and an unknown locale, which falls back to the default.
        {"en-US.UTF-8", psys::LocaleItem::DateOrder, "0"},
        {"FR_fr", psys::MonthAbbrevItem(8), "ao\xFBt"},
        {"xx_YY", psys::MonthAbbrevItem(3), "Mrz"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " item " + std::to_string(static_cast<int>(c.item)));
        psys::SetSettingOverride("USER_LOCALE", c.locale);
        // No row expects this text, so a read that returns 0 without writing fails the comparison
        // below.
        std::string out = "unchanged";
        ASSERT_EQ(psys::ReadLocaleItem(c.item, out), 0);
        EXPECT_EQ(out, c.expected);
    }
}

TEST_F(LocaleInfoTest, DefaultLocaleIsGerman) {
    psys::ClearSettingOverride("USER_LOCALE");
    // With the override gone, a value can still come from the environment, and the default could
    // then not be seen.
    if (psys::GetSetting("USER_LOCALE", "") != "")
        GTEST_SKIP() << "USER_LOCALE is set in the environment";
    std::string out;
    ASSERT_EQ(psys::ReadLocaleItem(psys::LocaleItem::DateSeparator, out), 0);
    EXPECT_EQ(out, ".");
}

TEST_F(LocaleInfoTest, NoneAndUnknownItemsAreUnreadableAndLeaveTheOutput) {
    psys::SetSettingOverride("USER_LOCALE", "none");
    const psys::LocaleItem items[] = {psys::LocaleItem::DateSeparator, psys::LocaleItem::ClockKind,
                                      psys::DayAbbrevItem(1), psys::MonthAbbrevItem(12)};
    for (psys::LocaleItem item : items) {
        std::string out = "unchanged";
        EXPECT_EQ(psys::ReadLocaleItem(item, out), psys::kLocaleItemUnreadable);
        EXPECT_EQ(out, "unchanged");
    }
    psys::SetSettingOverride("USER_LOCALE", "de_DE");
    std::string out = "unchanged";
    // 999 is cast past the named items and month 13 is one past December. Both reads share one
    // output, so the single check after them covers both.
    EXPECT_EQ(psys::ReadLocaleItem(static_cast<psys::LocaleItem>(999), out), psys::kLocaleItemUnreadable);
    EXPECT_EQ(psys::ReadLocaleItem(psys::MonthAbbrevItem(13), out), psys::kLocaleItemUnreadable);
    EXPECT_EQ(out, "unchanged");
}

} // namespace locale_info_test

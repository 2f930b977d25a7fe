#include "base/core/value/ZTDatum.h"

#include "ZTDatumTestEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_datum_format_test {

using datumtest::DatumEnv;
using datumtest::Make;

std::string Formatted(const ZTDatum &v, const char *format) {
    ZTString out = "stale";
    EXPECT_EQ(v.Format(out, format), 0);
    return out.GetText();
}

TEST(ZTDatumFormat, DirectivesUnderTheInitialSettings) {
    DatumEnv env("none", "Europe/Berlin");
    const ZTDatum v = Make(2026, 12, 15, 21, 54, 6); // a Tuesday
    const struct {
        const char *format, *expected;
    } cases[] = {
        {"%d", "15"},
        {"%m", "12"},
        {"%Y", "2026"},
        {"%y", "26"},
        {"%H", "21"},
        {"%I", "09"},
        {"%M", "54"},
        {"%S", "06"},
        {"%p", "PM"},
        {"%b", "Dez."},
        {"%a", "Di."},
        {"%j", "349"},
        {"%w", "2"},
        {"%U", "51"},
        {"%x", "15.12.2026"},
        {"%X", "21:54:06"},
        {"%z", "15.12.26"},
        {"%Z", "21:54"},
        {"%V", "20:54:06 +0000"},
        {"%v", "15 Dec 2026"},
        {"%v %V", "15 Dec 2026 20:54:06 +0000"},
        {"%n%r%t", "\n\r\t"},
        {"%%", "%"},
        {"100%", "100%"},
        {"%q%E", "%q%E"},
        {"", ""},
        {"Stand: %x um %H.%M Uhr", "Stand: 15.12.2026 um 21.54 Uhr"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(Formatted(v, c.format), c.expected);
    }
}

TEST(ZTDatumFormat, ClockAndYearEdges) {
    DatumEnv env("none", "Europe/Berlin");
    const struct {
        ZTDatum v;
        const char *format, *expected;
    } cases[] = {
        {Make(1905, 3, 1), "%y", "05"},
        {Make(2000, 3, 1), "%y %j", "00 61"},
        {Make(2026, 1, 1, 0, 30), "%I %p", "12 AM"},
        {Make(2026, 1, 1, 11, 59), "%I %p", "11 AM"},
        {Make(2026, 1, 1, 12, 0), "%I %p", "12 PM"},
        {Make(2026, 1, 1, 13, 0), "%I %p", "01 PM"},
        {Make(1753, 1, 1), "%Y-%m-%d %a", "1753-01-01 Mo."},
        {Make(2027, 1, 1), "%U %w", "53 5"},
        // %v and %V convert to UTC, so the date can change.
        {Make(2026, 1, 1, 0, 30), "%v %V", "31 Dec 2025 23:30:00 +0000"},
        {Make(2026, 7, 1, 1, 0), "%v %V", "30 Jun 2026 23:00:00 +0000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + datumtest::Fields(c.v));
        EXPECT_EQ(Formatted(c.v, c.format), c.expected);
    }
}

TEST(ZTDatumFormat, DefaultFormatAndShortcuts) {
    DatumEnv env("none", "Europe/Berlin");
    const struct {
        ZTDatum v;
        const char *text, *date, *time, *dateTime, *isoLocal, *isoUtc;
    } cases[] = {
        {Make(2026, 12, 15), "15.12.2026", "15.12.2026", "00:00:00", "15.12.2026 00:00:00", "2026-12-15",
         "2026-12-14T23:00:00Z"},
        {Make(2026, 12, 15, 21, 54, 6), "15.12.2026 21:54:06", "15.12.2026", "21:54:06", "15.12.2026 21:54:06",
         "2026-12-15", "2026-12-15T20:54:06Z"},
        {Make(1900, 1, 1, 21, 54, 6), "21:54:06", "01.01.1900", "21:54:06", "01.01.1900 21:54:06", "1900-01-01",
         "1900-01-01T20:54:06Z"},
        {Make(1899, 12, 31, 8, 0, 0), "31.12.1899 08:00:00", "31.12.1899", "08:00:00", "31.12.1899 08:00:00",
         "1899-12-31", "1899-12-31T07:00:00Z"},
        {ZTDatum(), "01.01.1900", "01.01.1900", "00:00:00", "01.01.1900 00:00:00", "1900-01-01",
         "1899-12-31T23:00:00Z"},
        {Make(2026, 7, 15, 12), "15.07.2026 12:00:00", "15.07.2026", "12:00:00", "15.07.2026 12:00:00", "2026-07-15",
         "2026-07-15T10:00:00Z"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(datumtest::Fields(c.v));
        EXPECT_EQ(Formatted(c.v, nullptr), c.text);
        EXPECT_STREQ(c.v.GetText().GetText(), c.text);
        EXPECT_STREQ(c.v.FormatDate().GetText(), c.date);
        EXPECT_STREQ(c.v.FormatTime().GetText(), c.time);
        EXPECT_STREQ(c.v.FormatDateTime().GetText(), c.dateTime);
        EXPECT_STREQ(c.v.FormatIso(false).GetText(), c.isoLocal);
        EXPECT_STREQ(c.v.FormatIso(true).GetText(), c.isoUtc);
    }
}

TEST(ZTDatumFormat, LocaleFormatsAndNames) {
    const struct {
        const char *locale;
        ZTDatum v;
        const char *format, *expected;
    } cases[] = {
        {"en_US", Make(2026, 12, 15, 21, 54, 6), "%x %X", "12/15/2026 09:54:06 PM"},
        {"en_US", Make(2026, 12, 15, 9, 5, 0), "%z %Z", "12/15/26 09:05 AM"},
        {"en_US", Make(2026, 12, 15), "%a %b", "Tue Dec"},
        {"en_US", Make(2026, 12, 15, 21, 54, 6), nullptr, "12/15/2026 09:54:06 PM"},
        {"de_DE", Make(2026, 3, 15), "%a %d. %b", "So 15. Mrz"},
        {"de_DE", Make(2026, 3, 15, 8, 0, 0), "%X %p", "08:00:00 "},
        {"fr_FR", Make(2026, 2, 4, 8, 5, 9), "%a %d %b %x %X", "mer. 04 f\xE9vr. 04/02/2026 08:05:09"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + (c.format ? c.format : "(default)"));
        DatumEnv env(c.locale, "UTC");
        EXPECT_EQ(Formatted(c.v, c.format), c.expected);
    }
}

TEST(ZTDatumFormat, LongOutputIsNotCut) {
    DatumEnv env;
    const ZTDatum v = Make(2026, 12, 15, 21, 54, 6);
    std::string format, expected;
    for (int i = 0; i < 100; ++i) {
        format += "%x %X|";
        expected += "15.12.2026 21:54:06|";
    }
    EXPECT_EQ(Formatted(v, format.c_str()), expected);
}

} // namespace zt_datum_format_test

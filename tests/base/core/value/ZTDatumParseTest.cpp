#include "base/core/value/ZTDatum.h"

#include "base/core/object/ZTErrors.h"
#include "ZTDatumTestEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_datum_parse_test {

using datumtest::DatumEnv;
using datumtest::Fields;
using datumtest::Make;

constexpr int32_t kInvalid = ZTErr::DAT_INVAL;
constexpr int32_t kBadFormat = ZTErr::DAT_FMTINVAL;
constexpr const char *kNull = "1900-01-01 00:00:00";

struct TextCase {
    const char *text;
    int32_t rc;
    const char *fields;
};

void CheckSetText(const std::initializer_list<TextCase> &cases) {
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        ZTDatum v = Make(2001, 2, 3, 4, 5, 6);
        EXPECT_EQ(v.SetText(c.text), c.rc);
        EXPECT_EQ(Fields(v), c.fields);
    }
}

TEST(ZTDatumSetText, FreeTextUnderTheInitialSettings) {
    DatumEnv env("none", "Europe/Berlin");
    env.SetNowUtc(2026, 6, 20);
    CheckSetText({
        {"15.12.2026 21:54:06", 0, "2026-12-15 21:54:06"},
        {"21:54", 0, "1900-01-01 21:54:00"},
        {"21:54:06", 0, "1900-01-01 21:54:06"},
        {"15", kInvalid, kNull},
        {"15.12.26", 0, "2026-12-15 00:00:00"},
        {"15.12.75", 0, "1975-12-15 00:00:00"},
        {"15.12.49", 0, "2049-12-15 00:00:00"},
        {"15.12.50", 0, "1950-12-15 00:00:00"},
        {"15.12.", 0, "2026-12-15 00:00:00"}, // this year
        {"15.12", 0, "2026-12-15 00:00:00"},
        {"Datum: 15.12.2026", 0, "2026-12-15 00:00:00"},
        {"15.12.2026 21", 0, "2026-12-15 21:00:00"}, // a number after three date parts is a time part
        {"15.12.2026 21:54:06 Uhr", 0, "2026-12-15 21:54:06"},
        {"15.12.0100", kInvalid, kNull}, // years above 99 stand as they are
        {"", 0, kNull},
        {nullptr, 0, kNull},
        {"abc", kInvalid, kNull},
        {"21:54 15.12.2026", kInvalid, kNull}, // a date part after a time part
        {"1.2.3.4", 0, "2003-02-01 04:00:00"},
        {"1.2.3.4.", kInvalid, kNull},
        {"10:20:30:40", kInvalid, kNull},
        {"15.12.2026 24:00", kInvalid, kNull},
        {"31.02.2026", kInvalid, kNull},
        {"15.13.2026", kInvalid, kNull},
        {"32767.1.2026", kInvalid, kNull},
        {"32770.1.2026", kInvalid, kNull}, // the number itself overflows
        {"15.12.99999", kInvalid, kNull},
        // ISO text goes to the ISO parser.
        {"2026-12-15", 0, "2026-12-15 00:00:00"},
        {"2026-12-15T21:54:06Z", 0, "2026-12-15 22:54:06"},
    });
}

TEST(ZTDatumSetText, TwelveHourClockAndMonthFirstOrder) {
    DatumEnv env("en_US", "UTC");
    env.SetNowUtc(2026, 6, 20);
    CheckSetText({
        {"12/15/2026 9:54 PM", 0, "2026-12-15 21:54:00"},
        {"12/15/2026 9:54 pm", 0, "2026-12-15 21:54:00"},
        {"12/15/2026 9:54:10 AM", 0, "2026-12-15 09:54:10"},
        {"12/15/2026 12:30 AM", 0, "2026-12-15 00:30:00"},
        {"12/15/2026 12:30 PM", 0, "2026-12-15 12:30:00"},
        {"12/15/2026 13:30", 0, "2026-12-15 13:30:00"},
        {"12/15/2026", 0, "2026-12-15 00:00:00"},
        {"12/15", 0, "2026-12-15 00:00:00"},
        {"12/15/2026 13:30 PM", kInvalid, kNull},
        {"12/15/2026 0:30", kInvalid, kNull}, // no hour 0 on a 12-hour clock
        {"15/12/2026", kInvalid, kNull},
    });
}

TEST(ZTDatumSetText, FailuresLeaveTheTextWithTheHandler) {
    datumtest::RecordingHandler handler;
    DatumEnv env;
    ZTDatum v;
    EXPECT_EQ(v.SetText("Termin 15"), kInvalid);
    EXPECT_EQ(handler.Detail(kInvalid), "Termin 15");
    EXPECT_EQ(v.SetText("2026-12-1x"), kInvalid);
    EXPECT_EQ(handler.Detail(kInvalid), "2026-12-1x");
}

TEST(ZTDatumParse, FieldPatterns) {
    DatumEnv env("none", "UTC");
    env.SetNowUtc(2026, 6, 20);
    const struct {
        const char *text, *pattern;
        int32_t rc;
        const char *fields;
    } cases[] = {
        {"20261215", "YYYYMMDD", 0, "2026-12-15 00:00:00"},
        {"202612152154", "YYYYMMDDhhmm", 0, "2026-12-15 21:54:00"},
        {"15.12.2026 21:54", "DD.MM.YYYY hh:mm", 0, "2026-12-15 21:54:00"},
        {"5.1.2026", "DD.MM.YYYY", 0, "2026-01-05 00:00:00"},
        {" \t15.12.2026\t ", "DD.MM.YYYY", 0, "2026-12-15 00:00:00"},
        {"2026-12-15T21:54:06", "YYYY-MM-DDThh:mm:ss", 0, "2026-12-15 21:54:06"},
        {"15.12.26", "DD.MM.YY", 0, "2026-12-15 00:00:00"},
        {"15.12.56", "DD.MM.YY", 0, "2056-12-15 00:00:00"},
        {"15.12.57", "DD.MM.YY", 0, "1957-12-15 00:00:00"},
        {"15.12.2026", "DD.MM.yy", 0, "2026-12-15 00:00:00"},
        {"15.12.0026", "DD.MM.YYYY", kInvalid, kNull},
        {"12/15/26 09:30 PM", "MM/DD/YY hh:mm", 0, "2026-12-15 21:30:00"},
        {"12/15/26 12:30 PM", "MM/DD/YY hh:mm", 0, "2026-12-15 12:30:00"},
        {"12/15/26 09:30 AM", "MM/DD/YY hh:mm", 0, "2026-12-15 09:30:00"},
        {"12/15/26 foo", "MM/DD/YY", 0, "2026-12-15 00:00:00"},
        {"12/15/26 PM", "MM/DD/YY", kInvalid, kNull},
        {"15/12/2026", "DD.MM.YYYY", kInvalid, kNull},
        {"15.12.2026", "DD.MM.YYYY!", 0, "2026-12-15 00:00:00"},
        {"12.2026", "MM.YYYY", 0, "2026-12-01 00:00:00"},
        {"31.02.2026", "DD.MM.YYYY", kInvalid, kNull},
        {"21:54", "hh:mm", kBadFormat, kNull},
        {"[15]", "[DD]", kBadFormat, kNull},
        {"15.12.2026", "DD.MM.YYYY", 0, "2026-12-15 00:00:00"},
        {"", "DD.MM.YYYY", 0, kNull},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        ZTDatum v = Make(2001, 2, 3, 4, 5, 6);
        EXPECT_EQ(v.Parse(ZTString(c.text), ZTString(c.pattern)), c.rc);
        EXPECT_EQ(Fields(v), c.fields);
    }
}

TEST(ZTDatumParse, EmptyPatternMeansFreeTextAndFailuresLeaveDetails) {
    datumtest::RecordingHandler handler;
    DatumEnv env;
    ZTDatum v;
    EXPECT_EQ(v.Parse(ZTString("15.12.2026 21:54:06"), ZTString()), 0);
    EXPECT_EQ(Fields(v), "2026-12-15 21:54:06");

    EXPECT_EQ(v.Parse(ZTString("21:54"), ZTString("hh:mm")), kBadFormat);
    EXPECT_EQ(handler.Detail(kBadFormat), "hh:mm");
    EXPECT_EQ(v.Parse(ZTString("15/12/2026"), ZTString("DD.MM.YYYY")), kInvalid);
    EXPECT_EQ(handler.Detail(kInvalid), "15/12/2026[DD.MM.YYYY]");
}

TEST(ZTDatumIso, RecognisingIsoText) {
    DatumEnv env;
    const struct {
        const char *text;
        bool iso;
    } cases[] = {
        {"2026-12-15", true},
        {"2026-12-15T21:54:06", true},
        {"2026-12-15T21:54:06Z", true},
        {"2026-12-15 21:54:06", true},
        {"2026-12-15T21:54", false},
        {"2026-12-15X21:54:06", false},
        {"2026-12-15T21-54-06", false},
        {"2026/12/15", false},
        {"2026-12-1", false},
        {"15.12.2026", false},
        {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZTDatum::IsIsoText(ZTString(c.text)), c.iso);
    }
}

TEST(ZTDatumIso, ParseIsoReadsTimesAsUtc) {
    const struct {
        const char *tz, *text;
        int32_t rc;
        const char *fields;
    } cases[] = {
        {"Europe/Berlin", "2026-12-15", 0, "2026-12-15 00:00:00"},
        {"Europe/Berlin", "2026-12-15T21:54:06Z", 0, "2026-12-15 22:54:06"},
        {"Europe/Berlin", "2026-12-15T21:54:06", 0, "2026-12-15 22:54:06"},
        {"Europe/Berlin", "2026-07-15 10:00:00", 0, "2026-07-15 12:00:00"},
        {"Europe/Berlin", "2026-12-15T21:54", 0, "2026-12-15 22:54:00"},
        {"Europe/Berlin", "2026-12-31T23:30:00Z", 0, "2027-01-01 00:30:00"},
        {"Europe/Berlin", "  2026-12-15  ", 0, "2026-12-15 00:00:00"},
        {"Europe/Berlin", "2026-12-15T21:54:06:99", 0, "2026-12-15 22:54:06"},
        {"UTC", "2026-12-15T21:54:06Z", 0, "2026-12-15 21:54:06"},
        {"America/New_York", "2026-07-15T12:00:00Z", 0, "2026-07-15 08:00:00"},
        {"Europe/Berlin", "", 0, kNull},
        {"Europe/Berlin", "   ", 0, kNull},
        {"Europe/Berlin", "2026-12-1", kInvalid, kNull},
        {"Europe/Berlin", "2026-12-15T21:54:06:9x", kInvalid, kNull},
        {"Europe/Berlin", "2026-12-15T21:54:6Z", kInvalid, kNull},
        {"Europe/Berlin", "2026-12-15T25:00:00", kInvalid, kNull},
        {"Europe/Berlin", "2026-13-15", kInvalid, kNull},
        {"Europe/Berlin", "2026-12-15-01", kInvalid, kNull},
        {"Europe/Berlin", "20261-2-15", kInvalid, kNull},
        {"Europe/Berlin", "2026-1a-15", kInvalid, kNull},
        {"Europe/Berlin", "12026-12-15T10:00:00", kInvalid, kNull}, // time not at position 10
        {"Europe/Berlin", "2026-12-15X21:54:06", kInvalid, kNull},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.tz) + " " + c.text);
        DatumEnv env("none", c.tz);
        ZTDatum v = Make(2001, 2, 3, 4, 5, 6);
        EXPECT_EQ(v.ParseIso(ZTString(c.text)), c.rc);
        EXPECT_EQ(Fields(v), c.fields);
    }
}

TEST(ZTDatumIso, FormatIsoAndParseIsoRoundTrip) {
    datumtest::RecordingHandler handler;
    DatumEnv env("none", "Europe/Berlin");
    const ZTDatum values[] = {Make(2026, 1, 15, 12), Make(2026, 7, 15, 12), Make(2026, 12, 31, 23, 59, 59),
                              Make(2026, 3, 29, 3, 0, 0)};
    for (const ZTDatum &v : values) {
        SCOPED_TRACE(Fields(v));
        ZTDatum back;
        ASSERT_EQ(back.ParseIso(v.FormatIso(true)), 0);
        EXPECT_EQ(back.Compare(v), 0);
    }
    ZTDatum v;
    EXPECT_EQ(v.ParseIso(ZTString("2026-12-1")), kInvalid);
    EXPECT_EQ(handler.Detail(kInvalid), "2026-12-1");
}

} // namespace zt_datum_parse_test

// Shared helpers of the date tests: a scope with a chosen locale, zone and clock, and
// compact builders and readers of date values.
#pragma once

#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace datumtest {

// Locale "none" gives the initial settings. The date settings are re-read on entry and exit.
class DatumEnv {
public:
    explicit DatumEnv(const char *locale = "none", const char *tz = "Europe/Berlin") {
        const char *old = std::getenv("TZ");
        m_hadTz = old != nullptr;
        if (old)
            m_oldTz = old;
        setenv("TZ", tz, 1);
        tzset();
        psys::SetSettingOverride("USER_LOCALE", locale);
        ZTDatumLoadLocale();
    }
    ~DatumEnv() {
        if (m_hadTz)
            setenv("TZ", m_oldTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        psys::ClearSettingOverride("USER_LOCALE");
        psys::ClearWallClockOverride();
        ZTDatumLoadLocale();
    }
    DatumEnv(const DatumEnv &) = delete;
    DatumEnv &operator=(const DatumEnv &) = delete;

    // Pins "now" to a UTC instant.
    void SetNowUtc(int32_t y, int32_t mo, int32_t d, int32_t h = 12, int32_t mi = 0, int32_t s = 0) {
        tm t{};
        t.tm_year = y - 1900;
        t.tm_mon = mo - 1;
        t.tm_mday = d;
        t.tm_hour = h;
        t.tm_min = mi;
        t.tm_sec = s;
        psys::SetWallClockOverride(static_cast<int64_t>(timegm(&t)), 0);
    }

private:
    bool m_hadTz = false;
    std::string m_oldTz;
};

// A value from calendar fields (month 1-12); fails the test when they are invalid.
inline ZTDatum Make(int32_t y, int32_t mo, int32_t d, int32_t h = 0, int32_t mi = 0, int32_t s = 0) {
    ZTDatum v;
    EXPECT_EQ(v.SetFromTm(y - 1900, mo - 1, d, h, mi, s), 0) << y << "-" << mo << "-" << d;
    return v;
}

// "YYYY-MM-DD hh:mm:ss" built from the fields, independent of the formatter.
inline std::string Fields(const ZTDatum &v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", v.GetYear(), v.GetMonth() + 1, v.GetDay(),
                  v.GetHour(), v.GetMinute(), v.GetSecond());
    return buffer;
}

// A handler that keeps the detail texts the parsers leave.
class RecordingHandler : public testsupport::ErrorRecorder {};

} // namespace datumtest

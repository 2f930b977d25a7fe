// The date values read the zone once, at the first date; a reset has the next date read the
// zone of the moment, which is how tests pin TZ=Europe/Berlin whatever ran before them.
#include "base/core/value/ZTDatum.h"

#include "tests/support/PinnedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace ztdatum_zone_reset_test {

std::string Fields(const ZTDatum &v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", v.GetYear(), v.GetMonth() + 1, v.GetDay(),
                  v.GetHour(), v.GetMinute(), v.GetSecond());
    return buffer;
}

std::string ToUtc(int32_t y, int32_t mo, int32_t d, int32_t h) {
    ZTDatum v;
    EXPECT_EQ(v.SetFromTm(y - 1900, mo - 1, d, h, 0, 0), 0);
    v.LocalToUtc();
    return Fields(v);
}

std::optional<std::string> Env(const char *name) {
    const char *value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(ZTDatumZoneResetTest, AResetHasTheNextDateReadTheZoneOfTheMoment) {
    testsupport::PinnedTimeZone utc("UTC0");
    EXPECT_EQ(ToUtc(2024, 1, 15, 0), "2024-01-15 00:00:00");

    // Read once: a changed $TZ alone leaves the zone of the first date in force.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    EXPECT_EQ(ToUtc(2024, 1, 15, 0), "2024-01-15 00:00:00");

    ZTDatumResetZone();
    EXPECT_EQ(ToUtc(2024, 1, 15, 0), "2024-01-14 23:00:00");
    EXPECT_EQ(ToUtc(2024, 7, 15, 0), "2024-07-14 22:00:00");
    ZTDatum back;
    ASSERT_EQ(back.SetFromTm(124, 6, 14, 22, 0, 0), 0);
    back.UtcToLocal();
    EXPECT_EQ(Fields(back), "2024-07-15 00:00:00");
}

TEST(ZTDatumZoneResetTest, APinnedZoneHoldsForItsScopeAndIsPutBackAfter) {
    const std::optional<std::string> before = Env("TZ");
    {
        testsupport::PinnedTimeZone outer("UTC0");
        EXPECT_EQ(ToUtc(2024, 1, 15, 12), "2024-01-15 12:00:00");
        {
            testsupport::PinnedTimeZone berlin("Europe/Berlin");
            EXPECT_EQ(Env("TZ"), std::optional<std::string>("Europe/Berlin"));
            EXPECT_EQ(ZTDatumGetSettings().zoneBias, -3600);
            EXPECT_EQ(ToUtc(2024, 1, 15, 12), "2024-01-15 11:00:00");
            EXPECT_EQ(ToUtc(2024, 7, 15, 12), "2024-07-15 10:00:00");
        }
        EXPECT_EQ(Env("TZ"), std::optional<std::string>("UTC0"));
        EXPECT_EQ(ToUtc(2024, 7, 15, 12), "2024-07-15 12:00:00");
    }
    EXPECT_EQ(Env("TZ"), before);
}

} // namespace ztdatum_zone_reset_test

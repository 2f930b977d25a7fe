// The zone rule is read once per value of $TZ; forgetting it has the next read take the zone
// file as it is now, also one that changed under the same name.
#include "platform/sys/TimeZone.h"

#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace time_zone_reset_test {

TEST(TimeZoneResetTest, AForgottenRuleIsReadAgainFromTheZoneFile) {
    testsupport::TempFolder dir("vesk-zones");
    ASSERT_TRUE(dir.Ok());
    const std::filesystem::path zone = std::filesystem::path(dir.Path()) / "Probe";
    std::filesystem::copy_file("/usr/share/zoneinfo/Europe/Berlin", zone);
    testsupport::ScopedEnv tzdir("TZDIR", dir.Path());
    testsupport::ScopedEnv tz("TZ", "Probe");
    psys::ForgetZoneRule();

    psys::ZoneRule rule;
    ASSERT_NE(psys::GetZoneRule(rule), psys::kZoneInvalid);
    EXPECT_EQ(rule.bias, -60);
    EXPECT_EQ(rule.daylightDate.month, 3);

    std::filesystem::copy_file("/usr/share/zoneinfo/Asia/Tokyo", zone,
                               std::filesystem::copy_options::overwrite_existing);
    // Same $TZ: the rule read before stays in force until it is forgotten.
    ASSERT_NE(psys::GetZoneRule(rule), psys::kZoneInvalid);
    EXPECT_EQ(rule.bias, -60);
    psys::ForgetZoneRule();
    EXPECT_EQ(psys::GetZoneRule(rule), psys::kZoneNoDaylight);
    EXPECT_EQ(rule.bias, -540);
    EXPECT_EQ(rule.daylightDate.month, 0);
    psys::ForgetZoneRule();
}

} // namespace time_zone_reset_test

#include "platform/sys/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace settings_test {

// The automation setting asks for unattended work only with a whole number other than 0, from the
// environment (where a host program puts it for the plug-in's own copy of this layer) or an override.
TEST(AutomationSetting, OnlyANonZeroNumberAsksForUnattendedWork) {
    const char *old = std::getenv("VESK_AUTOMATION");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    const struct {
        const char *value; // null: unset
        bool automation;
    } cases[] = {{nullptr, false}, {"", false},    {"0", false},  {"1", true},    {"2", true},
                 {"-1", true},     {"yes", false}, {"1 ", false}, {"0x1", false}, {"99999999999999999999", false}};
    for (const auto &c : cases) {
        if (c.value)
            setenv("VESK_AUTOMATION", c.value, 1);
        else
            unsetenv("VESK_AUTOMATION");
        EXPECT_EQ(psys::GetAutomationSetting(), c.automation) << (c.value ? c.value : "(unset)");
    }
    setenv("VESK_AUTOMATION", "1", 1);
    psys::SetSettingOverride(psys::kAutomationSetting, "0");
    EXPECT_FALSE(psys::GetAutomationSetting()) << "an override wins over the environment";
    psys::ClearSettingOverride(psys::kAutomationSetting);
    EXPECT_TRUE(psys::GetAutomationSetting());
    if (saved)
        setenv("VESK_AUTOMATION", saved->c_str(), 1);
    else
        unsetenv("VESK_AUTOMATION");
}

} // namespace settings_test

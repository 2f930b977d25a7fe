#include "platform/sys/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <map>

namespace psys {
namespace {
std::map<std::string, std::string> &Overrides() {
    static std::map<std::string, std::string> overrides;
    return overrides;
}
} // namespace

std::string GetSetting(const std::string &name, const std::string &fallback) {
    auto &ov = Overrides();
    auto it = ov.find(name);
    if (it != ov.end())
        return it->second;
    const char *env = std::getenv(("VESK_" + name).c_str());
    return env ? std::string(env) : fallback;
}

const char *PeekSetting(const std::string &name, const char *environmentName) {
    const auto &ov = Overrides();
    const auto it = ov.find(name);
    return it != ov.end() ? it->second.c_str() : std::getenv(environmentName);
}

void SetSettingOverride(const std::string &name, const std::string &value) {
    Overrides()[name] = value;
}
void ClearSettingOverride(const std::string &name) {
    Overrides().erase(name);
}
void ClearAllSettingOverrides() {
    Overrides().clear();
}

bool GetAutomationSetting() {
    const std::string value = GetSetting(kAutomationSetting);
    if (value.empty())
        return false;
    errno = 0;
    char *end = nullptr;
    const long long number = std::strtoll(value.c_str(), &end, 10);
    // Text that is no whole number asks for nothing: an unattended run is never started by mistake.
    return errno == 0 && end && *end == 0 && number != 0;
}

} // namespace psys

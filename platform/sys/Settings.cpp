#include "platform/sys/Settings.h"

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

void SetSettingOverride(const std::string &name, const std::string &value) {
    Overrides()[name] = value;
}
void ClearSettingOverride(const std::string &name) {
    Overrides().erase(name);
}
void ClearAllSettingOverrides() {
    Overrides().clear();
}

} // namespace psys

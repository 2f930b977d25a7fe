#include "interchange/ztxp/frame/XpXMLLimit.h"

#include "platform/sys/Settings.h"

#include <cstdlib>
#include <string>

int64_t XpXMLLimit(const char *setting, int64_t fallback) {
    const std::string text = psys::GetSetting(setting);
    char *end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be a number: "500" gives 500, while "500k", "0", "-5" and an empty
    // setting give the fallback.
    if (text.empty() || *end != '\0' || value <= 0)
        return fallback;
    return static_cast<int64_t>(value);
}

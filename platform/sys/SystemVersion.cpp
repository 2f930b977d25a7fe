#include "platform/sys/SystemVersion.h"

#include "platform/sys/Settings.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <cstring>

namespace psys {
namespace {

std::u16string Widen(const std::string &text) {
    // Setting and kernel texts are ASCII; other bytes pass as their own code points.
    std::u16string out;
    for (unsigned char c : text)
        out.push_back(static_cast<char16_t>(c));
    return out;
}

// Reads "a.b.c" from the start of the text, stopping at the first character that is not a
// digit or point; missing numbers stay 0.
void ParseNumbers(const std::string &text, SystemVersion &out) {
    uint32_t *fields[] = {&out.major, &out.minor, &out.build};
    std::size_t pos = 0;
    for (uint32_t *field : fields) {
        uint32_t value = 0;
        bool any = false;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + static_cast<uint32_t>(text[pos] - '0');
            ++pos;
            any = true;
        }
        if (!any)
            return;
        *field = value;
        if (pos >= text.size() || text[pos] != '.')
            return;
        ++pos;
    }
}

std::string Field(const std::string &text, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start = text.find('|', start);
        if (start == std::string::npos)
            return std::string();
        ++start;
    }
    // The service-pack text is the rest, bars included.
    const std::size_t end = index >= 3 ? std::string::npos : text.find('|', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

} // namespace

SystemVersion GetSystemVersion() {
    SystemVersion v;
    const std::string setting = GetSetting("SYSTEM_VERSION");
    if (!setting.empty()) {
        ParseNumbers(Field(setting, 0), v);
        v.productType = static_cast<uint32_t>(std::strtoul(Field(setting, 1).c_str(), nullptr, 10));
        v.is64Bit = Field(setting, 2) == "x64";
        v.servicePack = Widen(Field(setting, 3));
        return v;
    }
    struct utsname info;
    if (uname(&info) != 0)
        return v;
    ParseNumbers(info.release, v);
    const std::string machine = info.machine;
    v.is64Bit = machine == "x86_64" || machine == "aarch64" || machine == "ppc64le" || machine == "s390x" ||
                machine == "riscv64";
    v.servicePack = Widen(std::string(info.sysname) + " " + info.release);
    return v;
}

} // namespace psys

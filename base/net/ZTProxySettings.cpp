#include "base/net/ZTProxySettings.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Registry.h"

#include <strings.h>
#include <string>
#include <vector>

namespace {

constexpr const char *kSettingsKey =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
// Longest value name or data the settings are read with; longer values are skipped.
constexpr size_t kMaxValueBytes = 16383;

const char *SchemeName(int32_t scheme) {
    switch (scheme) {
    case ZTProxySchemeHttp:
        return "http";
    case ZTProxySchemeHttps:
        return "https";
    case ZTProxySchemeFtp:
        return "ftp";
    default:
        return "none";
    }
}

std::vector<std::string> Split(const std::string &text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

bool AllDigits(const std::string &text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A decimal field of at most `limit`; false for anything else.
bool ParseField(const std::string &text, uint32_t limit, uint32_t &out) {
    if (!AllDigits(text) || text.size() > 10)
        return false;
    uint64_t value = std::stoull(text);
    if (value > limit)
        return false;
    out = static_cast<uint32_t>(value);
    return true;
}

// The host as four dotted decimal fields, most significant byte first.
bool HostAddress(const std::string &host, uint32_t &address) {
    std::vector<std::string> fields = Split(host, '.');
    if (fields.size() != 4)
        return false;
    address = 0;
    for (const std::string &field : fields) {
        uint32_t byte = 0;
        if (!ParseField(field, 255, byte))
            return false;
        address = (address << 8) | byte;
    }
    return true;
}

// The first data byte of a registry value: the low byte of a number, or the first character of
// a text (its terminator when empty).
uint8_t FirstDataByte(const psys::RegistryValueEntry &value) {
    if (value.isDword)
        return static_cast<uint8_t>(value.dword & 0xFFu);
    return value.text.empty() ? 0 : static_cast<uint8_t>(value.text[0]);
}

bool KeysExist() {
    // Opened one inside the other, as the settings path is walked down.
    std::string key = "HKEY_CURRENT_USER";
    for (const char *part : {"Software", "Microsoft", "Windows", "CurrentVersion", "Internet Settings"}) {
        key += "\\";
        key += part;
        if (!psys::RegistryKeyExists(key))
            return false;
    }
    return true;
}

} // namespace

bool ZTProxyBypassMatches(const ZTString &hostText, const ZTString &entryText) {
    if (ZTStringEqual(hostText, entryText))
        return true;
    const std::string host(hostText.GetText(), hostText.GetLength());
    const std::string entry(entryText.GetText(), entryText.GetLength());
    uint32_t address = 0;
    if (!HostAddress(host, address))
        return false;

    const size_t slash = entry.find('/');
    const bool hasStar = entry.find('*') != std::string::npos;
    const std::vector<std::string> dotted = Split(slash == std::string::npos ? entry : entry.substr(0, slash), '.');
    if (slash == std::string::npos && !hasStar && (dotted.size() < 1 || dotted.size() > 3))
        return false;

    uint32_t value = 0;
    uint32_t prefix = 0;
    if (slash == std::string::npos) {
        for (size_t i = 0; i < dotted.size() && i < 4; ++i) {
            if (dotted[i] == "*")
                break;
            uint32_t byte = 0;
            if (!ParseField(dotted[i], 255, byte))
                return false;
            value |= byte << (24 - 8 * i);
            prefix += 8;
        }
    } else {
        if (slash + 1 >= entry.size())
            return false;
        if (!ParseField(entry.substr(slash + 1), 32, prefix))
            return false;
        if (dotted.size() > 4)
            return false;
        for (size_t i = 0; i < dotted.size(); ++i) {
            uint32_t byte = 0;
            if (!ParseField(dotted[i], 255, byte))
                return false;
            value |= byte << (24 - 8 * i);
        }
    }
    if (value == 0)
        return false;
    const uint32_t mask = prefix == 0 ? 0u : (prefix >= 32 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> prefix));
    return (address & mask) == (value & mask);
}

int32_t ZTGetProxySettings(int32_t scheme, const ZTString &host, ZTString &proxyHostOut, uint16_t &proxyPortOut) {
    proxyHostOut.Empty();
    proxyPortOut = 0;
    if (!KeysExist())
        return 0;

    const std::string wanted = SchemeName(scheme);
    bool enabled = true;
    bool useSettings = true;
    std::vector<ZTString> bypass;
    for (const psys::RegistryValueEntry &value : psys::RegistryEnumValues(kSettingsKey)) {
        if (value.name.size() > kMaxValueBytes || value.text.size() >= kMaxValueBytes)
            continue;
        const char *name = value.name.c_str();
        if (strcasecmp(name, "ProxyServer") == 0) {
            if (value.isDword)
                continue;
            for (const std::string &item : Split(value.text, ';')) {
                if (proxyPortOut != 0)
                    break;
                if (item.find(':') == std::string::npos)
                    continue;
                std::string rest = item;
                const size_t equals = item.find('=');
                if (equals != std::string::npos) {
                    if (item.compare(0, equals, wanted) != 0 || equals != wanted.size())
                        continue;
                    rest = item.substr(equals + 1);
                }
                const size_t colon = rest.find(':');
                if (colon == std::string::npos)
                    continue;
                uint32_t port = 0;
                if (!ParseField(rest.substr(colon + 1), 65535, port))
                    port = 0;
                proxyHostOut.AssignCount(rest.data(), static_cast<uint16_t>(colon));
                proxyPortOut = static_cast<uint16_t>(port);
            }
        } else if (strcasecmp(name, "ProxyOverride") == 0) {
            if (value.isDword)
                continue;
            for (const std::string &item : Split(value.text, ';'))
                bypass.push_back(ZTString(item.c_str()));
        } else if (strcasecmp(name, "ProxyEnable") == 0) {
            if (FirstDataByte(value) == 0)
                enabled = false;
        } else if (strcasecmp(name, "UseProxySettings") == 0) {
            if (FirstDataByte(value) == 0)
                useSettings = false;
        }
    }

    if (enabled && useSettings) {
        for (const ZTString &entry : bypass) {
            if (proxyHostOut.IsEmpty())
                break;
            if (ZTProxyBypassMatches(host, entry)) {
                proxyHostOut.Empty();
                proxyPortOut = 0;
            }
        }
    } else {
        proxyHostOut.Empty();
        proxyPortOut = 0;
    }
    return 0;
}

int32_t ZTGetProxyForUrl(int32_t scheme, const ZTString &url, ZTString &proxyHostOut, uint16_t &proxyPortOut) {
    std::string rest(url.GetText(), url.GetLength());
    const char *prefix = nullptr;
    switch (scheme) {
    case ZTProxySchemeHttp:
        prefix = "http://";
        break;
    case ZTProxySchemeHttps:
        prefix = "https://";
        break;
    case ZTProxySchemeFtp:
        prefix = "ftp://";
        break;
    default:
        break;
    }
    if (prefix && rest.compare(0, std::char_traits<char>::length(prefix), prefix) == 0)
        rest.erase(0, std::char_traits<char>::length(prefix));
    // The host ends at the port, the path, the query or the fragment, whichever comes first.
    const size_t end = rest.find_first_of(":/?#");
    if (end != std::string::npos)
        rest.erase(end);
    return ZTGetProxySettings(scheme, ZTString(rest.c_str()), proxyHostOut, proxyPortOut);
}

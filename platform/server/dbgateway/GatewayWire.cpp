#include "platform/server/dbgateway/GatewayWire.h"

#include "platform/sys/Settings.h"
#include "platform/sys/Utf8.h"

#include <zlib.h>

#include <cstdio>
#include <ctime>

namespace pgate {

namespace {

// The key the installation's gateways were set up with; 43 printable characters.
constexpr char kDefaultKey[] = "FjO[69(cK.7$r4bTR8ub*S7,fs>>.7-.O6s5+hBRi)f";

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

std::string RequestKey() {
    return psys::GetSetting("DBGATEWAY_KEY", kDefaultKey);
}

// --- text ---

std::string RepairUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        char32_t cp = 0;
        const size_t n = psys::DecodeUtf8(s, i, cp);
        if (n == 0) {
            psys::AppendUtf8(out, 0xFFFD);
            ++i;
            continue;
        }
        if (n == 3 && cp >= 0xD800 && cp <= 0xDBFF && i + 3 < s.size()) {
            char32_t low = 0;
            const size_t m = psys::DecodeUtf8(s, i + 3, low);
            if (m == 3 && low >= 0xDC00 && low <= 0xDFFF) {
                psys::AppendUtf8(out, 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00));
                i += 6;
                continue;
            }
        }
        if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = 0xFFFD; // a lone half
        psys::AppendUtf8(out, cp);
        i += n;
    }
    return out;
}

size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const size_t n = psys::DecodeUtf8(utf8, i, cp);
        units += n == 4 ? 2 : 1;
        i += n ? n : 1;
    }
    return units;
}

size_t Utf8Cut(std::string_view utf8, size_t limit) {
    if (utf8.size() <= limit)
        return utf8.size();
    size_t cut = limit;
    while (cut > 0 && (static_cast<uint8_t>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

std::string Deflate(std::string_view data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.data()),
                  static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return std::string();
    out.resize(size);
    return out;
}

// --- dates ---

bool LocalTextToUtc(const std::string &text, int32_t &days, uint32_t &ms) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep = ' ';
    const int got = std::sscanf(text.c_str(), "%d-%d-%d%c%d:%d:%d", &y, &mo, &d, &sep, &h, &mi, &s);
    if (got != 3 && got < 6)
        return false;
    if (got == 3)
        h = mi = s = 0;
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_isdst = -1;
    const time_t seconds = std::mktime(&t);
    const int64_t day = FloorDiv(static_cast<int64_t>(seconds), 86400);
    days = static_cast<int32_t>(day);
    ms = static_cast<uint32_t>((static_cast<int64_t>(seconds) - day * 86400) * 1000);
    return true;
}

std::string UtcToLocalText(int64_t days, int64_t ms) {
    const time_t seconds = static_cast<time_t>(days * 86400 + FloorDiv(ms, 1000));
    std::tm t{};
    localtime_r(&seconds, &t);
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

} // namespace pgate

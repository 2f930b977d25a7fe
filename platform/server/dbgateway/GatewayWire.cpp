#include "platform/server/dbgateway/GatewayWire.h"

#include "platform/sys/Settings.h"
#include "platform/sys/Utf8.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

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

// --- reading ---

bool WireReader::Take(size_t n, const char *&out) {
    if (failed_ || data_.size() - pos_ < n) {
        failed_ = true;
        out = nullptr;
        return false;
    }
    out = data_.data() + pos_;
    pos_ += n;
    return true;
}

uint8_t WireReader::U8() {
    const char *p;
    return Take(1, p) ? static_cast<uint8_t>(p[0]) : 0;
}

uint16_t WireReader::U16() {
    const char *p;
    if (!Take(2, p))
        return 0;
    return static_cast<uint16_t>((static_cast<uint8_t>(p[0]) << 8) | static_cast<uint8_t>(p[1]));
}

int16_t WireReader::I16() {
    return static_cast<int16_t>(U16());
}

uint32_t WireReader::U32() {
    const char *p;
    if (!Take(4, p))
        return 0;
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k)
        v = (v << 8) | static_cast<uint8_t>(p[k]);
    return v;
}

int32_t WireReader::I32() {
    return static_cast<int32_t>(U32());
}

std::string WireReader::Str() {
    const uint16_t n = U16();
    if (n == 0xFFFF)
        failed_ = true;
    const char *p;
    if (failed_ || !Take(n, p))
        return std::string();
    std::string s(p, n);
    if (s.find('\0') != std::string::npos) {
        failed_ = true;
        return std::string();
    }
    return s;
}

std::string WireReader::Bin() {
    const uint32_t n = U32();
    const char *p;
    if (failed_ || !Take(n, p))
        return std::string();
    return std::string(p, n);
}

std::string WireReader::LongStr() {
    const uint32_t pieces = U32();
    std::string out;
    for (uint32_t k = 0; k < pieces && !failed_; ++k)
        out += Str();
    return out;
}

// --- writing ---

void WireWriter::U16(uint16_t v) {
    out_ += static_cast<char>(v >> 8);
    out_ += static_cast<char>(v & 0xFF);
}

void WireWriter::U32(uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out_ += static_cast<char>((v >> shift) & 0xFF);
}

bool WireWriter::Str(std::string_view bytes) {
    if (bytes.size() >= 0xFFFF)
        return false;
    U16(static_cast<uint16_t>(bytes.size()));
    out_.append(bytes);
    return true;
}

void WireWriter::Bin(std::string_view bytes) {
    U32(static_cast<uint32_t>(bytes.size()));
    out_.append(bytes);
}

void WireWriter::LongStr(std::string_view utf8) {
    // Pieces of at most 16000 bytes never hold more than 32767 UTF-16 units.
    std::string body;
    uint32_t count = 0;
    while (!utf8.empty()) {
        size_t cut = Utf8Cut(utf8, 16000);
        if (cut == 0)
            cut = utf8.size() < 16000 ? utf8.size() : 16000;
        body += static_cast<char>(cut >> 8);
        body += static_cast<char>(cut & 0xFF);
        body.append(utf8.substr(0, cut));
        utf8.remove_prefix(cut);
        ++count;
    }
    U32(count);
    out_ += body;
}

// --- cipher ---

StreamCipher::StreamCipher(const std::string &key) {
    for (int k = 0; k < 256; ++k)
        keyed_[k] = static_cast<uint8_t>(k);
    if (key.empty())
        return;
    uint32_t j = 0;
    for (size_t k = 0; k < 256; ++k) {
        j = (j + keyed_[k] + static_cast<uint8_t>(key[k % key.size()])) & 0xFF;
        std::swap(keyed_[k], keyed_[j]);
    }
}

std::string StreamCipher::Apply(std::string_view data) const {
    uint8_t s[256];
    std::memcpy(s, keyed_, sizeof s);
    uint32_t i = 255;
    uint32_t j = 0;
    std::string out(data);
    for (char &c : out) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        c = static_cast<char>(static_cast<uint8_t>(c) ^ s[(s[i] + s[j]) & 0xFF]);
    }
    return out;
}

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

#include "platform/server/dbgateway/WireReader.h"

namespace pgate {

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

} // namespace pgate

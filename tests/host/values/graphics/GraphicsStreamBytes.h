// Stored bytes of interchange values for the graphics tests: a value written or read through
// the tagged stream, as hex text, with the stream's compact switch off.
#pragma once

#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTTagStream.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/value/ZTStruct.h"

#include <cctype>
#include <cstdint>
#include <string>

namespace GraphicsStreamBytes {

// Collects what it is given; fails every write from the failAt-th on.
class StringWriter : public ZTWriter {
public:
    explicit StringWriter(int failAt = -1) : m_failAt(failAt) {}
    int32_t Write(const void *src, uint16_t count) override {
        if (m_failAt >= 0 && m_calls++ >= m_failAt)
            return 0x70012;
        bytes.append(static_cast<const char *>(src), count);
        return 0;
    }
    std::string bytes;

private:
    int m_failAt;
    int m_calls = 0;
};

inline std::string Hex(const std::string &bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// "20 01 00 02" to bytes; blanks are ignored.
inline std::string Bytes(const std::string &hex) {
    std::string out;
    int high = -1;
    for (char c : hex) {
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        if (high < 0) {
            high = v;
        } else {
            out += static_cast<char>(high * 16 + v);
            high = -1;
        }
    }
    return out;
}

// The full stored form (members and the end marker) as hex.
inline std::string Written(ZTStruct &value) {
    StringWriter out;
    const int32_t rc = value.Write(out);
    return rc == 0 ? Hex(out.bytes) : "error " + std::to_string(rc);
}

// Reads the value from hex; the result code.
inline int32_t ReadHex(ZTStruct &value, const std::string &hex) {
    const std::string bytes = Bytes(hex);
    PtrReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return value.Read(reader);
}

// Writes one value and reads it into another; the read's result code.
inline int32_t RoundTrip(ZTStruct &from, ZTStruct &to) {
    StringWriter out;
    if (int32_t rc = from.Write(out))
        return rc;
    PtrReader reader(out.bytes.data(), static_cast<uint32_t>(out.bytes.size()));
    return to.Read(reader);
}

// Holds the compact switch off for one scope: the tables below are the full forms.
class FullForms {
public:
    FullForms() : m_compact(ZTTagStreamGetCompactMode()) { ZTTagStreamSetCompactMode(0); }
    ~FullForms() { ZTTagStreamSetCompactMode(m_compact); }
    FullForms(const FullForms &) = delete;
    FullForms &operator=(const FullForms &) = delete;

private:
    int32_t m_compact;
};

} // namespace GraphicsStreamBytes

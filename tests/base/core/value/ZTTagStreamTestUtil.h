// Helpers for tagged-stream tests: hex text, memory readers over byte strings, and a guard
// that restores the process-wide stream switches.
#pragma once

#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTTagStream.h"
#include "base/core/value/ZTTagWriter.h"
#include "tests/base/core/stream/TestStreams.h"

#include <cctype>
#include <string>

namespace tagtest {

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

// "30 01 00" to bytes; blanks are ignored.
inline std::string Bytes(const std::string &hex) {
    std::string out;
    int high = -1;
    for (char c : hex) {
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        if (high < 0) {
            high = v;
        } else {
            out += static_cast<char>(high * 16 + v);
            high = -1;
        }
    }
    return out;
}

// Sets the compact and fixed-point switches for one scope.
class StreamMode {
public:
    explicit StreamMode(bool compact, bool fixedDoubles = false)
        : m_compact(ZTTagStreamGetCompactMode()), m_fixed(ZTTagStreamGetFixedDoubles()) {
        ZTTagStreamSetCompactMode(compact ? 1 : 0);
        ZTTagStreamSetFixedDoubles(fixedDoubles ? 1 : 0);
    }
    ~StreamMode() {
        ZTTagStreamSetCompactMode(m_compact);
        ZTTagStreamSetFixedDoubles(m_fixed);
    }
    StreamMode(const StreamMode &) = delete;
    StreamMode &operator=(const StreamMode &) = delete;

private:
    int32_t m_compact;
    int32_t m_fixed;
};

// A reader over a byte string that it keeps alive itself.
class BytesReader : public PtrReader {
public:
    explicit BytesReader(std::string bytes) : m_bytes(std::move(bytes)) {
        Init(m_bytes.data(), static_cast<uint32_t>(m_bytes.size()));
    }

private:
    std::string m_bytes;
};

// Runs write on a tag writer over a fresh recording writer and returns the bytes.
template <class F> std::string Written(F write, int32_t *rc = nullptr) {
    streamtest::RecordingWriter out;
    ZTTagWriter tags(out);
    int32_t result = write(tags);
    if (rc)
        *rc = result;
    return out.bytes;
}

} // namespace tagtest

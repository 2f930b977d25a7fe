// Readers and writers with controlled behaviour for stream tests.
#pragma once

#include "base/core/stream/ZTReader.h"
#include "base/core/stream/ZTWriter.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace streamtest {

// Delivers `data` at most `step` bytes per Read; at the end (or after `failAfter` bytes)
// reports end of data or `error`.
class DripReader : public ZTReader {
public:
    DripReader(std::string data, int step, int32_t error = 0, size_t failAfter = std::string::npos)
        : m_data(std::move(data)), m_step(step), m_error(error), m_failAfter(failAfter) {}

    int16_t Read(void *dest, int16_t count) override {
        ++reads;
        size_t end = std::min(m_data.size(), m_failAfter);
        if (m_pos >= end) {
            m_status = (m_error && m_failAfter != std::string::npos) ? m_error : 1;
            return -1;
        }
        size_t n = std::min({size_t(count), size_t(m_step), end - m_pos});
        std::memcpy(dest, m_data.data() + m_pos, n);
        m_pos += n;
        m_status = 0;
        return static_cast<int16_t>(n);
    }
    int32_t Close() override {
        ++closes;
        return 0;
    }

    size_t Position() const { return m_pos; }
    int reads = 0;
    int closes = 0;

private:
    std::string m_data;
    size_t m_pos = 0;
    int m_step;
    int32_t m_error;
    size_t m_failAfter;
};

// Records every Write call; fails with `error` from the call numbered `failAt` (0-based) on.
class RecordingWriter : public ZTWriter {
public:
    explicit RecordingWriter(int32_t error = 0, int failAt = -1) : m_error(error), m_failAt(failAt) {}

    int32_t Write(const void *src, uint16_t count) override {
        int call = static_cast<int>(calls.size());
        calls.push_back(count);
        if (m_failAt >= 0 && call >= m_failAt)
            return m_error;
        bytes.append(static_cast<const char *>(src), count);
        return 0;
    }

    std::string bytes;
    std::vector<uint16_t> calls;

private:
    int32_t m_error;
    int m_failAt;
};

inline std::string Pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return s;
}

} // namespace streamtest

// The stored bytes of interchange values as hex text, so that tests can hold a value and the
// bytes it must write side by side, and read values back from such text.
#pragma once

#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/value/ZTTagStream.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace valuebytes {

// "40 03 00 02 32 2e 6f ff": bytes as two lower-case digits each, blank-separated.
inline std::string Hex(const uint8_t *data, size_t n) {
    std::string out;
    char two[4];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(two, sizeof two, "%02x", data[i]);
        if (!out.empty())
            out += ' ';
        out += two;
    }
    return out;
}

inline std::vector<uint8_t> Bytes(const std::string &hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return out;
}

// What Write produces, as hex; "error <code>" when it fails.
inline std::string WriteHex(ZTStruct &value) {
    ZTBuffer buffer;
    ZTBufferWriter writer(buffer);
    writer.Open();
    const int32_t rc = value.Write(writer);
    if (rc != 0)
        return "error " + std::to_string(rc);
    return Hex(buffer.GetData(), static_cast<size_t>(writer.GetPosition()));
}

// Reads the value from hex bytes; the result of Read.
inline int32_t ReadHex(ZTStruct &value, const std::string &hex) {
    const std::vector<uint8_t> bytes = Bytes(hex);
    PtrReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    reader.Open();
    return value.Read(reader);
}

// Writes the value and reads the bytes into a fresh one of its class.
template <class Value> Value RoundTrip(Value &value, int32_t *rc = nullptr) {
    Value back;
    const int32_t result = ReadHex(back, WriteHex(value));
    if (rc)
        *rc = result;
    return back;
}

// The compact switch on for one scope.
class CompactMode {
public:
    explicit CompactMode(int32_t on = 1) : m_saved(ZTTagStreamGetCompactMode()) { ZTTagStreamSetCompactMode(on); }
    ~CompactMode() { ZTTagStreamSetCompactMode(m_saved); }
    CompactMode(const CompactMode &) = delete;
    CompactMode &operator=(const CompactMode &) = delete;

private:
    int32_t m_saved;
};

} // namespace valuebytes

// Big-endian reading of message fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pgate {

// Reads message fields; any field that runs past the end marks the reader failed.
class WireReader {
public:
    explicit WireReader(std::string_view data) : data_(data) {}

    bool Failed() const { return failed_; }
    bool AtEnd() const { return pos_ == data_.size(); }
    size_t Remaining() const { return data_.size() - pos_; }

    uint8_t U8();
    int16_t I16();
    uint16_t U16();
    int32_t I32();
    uint32_t U32();
    // A 16-bit count and that many bytes; a count of 0xFFFF or a zero byte fails.
    std::string Str();
    // A 32-bit count and that many bytes.
    std::string Bin();
    // A 32-bit piece count and that many strings, joined.
    std::string LongStr();

private:
    bool Take(size_t n, const char *&out);

    std::string_view data_;
    size_t pos_ = 0;
    bool failed_ = false;
};

} // namespace pgate

// Big-endian writing of message fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace pgate {

class WireWriter {
public:
    void U8(uint8_t v) { out_ += static_cast<char>(v); }
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void U16(uint16_t v);
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U32(uint32_t v);
    // Fails (returns false) when the bytes do not fit a 16-bit count.
    bool Str(std::string_view bytes);
    void Bin(std::string_view bytes);
    // Pieces that each fit a string field and cover at most 32767 UTF-16 units.
    void LongStr(std::string_view utf8);
    void Raw(std::string_view bytes) { out_.append(bytes); }

    const std::string &Data() const { return out_; }
    std::string Take() { return std::move(out_); }
    size_t Size() const { return out_.size(); }

private:
    std::string out_;
};

} // namespace pgate

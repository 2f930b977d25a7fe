// Byte-level pieces of the gateway: big-endian reading and writing of message fields, the
// stream cipher the client and gateway share, UTF-8 repair, zlib, and the UTC day and
// millisecond form of dates.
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

// The cipher of the messages: RC4's key schedule with a keystream whose counter starts one
// step earlier than RC4's. Each message is ciphered from the freshly keyed state.
class StreamCipher {
public:
    explicit StreamCipher(const std::string &key);
    // Enciphers or deciphers (the same operation) from the keyed state.
    std::string Apply(std::string_view data) const;

private:
    uint8_t keyed_[256];
};

// The key both sides use: setting DBGATEWAY_KEY, by default the installation's key.
std::string RequestKey();

// UTF-8 whose surrogate halves may have been written as three-byte sequences each (as the
// client writes UTF-16 unit by unit) rewritten as proper UTF-8.
std::string RepairUtf8(std::string_view bytes);
// UTF-16 units in a UTF-8 text.
size_t Utf16Length(std::string_view utf8);
// The longest prefix of at most `limit` bytes ending on a character boundary.
size_t Utf8Cut(std::string_view utf8, size_t limit);

// zlib stream with the default header; empty on failure.
std::string Deflate(std::string_view data);

// "YYYY-MM-DD HH:MM:SS" in local time to UTC days since 1970 and milliseconds of the day;
// false when the text is no date.
bool LocalTextToUtc(const std::string &text, int32_t &days, uint32_t &ms);
// UTC days and milliseconds to the local text.
std::string UtcToLocalText(int64_t days, int64_t ms);

} // namespace pgate

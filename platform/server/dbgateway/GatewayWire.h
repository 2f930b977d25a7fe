// Byte-level pieces of the gateway: the key of the stream cipher the client and gateway share, UTF-8 repair, zlib, and the UTC day and
// millisecond form of dates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pgate {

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

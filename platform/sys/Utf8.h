// UTF-8, UTF-16 and the Western 8-bit code page (Windows-1252) as the platform's text APIs and the
// client libraries speak them. Plain byte work, no locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace psys {

// Appends the UTF-8 bytes of `cp`. A surrogate code point is written as its three bytes, as the
// platform writes a lone UTF-16 half.
void AppendUtf8(std::string &out, char32_t cp);

// Bytes of the sequence at `i` read by shape alone (lead byte and continuation bytes, no check of
// the value), its code point in `cp`; 0 when no well-shaped sequence starts there.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t &cp);

// The code point at `i`, advancing past it. A malformed sequence (bad shape, overlong, surrogate,
// beyond U+10FFFF) gives U+FFFD and is skipped up to its first unfitting byte.
char32_t NextUtf8(std::string_view s, std::size_t &i);

// Ill-formed input becomes U+FFFD; the conversions never fail.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Windows-1252: bytes 0x80-0x9F hold the euro sign, typographic quotes and others; the five
// bytes without a character there stand for the C1 control of the same value, as on the platform.
char16_t Cp1252ToUnit(unsigned char byte);
// The byte of a character; false when the code page has none.
bool UnitToCp1252(char32_t cp, char &byte);

std::u16string Cp1252ToUtf16(std::string_view text);
std::string Cp1252ToUtf8(std::string_view text);
// Characters the code page cannot hold become `replacement`.
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');

} // namespace psys

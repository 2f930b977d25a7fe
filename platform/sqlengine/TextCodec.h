// Text conversions at the edges of the engine: clients speak UTF-16 or the Western 8-bit code
// page (Windows-1252); the engine stores UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace psql {

// Ill-formed input becomes U+FFFD; the conversions never fail.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view text);

// Full Unicode case mapping, locale-neutral.
std::string UpperCase(std::string_view utf8);
std::string LowerCase(std::string_view utf8);

// ASCII-only upper-casing, for identifiers.
std::string AsciiUpper(std::string_view text);

} // namespace psql

// Text conversions at the edges of the engine: clients speak UTF-16 or the Western 8-bit code
// page (Windows-1252); the engine stores UTF-8.
#pragma once

#include "platform/sys/Utf8.h"

#include <string>
#include <string_view>

namespace psql {

// The platform's codec: ill-formed input becomes U+FFFD, characters Windows-1252 cannot hold '?'.
using psys::Cp1252ToUtf8;
using psys::Utf16ToUtf8;
using psys::Utf8ToCp1252;
using psys::Utf8ToUtf16;

// Full Unicode case mapping, locale-neutral.
std::string UpperCase(std::string_view utf8);
std::string LowerCase(std::string_view utf8);

// ASCII-only upper-casing, for identifiers.
std::string AsciiUpper(std::string_view text);

} // namespace psql

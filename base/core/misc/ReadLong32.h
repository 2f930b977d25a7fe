// Numbers read from text as the C library's atol reads them (leading blanks, a sign, digits up
// to the first other character, 0 without digits), but held to 32 bits: a value beyond the range
// gives the nearest limit, where a 64-bit long narrowed to 32 bits would wrap.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>

[[nodiscard]] inline int32_t ReadLong32(const char *text) {
    if (!text)
        return 0;
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

/*
 * Formats a line printf-style in a fixed stack buffer and appends it to a wide string character by
 * character.
 */
#include "modules/debug/PalDebugText.h"

#include <cstdarg>
#include <cstdio>

namespace pal_debug {

void AppendFormatted(ZTWString &out, const char *format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // vsnprintf returns the uncut length, so the second bound stops at the 511 characters really
    // stored; a negative result appends nothing.
    for (int i = 0; i < n && i < int(sizeof text) - 1; ++i)
        out.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(text[i])));
}

} // namespace pal_debug

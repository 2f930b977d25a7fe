// printf-style lines of the debug palette's dumps, appended to their text.
#pragma once

#include "base/core/string/ZTWString.h"

namespace pal_debug {

// The formatted text (at most 511 bytes, read as Latin-1) appended to out.
void AppendFormatted(ZTWString &out, const char *format, ...) __attribute__((format(printf, 2, 3)));

} // namespace pal_debug

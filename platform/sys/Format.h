// The one printf-style formatter of the library, with the conventions of the system's original
// C runtime, so that format strings written for it print the same here:
//   - in a wide format %s / %c take char16_t text / a UTF-16 unit, %S / %C / %hs / %hc take 8-bit;
//     in a narrow format %s / %c take 8-bit, %S / %C / %ls / %lc / %ws / %wc take char16_t;
//   - `l` is 32 bits (int32_t / uint32_t), `ll` and `I64` 64 bits, `I32` 32 bits, `h` 16 bits,
//     `hh` 8 bits, `z` `t` `I` pointer size, `j` 64 bits; `L` with e/f/g reads a long double;
//   - d i u o x X c C s S p e E f F g G a A % with flags - + blank # 0, width, precision and `*`;
//   - numbers in the C locale; exponents have at least three digits (1.500000e+001);
//   - %p prints the pointer as upper-case hex digits, zero-padded to the pointer's width;
//   - a null string argument prints "(null)"; %n consumes its argument and writes nothing;
//   - 8-bit text meets UTF-16 text byte for unit (0-255); units above 255 become '?'.
// Output is cut at `capacity - 1` units and always terminated (nothing is written when the
// capacity is 0). The result is the number of units written, without the terminator.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

namespace psys {

int32_t FormatNarrowV(char *out, std::size_t capacity, const char *format, va_list args);
int32_t FormatWideV(char16_t *out, std::size_t capacity, const char16_t *format, va_list args);

int32_t FormatNarrow(char *out, std::size_t capacity, const char *format, ...);
int32_t FormatWide(char16_t *out, std::size_t capacity, const char16_t *format, ...);

} // namespace psys

// The text form of doubles in the tagged value stream, used by its reader and writer only.
#pragma once

#include <cstdint>

// The stored text of a double: "%.17e" with the "+" and the leading zeros of the exponent
// removed, an all-zero exponent dropped with its "e", and the trailing zeros of the mantissa
// removed (the point stays): 1.0 is "1.", 0.5 is "5.e-1", 100.0 is "1.e2". Non-finite values
// keep the C++ library's text ("inf", "-nan", ...). out holds at least 32 bytes; the result
// is the length (at most 25 for finite values), without a terminator.
int _ZTTagDoubleToText(double value, char *out);

// The same formatting, always through the C++ library (no fast path); tests compare the two.
int _ZTTagDoubleToTextSlow(double value, char *out);

// What the C library's atof gives for the zero-terminated text of `length` bytes, in the C
// locale whatever the process has set.
double _ZTTagTextToDouble(const char *text, uint32_t length);

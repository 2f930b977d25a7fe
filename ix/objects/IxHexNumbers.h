// Doubles as the hexadecimal text of their two 32-bit halves ("40280000 0" is 12.0), the form
// the interchange XML stores every real in, so that a value comes back bit for bit.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

// Hexadecimal digits in either case; the number ends at the first other character.
uint32_t HexToInt(const ZTString &text);
// The high half up to the first blank, the low half after it.
double HexToDouble(const ZTString &text);
// "%x %x" of the high and the low half, lower-case, without leading zeros; returns out.
const ZTString &DoubleToHex(ZTString &out, double value);

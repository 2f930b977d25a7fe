// The number texts of the element-layout editor and its pages: lengths typed in millimetres,
// inches or points, stored as 16.16 fixed-point points.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

namespace RasterEditTexts {
// The first comma read as a point, leading blanks skipped, then a decimal number up to the first
// character that cannot continue it; 0 when there is none. The process locale plays no part.
double ReadNumber(const ZTWString &text);
// With the given number of decimals and a point, whatever the locale.
ZTWString WriteNumber(double value, int32_t decimals);
// The text read in the unit as fixed-point points; false, and fixed left alone, when the value
// has no 16.16 form (beyond about 32768 points either way).
[[nodiscard]] bool TextToFixed(const ZTWString &text, int32_t unit, int32_t &fixed);
// Fixed-point points written in the unit with three decimals.
ZTWString FixedToText(int32_t fixed, int32_t unit);
// The text read in one unit, written in another with three decimals.
ZTWString ConvertText(const ZTWString &text, int32_t from, int32_t to);
// A name of 1 to maxLength characters that none of the others already has.
bool IsFreshName(const ZTWString &name, int32_t maxLength, const LBArray2 &others);
} // namespace RasterEditTexts

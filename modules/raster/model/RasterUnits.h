// The 16.16 fixed-point points the raster tables store positions and sizes in, and their
// display in millimetres.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

namespace RasterUnits {
constexpr double kOne = 65536.0;
constexpr double kPointsPerMillimetre = 2.83464567;

inline double ToPoints(int32_t fixed) { return fixed / kOne; }
// Rounded to the nearest; values beyond the 32-bit range are clamped.
[[nodiscard]] int32_t FromPoints(double points);
// The points in millimetres; 0 when the value would not fit a 32-bit integer.
double PointsToMillimetres(double points);
// Two decimals, as the lists show measures ("12.50").
ZTWString TwoDecimals(double value);
// A fixed-point value in millimetres with two decimals, a blank and "mm".
ZTWString FixedAsMillimetres(int32_t fixed);
} // namespace RasterUnits

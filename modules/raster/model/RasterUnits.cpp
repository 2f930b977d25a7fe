/*
 * Values run one way through these steps: 16.16 fixed point to points, points to millimetres,
 * millimetres to text with two decimals.
 */
#include "modules/raster/model/RasterUnits.h"

#include <cmath>
#include <cstdint>
#include <limits>

int32_t RasterUnits::FromPoints(double points) {
    const double fixed = std::round(points * kOne);
    // The limits are tested on the double because casting an out-of-range double to int32_t is
    // undefined. 12.5 points give 819200; 32768 points give 2^31 and are clamped.
    if (fixed >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (fixed <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(fixed);
}

double RasterUnits::PointsToMillimetres(double points) {
    const double value = points / kPointsPerMillimetre;
    // The range test is negated so that NaN, which fails both comparisons, also gives 0.
    if (!(value > static_cast<double>(std::numeric_limits<int32_t>::min()) &&
          value < static_cast<double>(std::numeric_limits<int32_t>::max())))
        return 0.0;
    return value;
}

ZTWString RasterUnits::TwoDecimals(double value) {
    ZTWString text;
    text.Format(u"%.2f", value);
    return text;
}

ZTWString RasterUnits::FixedAsMillimetres(int32_t fixed) {
    ZTWString text = TwoDecimals(PointsToMillimetres(ToPoints(fixed)));
    text += u" mm";
    return text;
}

#include "base/core/misc/ZTRealPoint.h"

#include <cmath>

double ZTRoundDecimals(double value, int16_t places) {
    // The power is built by repeated multiplication so that small place counts are exact.
    double scale = 1.0;
    const int count = places < 0 ? -places : places;
    for (int i = 0; i < count && std::isfinite(scale); ++i)
        scale *= 10.0;
    if (places < 0)
        scale = 1.0 / scale;
    // Beyond what a double can scale to, rounding changes nothing (or everything to 0).
    if (!std::isfinite(scale) || scale == 0.0)
        return places < 0 ? 0.0 : value;
    return std::floor(value * scale + 0.5) / scale;
}

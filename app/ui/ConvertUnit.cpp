/*
 * Converts a length by way of points, with a range check on each side of the division.
 */
#include "app/ui/ConvertUnit.h"

#include <cstdint>

namespace convert_unit {

double PointsPer(int32_t unit) {
    switch (unit) {
    case DialogUnits::kMillimetre:
        return 2.83464567;
    case DialogUnits::kInch:
        return 72.0;
    default:
        // Points and any unknown unit count as 1.
        return 1.0;
    }
}

int32_t OutOfRange(double value) {
    if (value > 2147483647.0)
        return 1;
    if (value < -2147483648.0)
        return -1;
    return 0;
}

} // namespace convert_unit

int32_t ConvertUnit(int32_t from, int32_t to, double &value) {
    using namespace convert_unit;
    double points = value * PointsPer(from);
    // The range applies to the points too: 30000000 inches make 2160000000 points, so the answer
    // is 1 even with inches as the target.
    if (const int32_t side = OutOfRange(points)) {
        value = 0.0;
        return side;
    }
    const double converted = points / PointsPer(to);
    if (const int32_t side = OutOfRange(converted)) {
        value = 0.0;
        return side;
    }
    value = converted;
    return 0;
}

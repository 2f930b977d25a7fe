#include "base/core/misc/ZTUnits.h"

#include "base/core/string/ZTWString.h"

namespace {

constexpr double kPointsPerUnit[] = {2.83464567, 72.0, 1.0};

int32_t RangeOf(double value) {
    if (value > 2147483647.0)
        return 1;
    if (value < -2147483648.0)
        return -1;
    return 0;
}

bool IsUnit(int32_t unit) {
    return unit >= ZTUnitMillimetre && unit <= ZTUnitPoint;
}

} // namespace

int32_t ConvertLength(int32_t fromUnit, int32_t toUnit, double &value) {
    // A length given in points enters the second step unchanged.
    double result = value;
    int32_t rc = 0;
    if (fromUnit != ZTUnitPoint && IsUnit(fromUnit)) {
        result *= kPointsPerUnit[fromUnit];
        rc = RangeOf(result);
    }
    if (toUnit != ZTUnitPoint && IsUnit(toUnit)) {
        result /= kPointsPerUnit[toUnit];
        int32_t step = RangeOf(result);
        if (step != 0)
            rc = step;
    }
    value = rc != 0 ? 0.0 : result;
    return rc;
}

int32_t GetUnitName(int32_t unit, ZTWString &name) {
    name.Empty();
    if (unit < ZTUnitMillimetre)
        return -1;
    if (unit > ZTUnitPoint)
        return 1;
    static const char16_t *const kNames[] = {u"mm", u"inch", u"pt"};
    name = kNames[unit];
    return 0;
}

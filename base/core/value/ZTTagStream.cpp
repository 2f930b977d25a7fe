#include "base/core/value/ZTTagStream.h"

#include "base/core/object/ZTSessionSettings.h"

#include <cmath>

int32_t ZTTagStreamGetDefaultVersion() {
    return 1;
}

int32_t ZTTagStreamGetCompactMode() {
    return ZTSettings().tagStreamCompact;
}

void ZTTagStreamSetCompactMode(int32_t on) {
    ZTSettings().tagStreamCompact = on;
}

int32_t ZTTagStreamGetFixedDoubles() {
    return ZTSettings().tagStreamFixedDoubles;
}

void ZTTagStreamSetFixedDoubles(int32_t on) {
    ZTSettings().tagStreamFixedDoubles = on;
}

int32_t DoubleToFixed(double x) {
    double t = x * 65536.0;
    t += x < 0 ? -0.5 : 0.5;
    t = std::trunc(t);
    // Converting a value outside the 32-bit range is undefined in C++; the x86 conversion the
    // system was built for yields 0x80000000 then.
    if (!(t >= -2147483648.0 && t <= 2147483647.0))
        return INT32_MIN;
    return static_cast<int32_t>(t);
}

double FixedToDouble(int32_t v) {
    return v / 65536.0;
}

#include "base/core/stream/ZTTagStream.h"

#include <cmath>

namespace {
int32_t g_compact = 0;
int32_t g_fixedDoubles = 0;
} // namespace

int32_t ZTTagStreamGetDefaultVersion() {
    return 1;
}

int32_t ZTTagStreamGetCompactMode() {
    return g_compact;
}

void ZTTagStreamSetCompactMode(int32_t on) {
    g_compact = on;
}

int32_t ZTTagStreamGetFixedDoubles() {
    return g_fixedDoubles;
}

void ZTTagStreamSetFixedDoubles(int32_t on) {
    g_fixedDoubles = on;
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

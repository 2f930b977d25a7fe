/*
 * Samples the curve at evenly spaced parameters with precomputed weights. Flatten rebuilds the two
 * tables only when the step count changes, then sums four weighted points for each sample. The end
 * point and second control point use the same tables read backwards, since t and 1 - t swap places
 * there.
 */
#include "base/geometry/ZTBezier.h"

#include <cmath>
#include <cstddef>

#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTPolygon.h"
#include "platform/sys/Memory.h"

namespace {
// Truncation toward zero, held inside the 32-bit range instead of overflowing.
int32_t TruncateToInt(double v) {
    // The negated test also catches NaN, which becomes 0. The bound lies one below INT32_MIN
    // because -2147483648.5 still truncates into range.
    if (!(v > -2147483649.0))
        return v != v ? 0 : INT32_MIN;
    if (v >= 2147483648.0)
        return INT32_MAX;
    return static_cast<int32_t>(v);
}
} // namespace

ZTBezier::~ZTBezier() {
    FreeTables();
}

void ZTBezier::FreeTables() {
    psys::Free(pEndWeights);
    psys::Free(pControlWeights);
    pEndWeights = nullptr;
    pControlWeights = nullptr;
    nSteps = 0;
}

int32_t ZTBezier::BuildTables(int32_t steps) {
    FreeTables();
    const std::size_t bytes = static_cast<std::size_t>(steps) * sizeof(double);
    pEndWeights = static_cast<double *>(psys::Alloc(bytes));
    pControlWeights = static_cast<double *>(psys::Alloc(bytes));
    if (!pEndWeights || !pControlWeights) {
        // One allocation may have succeeded alone; this releases it and leaves nSteps at 0, so the
        // next Flatten builds again.
        FreeTables();
        return ZTErr::ALLOCERR;
    }
    nSteps = steps;
    for (int32_t i = 0; i < steps; ++i) {
        // For 5 steps, i = 1 gives t = 0.25 and both weights 0.421875.
        const double t = static_cast<double>(i) / (steps - 1);
        const double u = 1.0 - t;
        pEndWeights[i] = u * u * u;
        pControlWeights[i] = 3.0 * t * u * u;
    }
    return 0;
}

int32_t ZTBezier::Flatten(ZTPolygon &out, const ZTPair &start, const ZTPair &end, const ZTPair &control1,
                          const ZTPair &control2, int32_t steps) {
    // Keeps the divisor steps - 1 above zero.
    if (steps < 2)
        steps = 2;
    if (steps != nSteps) {
        int32_t rc = BuildTables(steps);
        if (rc != 0)
            return rc;
    }
    out.Clear();
    for (int32_t i = 0; i < steps; ++i) {
        const int32_t j = steps - 1 - i;
        const double x = start.x * pEndWeights[i] + control1.x * pControlWeights[i] + control2.x * pControlWeights[j] +
                         end.x * pEndWeights[j];
        const double y = start.y * pEndWeights[i] + control1.y * pControlWeights[i] + control2.y * pControlWeights[j] +
                         end.y * pEndWeights[j];
        int32_t rc = out.Add(ZTPair(TruncateToInt(x), TruncateToInt(y)));
        if (rc != 0)
            return rc;
    }
    return 0;
}

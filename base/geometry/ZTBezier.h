// Samples a cubic Bezier segment of integer points into polygon vertices, keeping the
// weight tables of the last step count for the next call.
#pragma once

#include <cstdint>

#include "base/geometry/ZTPair.h"

class ZTPolygon;

class ZTBezier {
public:
    double *pEndWeights = nullptr;
    double *pControlWeights = nullptr;
    int32_t nSteps = 0;

    ZTBezier() = default;
    ZTBezier(const ZTBezier &) = delete;
    ZTBezier &operator=(const ZTBezier &) = delete;
    virtual ~ZTBezier();

    // Replaces the polygon's points by exactly `steps` samples (at least 2), the first the
    // start and the last the end; coordinates are truncated toward zero.
    int32_t Flatten(ZTPolygon &out, const ZTPair &start, const ZTPair &end, const ZTPair &control1,
                    const ZTPair &control2, int32_t steps);

private:
    int32_t BuildTables(int32_t steps);
    void FreeTables();
};

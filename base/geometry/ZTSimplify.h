// Thinning of real point chains and outlines, and sampling of cubic Bezier segments.
// The Bezier weight tables are one process-wide cache for the last step count used.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTRealPoint.h"

class ZTKeyArr;
class ZTRealContour;
class ZTRealPointArr;

// Thins an open chain in place (Douglas-Peucker), keeping its first and last point.
int32_t SimplifyChain(ZTRealPointArr &chain, double tolerance);
// Adds to keys the indexes strictly between first and last that the thinning keeps.
int32_t SimplifyChainRange(const ZTRealPointArr &chain, double tolerance, int32_t first, int32_t last, ZTKeyArr &keys);
// Rebuilds the shared weight tables for n steps (n + 1 entries) when n is not the cached count.
int32_t BuildBezierTables(int16_t steps);
// Empties out and appends steps + 1 points of the curve (steps below 2 become 2).
int32_t FlattenCubicBezier(const ZTRealPoint &start, const ZTRealPoint &control1, const ZTRealPoint &control2,
                           const ZTRealPoint &end, int16_t steps, ZTRealPointArr &out);
// Appends the thinned run of the contour's vertices from `from` to `to` (cyclically).
int32_t AppendSimplifiedRun(const ZTRealContour &contour, int32_t from, int32_t to, ZTRealPointArr &out,
                            double tolerance);

// Intersection, union and difference of real polygons, intersection tests and the
// self-intersection test and resolution. Each call runs one polygon clipper and hands
// back its outputs marked simple with their nesting computed (outer contours forward,
// holes backward). A null output means the result is not wanted; a null trace disables
// tracing.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTRealRect.h"

class ZTRealContour;
class ZTRealContourArr;
class ZTRealPolygon;
class ZTWriter;

// A is the subject, B the clipper; both must be known simple (REALGEO_POLYNOTSIMPLE).
int32_t PolygonSectUnionDiff(const ZTRealPolygon &a, const ZTRealPolygon &b, ZTRealPolygon *sect, ZTRealPolygon *unite,
                             ZTRealPolygon *diff, ZTWriter *trace);
int32_t UnitePolygons(const ZTRealPolygon &a, const ZTRealPolygon &b, ZTRealPolygon *unite, ZTWriter *trace);
// A minus every positive contour, plus the parts of A inside every negative contour.
int32_t PolygonDiffWithContourArrs(const ZTRealPolygon &a, const ZTRealContourArr &positives,
                                   const ZTRealContourArr &negatives, ZTRealPolygon &result, ZTWriter *trace);

// Found: on the rectangle short-cuts, whether the rectangles overlap (edges included);
// otherwise whether the outlines cross, touch or coincide somewhere, so a polygon wholly
// inside the other without touching it gives false. The error goes to *error.
bool IntersectPolygons(const ZTRealPolygon &a, const ZTRealPolygon &b, int32_t *error, ZTRealPolygon *sect,
                       ZTWriter *trace);
bool IntersectRectWithPolygon(const ZTRealRect &rect, const ZTRealPolygon &polygon, int32_t *error, ZTRealPolygon *sect,
                              ZTWriter *trace);

// In test-only mode only *found is reported; otherwise the resolved outline is written.
int32_t ContourSelfIntersects(const ZTRealContour &contour, bool testOnly, ZTRealPolygon *resolved, bool *found,
                              ZTWriter *trace);
int32_t PolygonSelfIntersects(const ZTRealPolygon &polygon, bool testOnly, ZTRealPolygon *resolved, bool *found,
                              ZTWriter *trace);

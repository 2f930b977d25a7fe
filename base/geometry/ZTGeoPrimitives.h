// Point, segment and rectangle predicates and constructions of the real-valued geometry.
#pragma once

#include <cstdint>

#include "base/core/container/ZTDynArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/geometry/IntersectResultArr.h"
#include "base/geometry/ZTRealSegment.h"
#include "base/geometry/ZTRealVector.h"

class ZTRealPolygon;

// Brings an angle into [0, 2 pi).
double NormalizeAngle(double angle);
bool IsNullVector(const ZTRealVector &v);
bool IsPointSegment(const ZTRealSegment &s);
// 0 when a is within the tolerance, 1 when a - b is, -1 when a + b is, else a / b.
double SafeRatio(double a, double b);
// Closer than the tolerance.
bool PointsCoincide(const ZTRealPoint &p, const ZTRealPoint &q);
// Cross product (end - start) x (p - start): positive when p lies left of the segment's
// direction in a y-up frame, 0 on the line.
double GetSideOfLine(const ZTRealPoint &p, const ZTRealSegment &s);
// Signed distance of p from the segment's line; the projection length along the
// direction goes to *projection when asked for. A zero-length segment gives 0 and 0.
double GetDistanceToLine(const ZTRealPoint &p, const ZTRealSegment &s, double *projection = nullptr);
double GetSquaredDistanceToSegment(const ZTRealPoint &p, const ZTRealSegment &s);
// True when p lies exactly on the line within the segment's extent; only then *t is written.
bool GetParamOnSegment(const ZTRealPoint &p, const ZTRealSegment &s, double *t = nullptr);
bool AreSegmentsParallel(const ZTRealSegment &a, const ZTRealSegment &b);
bool AreSegmentsCollinear(const ZTRealSegment &a, const ZTRealSegment &b);

ZTRealRect NormalizeRect(const ZTRealRect &r);
// Strictly inside; a point on an edge is outside.
bool IsPointInsideRect(const ZTRealPoint &p, const ZTRealRect &r);
// a lies strictly inside b.
bool IsRectStrictlyInside(const ZTRealRect &a, const ZTRealRect &b);
// Overlap with edges included; *out gets the overlap, or all zeros when there is none.
bool IntersectRects(const ZTRealRect &a, const ZTRealRect &b, ZTRealRect *out = nullptr);

// Empties out and adds the parameter pairs where the segments meet; true when any.
bool IntersectSegments(const ZTRealSegment &a, const ZTRealSegment &b, IntersectResultArr &out);
bool IntersectAxisParallelSegments(const ZTRealSegment &a, const ZTRealSegment &b, bool horizontal,
                                   IntersectResultArr &out);
bool IntersectHorizontalVertical(const ZTRealSegment &h, const ZTRealSegment &v, IntersectResultArr &out);

// Point in the polygon's contours by the even-odd rule, or by the nonzero winding rule.
bool IsPointInContours(const ZTRealPoint &p, const ZTRealPolygon &polygon, bool nonzero);

// One closed outline of real vertices with cached analysis. The edge after the last
// vertex leads back to vertex 0; no closing duplicate is stored.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/geometry/ZTRealPointArr.h"

class ZTPolygon;
class ZTRealPolygon;
class ZTWriter;

class ZTRealContour : public ZTRealPointArr {
public:
    // Owning polygon; null for free contours.
    ZTRealPolygon *pPolygon = nullptr;
    ZTRealRect aBoundRect;
    int32_t iLeftVertex = 0;
    int32_t iRightVertex = 0;
    // -1 unknown, 0 self-intersecting, 1 simple.
    int16_t nSimple = -1;
    // Axis-parallel rectangle of exactly 4 vertices.
    int32_t bRect = 0;
    // From the turn at the leftmost vertex; for a simple contour 1 exactly when the signed
    // area is positive (counter-clockwise on the page, y down).
    int32_t bForward = 0;
    // -1 unknown, 0 outermost, 1 hole, 2 island in a hole, ...
    int16_t nNestingLevel = -1;
    double fArea = 0.0;
    int32_t bAreaValid = 0;
    int32_t nError = 0;

    ZTRealContour() = default;
    ZTRealContour(const ZTRealContour &other);
    ZTRealContour &operator=(const ZTRealContour &other);
    // Drops a closing duplicate when more than 3 points are given; fewer than 3 vertices
    // leave the contour empty with nError REALGEO_TOOFEWVERT.
    ZTRealContour(ZTRealPolygon *owner, const ZTRealPointArr &points);
    // The forward rectangle (l, t), (l, b), (r, b), (r, t) of the normalised rectangle.
    ZTRealContour(ZTRealPolygon *owner, const ZTRealRect &rect);
    // One vertex per integer point; the closing point of a closed polygon is not taken.
    ZTRealContour(ZTRealPolygon *owner, const ZTPolygon &polygon);
    ~ZTRealContour() override;

    void Reset();
    // Copies vertices and every field, owner included. Out of memory leaves the contour
    // empty with nError ALLOCERR and returns that code.
    int32_t Assign(const ZTRealContour &other);
    // As Assign, but the points move over instead of being copied; `other` is left without
    // points (its other fields stay).
    void TakeFrom(ZTRealContour &other);
    // Recomputes bRect, aBoundRect, the extreme vertices and bForward.
    void Analyse();
    // Reverses the vertex order; orientation and a cached area follow without recomputing.
    void Reverse();
    // Tests for self-intersection; the error goes to nError, the answer to nSimple.
    void CheckSimple(ZTWriter *trace);
    // Signed area, cached; REALGEO_POLYNOTSIMPLE unless the contour is known to be simple.
    int32_t GetArea(double &area);
    void Translate(const ZTRealPoint &offset);
    // Vertices rounded to the nearest integer, closed explicitly.
    int32_t ToIntPolygon(ZTPolygon &out) const;
    // Thins the outline within the tolerance and keeps its orientation.
    void Simplify(double tolerance);

    // Vertex i taken cyclically; the contour must not be empty.
    const ZTRealPoint &GetVertex(int32_t i) const;

private:
    void SetFromPoints(const ZTRealPointArr &points, int32_t count);
    // Every field but the points.
    void CopyFields(const ZTRealContour &other);
};

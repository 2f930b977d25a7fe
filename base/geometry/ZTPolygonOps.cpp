/*
 * Runs the clipper for intersections, unions, differences and self-crossing tests, and normalises
 * what it returns. The exact operations first require inputs marked simple; the intersection tests
 * first try rectangle short-cuts, which need no clipper. IntersectPolygons leads to
 * IntersectRectWithPolygon when either side is a rectangle, and both end in ClipIntersection when
 * no short-cut fits. A clipper lives for one call, so no state passes between requests.
 */
#include "base/geometry/ZTPolygonOps.h"

#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTGeoPrimitives.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealContourArr.h"
#include "base/geometry/ZTRealPolygon.h"

#include "base/geometry/clipper/ZTRealPolyClipper.h"

namespace {

// Each request runs one clipper made for it, tracing to the caller's sink.
int32_t ClipSectUnionDiff(const ZTRealPolygon &a, const ZTRealPolygon &b, ZTRealPolygon *sect, ZTRealPolygon *unite,
                          ZTRealPolygon *diff, bool testOnly, int32_t *crossing, ZTWriter *trace) {
    ZTRealPolyClipper clipper;
    clipper.pTrace = trace;
    return clipper.SectUnionDiff(a, b, sect, unite, diff, testOnly ? 1 : 0, crossing);
}

int32_t ClipDiffWithContourArrs(const ZTRealPolygon &a, const ZTRealContourArr &positives,
                                const ZTRealContourArr &negatives, ZTRealPolygon *result, ZTWriter *trace) {
    ZTRealPolyClipper clipper;
    clipper.pTrace = trace;
    return clipper.DiffWithContourArrs(a, positives, negatives, result);
}

int32_t ClipUntangleContour(const ZTRealContour &contour, bool testOnly, ZTRealPolygon *result, int32_t *crossing,
                            ZTWriter *trace) {
    ZTRealPolyClipper clipper;
    clipper.pTrace = trace;
    return clipper.UntangleContour(contour, testOnly ? 1 : 0, result, crossing);
}

int32_t ClipUntanglePolygon(const ZTRealPolygon &polygon, bool testOnly, ZTRealPolygon *result, int32_t *crossing,
                            ZTWriter *trace) {
    ZTRealPolyClipper clipper;
    clipper.pTrace = trace;
    return clipper.UntanglePolygon(polygon, testOnly ? 1 : 0, result, crossing);
}

// Outputs are handed back simple, with nesting levels and orientations computed.
int32_t Normalize(ZTRealPolygon *polygon) {
    // A null output counts as success, so callers can normalise each output without asking which
    // ones were wanted.
    return polygon ? polygon->MarkSimple(true, nullptr) : 0;
}

void SetError(int32_t *error, int32_t rc) {
    if (error)
        *error = rc;
}

// The clipper path of the intersection tests. Without an output the clipper still runs
// (into a scratch polygon, assembling nothing) so that the found flag means the same in
// both modes.
bool ClipIntersection(const ZTRealPolygon &subject, const ZTRealPolygon &clip, int32_t *error, ZTRealPolygon *sect,
                      ZTWriter *trace) {
    int32_t crossing = 0;
    ZTRealPolygon scratch;
    int32_t rc =
        ClipSectUnionDiff(subject, clip, sect ? sect : &scratch, nullptr, nullptr, sect == nullptr, &crossing, trace);
    // Only a wanted result of a successful run is normalised; the scratch polygon is dropped.
    if (rc == 0 && sect)
        rc = Normalize(sect);
    SetError(error, rc);
    // The flag is returned even when an error was set, so a caller has to look at *error before
    // relying on it.
    return crossing != 0;
}

} // namespace

int32_t PolygonSectUnionDiff(const ZTRealPolygon &a, const ZTRealPolygon &b, ZTRealPolygon *sect, ZTRealPolygon *unite,
                             ZTRealPolygon *diff, ZTWriter *trace) {
    // Anything but 1 is refused, so a polygon whose state is unknown fails just like one known to
    // cross itself.
    if (a.nSimple != 1 || b.nSimple != 1)
        return ZTErr::REALGEO_POLYNOTSIMPLE;
    int32_t rc = ClipSectUnionDiff(a, b, sect, unite, diff, false, nullptr, trace);
    // The first error ends the chain, and outputs after it stay as the clipper left them.
    if (rc == 0)
        rc = Normalize(sect);
    if (rc == 0)
        rc = Normalize(unite);
    if (rc == 0)
        rc = Normalize(diff);
    return rc;
}

int32_t UnitePolygons(const ZTRealPolygon &a, const ZTRealPolygon &b, ZTRealPolygon *unite, ZTWriter *trace) {
    return PolygonSectUnionDiff(a, b, nullptr, unite, nullptr, trace);
}

int32_t PolygonDiffWithContourArrs(const ZTRealPolygon &a, const ZTRealContourArr &positives,
                                   const ZTRealContourArr &negatives, ZTRealPolygon &result, ZTWriter *trace) {
    if (a.nSimple != 1)
        return ZTErr::REALGEO_POLYNOTSIMPLE;
    int32_t rc = ClipDiffWithContourArrs(a, positives, negatives, &result, trace);
    if (rc == 0)
        rc = Normalize(&result);
    return rc;
}

bool IntersectPolygons(const ZTRealPolygon &a, const ZTRealPolygon &b, int32_t *error, ZTRealPolygon *sect,
                       ZTWriter *trace) {
    // Intersection is symmetric, so either polygon may take the rectangle's role. Only the
    // bounding box is handed on, because it describes a rectangle completely.
    if (a.bRect)
        return IntersectRectWithPolygon(a.aBoundRect, b, error, sect, trace);
    if (b.bRect)
        return IntersectRectWithPolygon(b.aBoundRect, a, error, sect, trace);
    return ClipIntersection(a, b, error, sect, trace);
}

bool IntersectRectWithPolygon(const ZTRealRect &rect, const ZTRealPolygon &polygon, int32_t *error, ZTRealPolygon *sect,
                              ZTWriter *trace) {
    if (polygon.bRect) {
        ZTRealRect overlap;
        const bool found = IntersectRects(rect, polygon.aBoundRect, &overlap);
        int32_t rc = 0;
        if (sect) {
            // The piece is built and checked before sect is reset, so a failure to build it leaves
            // the caller's polygon as it was.
            const ZTRealPolygon piece(overlap);
            rc = piece.nError;
            if (rc == 0) {
                sect->Reset();
                rc = sect->Assign(piece);
            }
        }
        SetError(error, rc);
        return found;
    }
    // A polygon without contours keeps this true and ends with found false, without starting the
    // clipper.
    bool allRects = true;
    for (int32_t c = 0; c < polygon.GetCount() && allRects; ++c)
        allRects = polygon.GetAt(c).bRect != 0;
    if (allRects) {
        // Every contour counts as a positive area, whatever its orientation or nesting.
        bool found = false;
        int32_t rc = 0;
        for (int32_t c = 0; c < polygon.GetCount() && rc == 0; ++c) {
            ZTRealRect overlap;
            if (!IntersectRects(rect, polygon.GetAt(c).aBoundRect, &overlap))
                continue;
            // Set before the piece is built, so an overlap is reported even if storing it then
            // fails.
            found = true;
            if (sect) {
                const ZTRealContour piece(nullptr, overlap);
                rc = piece.nError;
                if (rc == 0)
                    rc = sect->AddContour(piece);
            }
        }
        // Pieces cut from nested or overlapping contours can overlap each other: squares 0..10 and
        // 2..8 cut by 0..5 give 0..5 and 2..5. So the collection goes through MakeSimple and not
        // just through Normalize.
        if (rc == 0 && sect)
            rc = sect->MakeSimple(nullptr);
        SetError(error, rc);
        return found;
    }
    // The general case turns the rectangle into a polygon that acts as clipper, with the other
    // polygon as subject. If it cannot be built, the answer is false and the reason is in *error.
    const ZTRealPolygon clip(rect);
    if (clip.nError != 0) {
        SetError(error, clip.nError);
        return false;
    }
    return ClipIntersection(polygon, clip, error, sect, trace);
}

int32_t ContourSelfIntersects(const ZTRealContour &contour, bool testOnly, ZTRealPolygon *resolved, bool *found,
                              ZTWriter *trace) {
    int32_t crossing = 0;
    // The clipper gets a place for the crossing flag only if the caller asked for it.
    int32_t rc = ClipUntangleContour(contour, testOnly, resolved, found ? &crossing : nullptr, trace);
    if (found)
        *found = crossing != 0;
    // Test-only mode leaves resolved alone; CheckSimple passes null for it.
    if (rc == 0 && !testOnly)
        rc = Normalize(resolved);
    return rc;
}

// Works as ContourSelfIntersects does, but hands all contours to the clipper together.
int32_t PolygonSelfIntersects(const ZTRealPolygon &polygon, bool testOnly, ZTRealPolygon *resolved, bool *found,
                              ZTWriter *trace) {
    int32_t crossing = 0;
    int32_t rc = ClipUntanglePolygon(polygon, testOnly, resolved, found ? &crossing : nullptr, trace);
    if (found)
        *found = crossing != 0;
    if (rc == 0 && !testOnly)
        rc = Normalize(resolved);
    return rc;
}

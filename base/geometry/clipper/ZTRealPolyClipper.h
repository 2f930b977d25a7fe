// Intersection, union and difference of two real polygons (the subject A and the clipper
// B), and the finding and resolving of a polygon's crossings with itself (self mode).
// Every contour is cut where it meets the other polygon into threads; the cut points are
// junctions. Each thread is classified as running inside or outside the other polygon or
// along it, and the result contours are traced by walking from thread to thread through
// the junctions. One object serves one operation; between runs its arrays are empty.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/core/misc/ZTRealPoint.h"
#include "base/geometry/ZTRealSegment.h"
#include "base/geometry/clipper/ZTClipEdgeIndex.h"
#include "base/geometry/clipper/ZTPolyJunction.h"
#include "base/geometry/clipper/ZTPolyJunctionArr.h"
#include "base/geometry/clipper/ZTPolyThread.h"
#include "base/geometry/clipper/ZTPolyThreadArr.h"

class ZTRealContour;
class ZTRealContourArr;
class ZTRealPointArr;
class ZTRealPolygon;
class ZTWriter;

// Result modes.
enum : int32_t {
    CLIP_SECT = 0,
    CLIP_UNION = 1,
    CLIP_DIFF = 2,
};

class ZTRealPolyClipper {
public:
    // In self mode the threads of the one polygon.
    ZTPolyThreadArr aSubjectThreads;
    // Empty in self mode.
    ZTPolyThreadArr aClipperThreads;
    // In order of creation.
    ZTPolyJunctionArr aJunctions;
    int32_t bSelf = 0;
    // Trace sink of the caller, null for none.
    ZTWriter *pTrace = nullptr;

    ZTRealPolyClipper() = default;
    ~ZTRealPolyClipper();
    ZTRealPolyClipper(const ZTRealPolyClipper &) = delete;
    ZTRealPolyClipper &operator=(const ZTRealPolyClipper &) = delete;

    // Operations. Every output and the flag are optional (null: not wanted). Result
    // polygons are plain contours; callers mark them simple and compute their nesting.

    // One run that yields any of intersection, union and difference. The flag tells
    // whether the outlines cross, touch or coincide.
    int32_t ClipPair(const ZTRealPolygon &a, const ZTRealPolygon &b, ZTRealPolygon *sect, ZTRealPolygon *unite,
                     ZTRealPolygon *diff, int32_t testOnly, int32_t *crossing);
    // Whole B when the intersection is wanted, else B contour by contour so that its holes
    // are handled on their own.
    int32_t SectUnionDiff(const ZTRealPolygon &a, const ZTRealPolygon &b, ZTRealPolygon *sect, ZTRealPolygon *unite,
                          ZTRealPolygon *diff, int32_t testOnly, int32_t *crossing);
    // A minus every positive contour, plus the parts of A inside every negative contour.
    int32_t DiffWithContourArrs(const ZTRealPolygon &a, const ZTRealContourArr &positives,
                                const ZTRealContourArr &negatives, ZTRealPolygon *result);
    int32_t UntangleContour(const ZTRealContour &contour, int32_t testOnly, ZTRealPolygon *result, int32_t *crossing);
    int32_t UntanglePolygon(const ZTRealPolygon &polygon, int32_t testOnly, ZTRealPolygon *result, int32_t *crossing);

    // Preparation and intersection phase.
    int32_t BuildThreads(const ZTRealPolygon &input, int32_t subject, ZTRealPolygon &prepared);
    // Removes coinciding, collinear and spike points of a closed point list; a list that
    // degenerates loses all its points. Always 0.
    static int32_t CleanContour(ZTRealPointArr &points);
    int32_t FindIntersections(const ZTRealPolygon &a, const ZTRealPolygon &b, int32_t testOnly, int32_t &crossing);
    static void SnapIntersection(const ZTRealSegment &s1, const ZTRealSegment &s2, int32_t &edge1, int32_t &edge2,
                                 double &t, double &u, ZTRealPoint &p);
    int32_t AddJunction(const ZTRealPoint &p, int32_t contourA, int32_t edgeA, int32_t verticesA, int32_t contourB,
                        int32_t edgeB, int32_t verticesB, double t, double u);
    ZTPolyThread *FindThreadAt(const ZTPolyThreadArr &threads, int32_t contour, int32_t edge, double t) const;
    int32_t CheckCongruentJunctions();

    // Classification phase.
    int32_t ClassifyThreads(const ZTRealPolygon &a, const ZTRealPolygon &b);
    void GetIsolatedContourStatus(ZTPolyThread *loop, const ZTRealPolygon &a, const ZTRealPolygon &b,
                                  const ZTPolyJunction *junction);
    static bool IsParallelTwin(const ZTPolyThread *t1, const ZTPolyThread *t2);
    static bool IsAntiParallelTwin(const ZTPolyThread *t1, const ZTPolyThread *t2);
    int32_t ClassifyAlongTwin(ZTPolyThread *thread) const;
    static int16_t ClassFromJunction(const ZTPolyThread *thread, const ZTPolyJunction *junction);
    int32_t RemovePassJunctions(const ZTRealPolygon &a, const ZTRealPolygon &b);
    int32_t RemoveJunction(ZTPolyJunction *junction, const ZTRealPolygon &a, const ZTRealPolygon &b);
    static bool IsSameLoop(const ZTPolyThread *p, const ZTPolyThread *r, bool sameDirection);

    // Overlap resolution and result tracing.
    int32_t AssembleResult(int32_t mode, const ZTRealPolygon &a, const ZTRealPolygon &b, ZTRealPolygon &result);
    int32_t ResolveParThreads();
    int32_t ResolveAntiParThreads();
    int32_t AddIsolatedLoops(int32_t mode, ZTRealPolygon &result);
    static int32_t AddLoopContour(const ZTPolyThread *loop, ZTRealPolygon &result, bool forward);
    ZTPolyThread *PickStartThread(int32_t mode) const;
    static int32_t AppendThreadPoints(const ZTPolyThread *thread, bool forward, ZTRealPointArr &points);
    bool HasInteraction() const;

private:
    // The union and difference with B handled contour by contour. keepCoveredHoles: a hole
    // of B that A covers whole is still added to the union (the pieces of an untangled
    // polygon carry their holes this way); otherwise A fills it.
    int32_t ClipByContours(const ZTRealPolygon &a, const ZTRealPolygon &b, ZTRealPolygon *unite, ZTRealPolygon *diff,
                           int32_t testOnly, int32_t *crossing, bool keepCoveredHoles);
    // Marks the polygon simple and gives each contour its nesting level by containment, with
    // outer contours forward and holes backward. Unlike the winding test of the polygon,
    // this does not depend on a ray that may graze the outline where a hole touches it.
    static void NestContours(ZTRealPolygon &polygon);
    // For inputs only a few tolerances across, whose graph the snapping may have broken: an
    // implausible result or an inconsistent graph gives an empty intersection and difference
    // and the larger input as the union. Otherwise rc is returned and nothing changes.
    int32_t GuardTinyResult(const ZTRealPolygon &a, const ZTRealPolygon &b, ZTRealPolygon *sect,
                            ZTRealPolygon *unite, ZTRealPolygon *diff, int32_t rc);
    // The edge index of a prepared polygon of this run, built on first use and built again
    // when the polygon is no longer the one it was made from.
    const ZTClipEdgeIndex &EdgeIndexOf(const ZTRealPolygon &polygon);
    // Deletes every thread and junction, so that the object can run again.
    void Clear();
    void Trace(const char *text) const;

    // Edge indexes of the prepared polygons; dropped with the threads.
    std::vector<std::unique_ptr<ZTClipEdgeIndex>> m_edgeIndexes;
    void TraceInternalError(int32_t code) const;
};

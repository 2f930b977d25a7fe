// Builders and checks shared by the clipper tests.
#pragma once

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTGeoPrimitives.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPolygon.h"
#include "base/geometry/clipper/ZTPolyThread.h"
#include "base/geometry/clipper/ZTPolyThreadArr.h"
#include "base/geometry/clipper/ZTRealPolyClipper.h"

#include "tests/base/geometry/GeoTestSupport.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace cliptest {

using geotest::Pts;

// Points of a thread as pairs, for readable comparisons.
inline Pts PointsOf(const ZTRealPointArr &arr) {
    Pts out;
    for (int32_t i = 0; i < arr.GetCount(); ++i)
        out.emplace_back(arr[i].x, arr[i].y);
    return out;
}

// The contour's vertices rotated so that the smallest (x, y) comes first, so that results
// can be compared without depending on where a walk started.
inline Pts Canonical(const ZTRealContour &c) {
    Pts pts = geotest::VerticesOf(c);
    if (pts.empty())
        return pts;
    size_t best = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        if (pts[i] < pts[best])
            best = i;
    }
    Pts out(pts.begin() + best, pts.end());
    out.insert(out.end(), pts.begin(), pts.begin() + best);
    return out;
}

inline Pts Canonical(const Pts &pts) {
    ZTRealContour c = geotest::MakeContour(pts);
    return Canonical(c);
}

// A polygon marked simple with its nesting computed, as callers hand them over.
inline ZTRealPolygon Normalised(std::initializer_list<Pts> contours) {
    ZTRealPolygon p = geotest::MakePolygon(contours);
    EXPECT_EQ(p.MarkSimple(true, nullptr), 0);
    return p;
}

// Sum of the absolute contour areas weighted by the nesting parity: the covered area of a
// result whose nesting is not computed yet.
inline double CoveredArea(const ZTRealPolygon &result) {
    ZTRealPolygon p(result);
    if (p.MarkSimple(true, nullptr) != 0)
        return -1.0;
    double area = 0.0;
    EXPECT_EQ(p.GetArea(area), 0);
    return area;
}

// No two edges of the polygon cross each other inside both edges, and every contour is a
// closed outline of at least 3 vertices.
inline void ExpectNoCrossings(const ZTRealPolygon &p, const std::string &what) {
    IntersectResultArr pairs;
    for (int32_t c = 0; c < p.GetCount(); ++c) {
        const ZTRealContour &a = p.GetAt(c);
        EXPECT_GE(a.GetCount(), 3) << what;
        for (int32_t d = c; d < p.GetCount(); ++d) {
            const ZTRealContour &b = p.GetAt(d);
            for (int32_t i = 0; i < a.GetCount(); ++i) {
                const ZTRealSegment s1(a[i], a.GetVertex(i + 1));
                for (int32_t j = c == d ? i + 1 : 0; j < b.GetCount(); ++j) {
                    const ZTRealSegment s2(b[j], b.GetVertex(j + 1));
                    pairs.Clear();
                    if (!IntersectSegments(s1, s2, pairs))
                        continue;
                    for (int32_t k = 0; k < pairs.GetCount(); ++k) {
                        const double t = pairs[k].x, u = pairs[k].y;
                        // Within the tolerance of an end, outlines that meet count as touching.
                        ZTRealSegment at = s1;
                        at.TruncateAt(t);
                        const bool nearEnd = PointsCoincide(at.aEnd, s1.aStart) || PointsCoincide(at.aEnd, s1.aEnd) ||
                                             PointsCoincide(at.aEnd, s2.aStart) || PointsCoincide(at.aEnd, s2.aEnd);
                        const bool proper = !nearEnd && t > 0 && t < 1 && u > 0 && u < 1;
                        EXPECT_FALSE(proper && !AreSegmentsParallel(s1, s2))
                            << what << ": contours " << c << "/" << d << " edges " << i << "/" << j << " cross";
                    }
                }
            }
        }
    }
}

// Outer contours forward, holes backward, everything marked simple.
inline void ExpectNormalised(const ZTRealPolygon &p, const std::string &what) {
    EXPECT_EQ(p.nSimple, 1) << what;
    EXPECT_EQ(p.bNestingValid, 1) << what;
    for (int32_t c = 0; c < p.GetCount(); ++c) {
        EXPECT_GE(p.GetAt(c).nNestingLevel, 0) << what;
        EXPECT_EQ(p.GetAt(c).bForward, p.GetAt(c).nNestingLevel % 2 == 0 ? 1 : 0) << what;
    }
}

// Boost.Geometry's answers for polygons given as outer outline plus holes.
struct BoostAreas {
    double sect, unite, diff;
};

// Outlines at even levels become polygons, each contour at an odd level a hole of the outline
// that contains it.
inline cliporacle::Shapes ShapesOf(const ZTRealPolygon &p) {
    ZTRealPolygon n(p);
    n.MarkSimple(true, nullptr);
    cliporacle::Shapes out;
    for (int32_t c = 0; c < n.GetCount(); ++c) {
        if (n.GetAt(c).nNestingLevel % 2 == 0)
            out.push_back(cliporacle::Shape{geotest::VerticesOf(n.GetAt(c)), {}});
    }
    for (int32_t c = 0; c < n.GetCount(); ++c) {
        if (n.GetAt(c).nNestingLevel % 2 == 0)
            continue;
        const cliporacle::Shape hole{geotest::VerticesOf(n.GetAt(c)), {}};
        for (cliporacle::Shape &outer : out) {
            if (cliporacle::CoveredBy(hole, outer)) {
                outer.holes.push_back(hole.outer);
                break;
            }
        }
    }
    return out;
}

inline BoostAreas BoostResults(const ZTRealPolygon &a, const ZTRealPolygon &b) {
    const cliporacle::Areas r = cliporacle::BooleanAreas(ShapesOf(a), ShapesOf(b));
    return BoostAreas{r.sect, r.unite, r.diff};
}

// The links between threads and junctions that every phase keeps.
inline void ExpectGraphConsistent(const ZTRealPolyClipper &c, const std::string &what) {
    for (int32_t i = 0; i < c.aJunctions.GetCount(); ++i) {
        const ZTPolyJunction *j = c.aJunctions.GetAt(i);
        if (j->bRemoved)
            continue;
        ASSERT_TRUE(j->pInSubject && j->pOutSubject && j->pInClipper && j->pOutClipper) << what << " junction " << i;
        EXPECT_EQ(j->pInSubject->pEndJunction, j) << what << " junction " << i;
        EXPECT_EQ(j->pOutSubject->pStartJunction, j) << what << " junction " << i;
        EXPECT_EQ(j->pInSubject->pNext, j->pOutSubject) << what << " junction " << i;
        EXPECT_EQ(j->pOutSubject->pPrev, j->pInSubject) << what << " junction " << i;
        EXPECT_EQ(j->pInClipper->pEndJunction, j) << what << " junction " << i;
        EXPECT_EQ(j->pOutClipper->pStartJunction, j) << what << " junction " << i;
        EXPECT_EQ(j->pInClipper->pNext, j->pOutClipper) << what << " junction " << i;
        EXPECT_EQ(j->pOutClipper->pPrev, j->pInClipper) << what << " junction " << i;
    }
    for (const ZTPolyThreadArr *threads : {&c.aSubjectThreads, &c.aClipperThreads}) {
        for (int32_t i = 0; i < threads->GetCount(); ++i) {
            const ZTPolyThread *t = threads->GetAt(i);
            if (t->bDead || t->bClosed)
                continue;
            ASSERT_NE(t->pPrev, nullptr) << what;
            EXPECT_EQ((*t)[0], t->pPrev->GetLast()) << what << " thread " << i;
        }
    }
}

// Canonical point lists of the live threads of one array, sorted.
inline std::vector<Pts> ThreadShapes(const ZTPolyThreadArr &threads) {
    std::vector<Pts> out;
    for (int32_t i = 0; i < threads.GetCount(); ++i) {
        if (!threads.GetAt(i)->bDead)
            out.push_back(PointsOf(*threads.GetAt(i)));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Prepared polygons and the graph of one pair, phase by phase.
struct Graph {
    ZTRealPolyClipper clipper;
    ZTRealPolygon inA, inB, a, b;
    int32_t crossing = -1;
    int32_t rc = -1;

    Graph(const std::vector<Pts> &subject, const std::vector<Pts> &clip) {
        for (const Pts &pts : subject)
            EXPECT_EQ(inA.AddContour(geotest::MakeContour(pts)), 0);
        for (const Pts &pts : clip)
            EXPECT_EQ(inB.AddContour(geotest::MakeContour(pts)), 0);
    }
    // Up to the end of the intersection phase.
    Graph(const std::vector<Pts> &subject, const std::vector<Pts> &clip, int32_t testOnly) : Graph(subject, clip) {
        Run(testOnly);
    }
    int32_t Run(int32_t testOnly) {
        rc = clipper.BuildThreads(inA, 1, a);
        if (rc == 0)
            rc = clipper.BuildThreads(inB, 0, b);
        if (rc == 0)
            rc = clipper.FindIntersections(a, b, testOnly, crossing);
        return rc;
    }
    int32_t Classify() {
        if (rc == 0)
            rc = clipper.ClassifyThreads(a, b);
        return rc;
    }
    // The status of the live thread of an array whose points are exactly `pts`; -1 if none.
    int32_t StatusOf(const ZTPolyThreadArr &threads, const Pts &pts) const {
        for (int32_t i = 0; i < threads.GetCount(); ++i) {
            const ZTPolyThread *t = threads.GetAt(i);
            if (!t->bDead && PointsOf(*t) == pts)
                return t->nStatus;
        }
        return -1;
    }
};

// Records detail texts left with the error handler.
class RecordingHandler : public testsupport::ErrorRecorder {
public:
    int32_t LookupText(int32_t code, ZTString &out) override {
        out = code == ZTErr::REALGEO_CLIP_INTERNALERR ? "Internal error in polygon clipping calculation." : "";
        return 0;
    }
};

} // namespace cliptest

// The operations callers use: one clipper run, the contour-by-contour union and
// difference, the difference with contour sets, and the untangling of contours and
// polygons in self mode.
#include "base/geometry/clipper/ZTRealPolyClipper.h"

#include <algorithm>
#include <cmath>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"
#include "base/geometry/ZTGeoConstants.h"
#include "base/geometry/ZTGeoPrimitives.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealContourArr.h"
#include "base/geometry/ZTRealPolygon.h"
#include "base/geometry/clipper/ZTClipperSupport.h"

using clipper_detail::Cat;

namespace {

// Area for the trace only; the polygon's caches must not change, and errors count as 0.
double TraceArea(const ZTRealPolygon &polygon) {
    ZTRealPolygon copy(polygon);
    double area = 0.0;
    copy.GetArea(area);
    return area;
}

// A polygon of one contour running forward.
int32_t ForwardPolygon(const ZTRealContour &contour, ZTRealPolygon &out) {
    ZTRealContour copy(contour);
    // A copy constructor has no return code, so a failed copy shows in nError.
    if (copy.nError != 0)
        return copy.nError;
    if (!copy.bForward)
        copy.Reverse();
    out.Reset();
    int32_t rc = out.AddContour(copy);
    if (rc == 0) {
        // A lone contour is at level 0, so its nesting can be declared valid without a
        // NestContours call.
        out.GetAt(0).nNestingLevel = 0;
        out.nSimple = copy.nSimple;
        out.bNestingValid = 1;
    }
    return rc;
}

// Adds copies of the contours of `from`, reversed when asked.
int32_t AddContours(ZTRealPolygon &to, const ZTRealPolygon &from, bool reversed) {
    // Levels and directions of `to` are not worked out again here; the callers run NestContours
    // after the additions. On an error `to` keeps the contours added so far.
    for (int32_t c = 0; c < from.GetCount(); ++c) {
        ZTRealContour copy(from.GetAt(c));
        if (copy.nError != 0)
            return copy.nError;
        if (reversed)
            copy.Reverse();
        int32_t rc = to.AddContour(copy);
        if (rc != 0)
            return rc;
    }
    return 0;
}

// Contour indexes of b, outer contours before their holes and holes before their islands
// when b's nesting is known, otherwise in order.
int32_t ContourOrder(const ZTRealPolygon &b, ZTKeyArr &order) {
    const int32_t n = b.GetCount();
    if (!b.bNestingValid) {
        for (int32_t c = 0; c < n; ++c) {
            int32_t rc = order.Add(c);
            if (rc != 0)
                return rc;
        }
        return 0;
    }
    int32_t added = 0;
    // One pass for each level until all contours are placed: levels 0, 1, 2, 1 give the order 0,
    // 1, 3, 2. A level nobody has only costs an empty pass.
    for (int32_t level = 0; added < n; ++level) {
        for (int32_t c = 0; c < n; ++c) {
            // A negative level counts as 0. Otherwise such a contour would match no pass and
            // `added` would never reach n.
            const int32_t l = b.GetAt(c).nNestingLevel < 0 ? 0 : b.GetAt(c).nNestingLevel;
            if (l == level) {
                int32_t rc = order.Add(c);
                if (rc != 0)
                    return rc;
                ++added;
            }
        }
    }
    return 0;
}

// Whether p is closer to the outline than the tolerance. Squares are compared, which saves the
// root, and GetVertex(i + 1) supplies the closing edge at the last vertex.
bool OnContour(const ZTRealPoint &p, const ZTRealContour &contour) {
    for (int32_t i = 0; i < contour.GetCount(); ++i) {
        if (GetSquaredDistanceToSegment(p, ZTRealSegment(contour[i], contour.GetVertex(i + 1))) < kGeoToleranceSquared)
            return true;
    }
    return false;
}

// Whether `inner` lies inside `outer`, judged at a vertex or edge middle of `inner` that
// keeps clear of `outer`'s outline (contours of a result may touch at points).
bool ContainsContour(const ZTRealContour &outer, const ZTRealContour &inner) {
    const ZTRealRect &o = outer.aBoundRect;
    const ZTRealRect &r = inner.aBoundRect;
    // An inner contour cannot reach beyond the frame of the outer one, so most of the costly point
    // tests can be avoided here.
    if (r.left < o.left - kGeoTolerance || r.right > o.right + kGeoTolerance || r.top < o.top - kGeoTolerance ||
        r.bottom > o.bottom + kGeoTolerance)
        return false;
    const int32_t n = inner.GetCount();
    // The first n rounds probe the vertices, the next n the edge middles: with n = 4, i = 5 is the
    // middle of the edge from vertex 1 to vertex 2. The first probe clear of the outline decides
    // alone, which holds only for contours that do not cross.
    for (int32_t i = 0; i < 2 * n; ++i) {
        const ZTRealPoint p = i < n ? inner[i]
                                    : ZTRealPoint((inner[i - n].x + inner.GetVertex(i - n + 1).x) / 2,
                                                  (inner[i - n].y + inner.GetVertex(i - n + 1).y) / 2);
        if (!OnContour(p, outer))
            return clipper_detail::InsideContour(p, outer);
    }
    // Every probe lies on the outline, as with two coinciding contours. Neither then counts as
    // inside the other.
    return false;
}

// Signed area and length of the outlines of a polygon, from the points alone.
void Measure(const ZTRealPolygon &polygon, double &area, double &length) {
    area = 0.0;
    length = 0.0;
    for (int32_t c = 0; c < polygon.GetCount(); ++c) {
        const ZTRealContour &contour = polygon.GetAt(c);
        const int32_t n = contour.GetCount();
        double sum = 0.0;
        for (int32_t i = 0; i < n; ++i) {
            const ZTRealPoint &p = contour[i];
            const ZTRealPoint &q = contour[(i + 1) % n];
            // Relative to the first vertex, so that far from the origin nothing cancels.
            const ZTRealPoint &o = contour[0];
            // Positive for a forward contour: (0,0), (0,2), (2,2), (2,0) sums to 8 and gives the
            // area 4. A hole running backward comes out negative, so the total is the net area.
            sum += (q.x - o.x) * (p.y - o.y) - (p.x - o.x) * (q.y - o.y);
            length += ZTRealSegment(p, q).GetLength();
        }
        area += sum / 2.0;
    }
}

// Outputs of a run on inputs of net areas areaA and areaB (both positive), within what
// snapping by the tolerance may change (`slack`): false for a result no overlay can give.
bool Plausible(const ZTRealPolygon *sect, const ZTRealPolygon *unite, const ZTRealPolygon *diff, double areaA,
               double areaB, double slack) {
    double areaSect = 0.0, areaUnite = 0.0, areaDiff = 0.0, length = 0.0;
    // Outputs that were not asked for are null and are skipped. With areas 10 and 4 and a slack of
    // 0.5, the intersection must lie in -0.5 to 4.5, the union in 9.5 to 14.5 and the difference
    // in -0.5 to 10.5.
    if (sect) {
        Measure(*sect, areaSect, length);
        if (areaSect < -slack || areaSect > std::min(areaA, areaB) + slack)
            return false;
    }
    if (unite) {
        Measure(*unite, areaUnite, length);
        if (areaUnite < std::max(areaA, areaB) - slack || areaUnite > areaA + areaB + slack)
            return false;
    }
    if (diff) {
        Measure(*diff, areaDiff, length);
        if (areaDiff < -slack || areaDiff > areaA + slack)
            return false;
    }
    // The outputs are traced from one graph: each bound above may hold on its own while the
    // outputs disagree with each other (threads taken for the wrong side). The intersection
    // lies within the union, and with the difference it makes up A.
    if (sect && unite && areaSect > areaUnite + slack)
        return false;
    // With A = 10 and slack 0.5, an intersection of 3 and a difference of 9 each pass their own
    // bound, but together they make 12 and are refused.
    if (sect && diff && std::fabs(areaSect + areaDiff - areaA) > slack)
        return false;
    return true;
}

} // namespace

// Derives each contour's level from the number of contours that contain it, then turns the
// contours so that even levels run forward and odd levels backward. ContainsContour judges by one
// point, so the contours must not cross each other. Each contour is compared with all the others,
// so the time grows with the square of their number. The polygon and its contours are marked
// simple without a test.
void ZTRealPolyClipper::NestContours(ZTRealPolygon &polygon) {
    const int32_t n = polygon.GetCount();
    for (int32_t c = 0; c < n; ++c) {
        int32_t level = 0;
        for (int32_t d = 0; d < n; ++d) {
            if (d != c && ContainsContour(polygon.GetAt(d), polygon.GetAt(c)))
                ++level;
        }
        polygon.GetAt(c).nNestingLevel = static_cast<int16_t>(level > INT16_MAX ? INT16_MAX : level);
    }
    for (int32_t c = 0; c < n; ++c) {
        ZTRealContour &contour = polygon.GetAt(c);
        contour.nSimple = 1;
        // The sign of the area tells the orientation also where pieces of the contour touch
        // within the tolerance; the turn at the leftmost vertex may lie on such a piece.
        const int32_t m = contour.GetCount();
        // The sum is twice the signed area, positive for forward: (0,0), (0,2), (2,2), (2,0) gives
        // 2 * 2 + 2 * 2 = 8. Only a sum of exactly zero falls back on the stored flag.
        double twice = 0.0;
        for (int32_t i = 0; i < m; ++i)
            twice += contour[i].y * (contour.GetVertex(i + 1).x - contour.GetVertex(i - 1).x);
        const bool forward = twice != 0.0 ? twice > 0.0 : contour.bForward != 0;
        const bool even = contour.nNestingLevel % 2 == 0;
        if (even != forward)
            contour.Reverse();
        // Written even when nothing was reversed, because the stored flag may disagree with the
        // sign of the area.
        contour.bForward = even ? 1 : 0;
    }
    polygon.nSimple = 1;
    polygon.bNestingValid = 1;
}

ZTRealPolyClipper::~ZTRealPolyClipper() {
    Clear();
}

void ZTRealPolyClipper::Clear() {
    aSubjectThreads.SetSize(0);
    aClipperThreads.SetSize(0);
    aJunctions.SetSize(0);
    // The indexes are found again by the polygon's place, and the prepared polygons of a run are
    // locals that end with it. An index must not be left for whatever lies there next.
    m_edgeIndexes.clear();
}

// Returns the index kept for this polygon and builds it on first use. Each index sits behind its
// own pointer, so the reference survives growth of the list. It ends with Clear, or when a call
// for the same polygon with changed vertices replaces the index.
const ZTClipEdgeIndex &ZTRealPolyClipper::EdgeIndexOf(const ZTRealPolygon &polygon) {
    for (std::size_t i = 0; i < m_edgeIndexes.size(); ++i) {
        if (m_edgeIndexes[i]->Matches(polygon))
            return *m_edgeIndexes[i];
    }
    // A polygon at the same place with other vertices replaces its stale index.
    for (std::size_t i = 0; i < m_edgeIndexes.size(); ++i) {
        if (m_edgeIndexes[i]->IsOf(polygon)) {
            m_edgeIndexes[i] = std::make_unique<ZTClipEdgeIndex>(polygon);
            return *m_edgeIndexes[i];
        }
    }
    m_edgeIndexes.push_back(std::make_unique<ZTClipEdgeIndex>(polygon));
    return *m_edgeIndexes.back();
}

void ZTRealPolyClipper::Trace(const char *text) const {
    if (pTrace)
        pTrace->WriteString(ZTString(text));
}

void ZTRealPolyClipper::TraceInternalError(int32_t code) const {
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!pTrace || !handler)
        return;
    ZTString message, detail;
    handler->GetMessage(code, message, nullptr);
    handler->GetErrorText(code, detail);
    pTrace->WriteString(Cat({message, " ", detail, "\n"}));
}

// One run over two whole polygons: both are cut into threads, the intersections are found, the
// threads are classified, and each requested output is assembled from that one graph. Any output
// pointer may be null. The run works on prepared copies and empties the graph before it returns.
int32_t ZTRealPolyClipper::ClipPair(const ZTRealPolygon &a, const ZTRealPolygon &b, ZTRealPolygon *sect,
                                    ZTRealPolygon *unite, ZTRealPolygon *diff, int32_t testOnly, int32_t *crossing) {
    bSelf = 0;
    // Equal inputs need no graph: intersection and union are the polygon itself and the difference
    // is empty. An output that is `a` itself already holds the answer. The difference is reset
    // last, so `a` is still whole while the others are copied.
    if (a.IsEqual(b)) {
        int32_t rc = 0;
        if (sect && sect != &a)
            rc = sect->Assign(a);
        if (rc == 0 && unite && unite != &a)
            rc = unite->Assign(a);
        if (rc == 0 && diff) {
            diff->Reset();
            // There is nothing to nest, but the call marks the empty polygon as simple with valid
            // nesting.
            NestContours(*diff);
        }
        // Equal outlines coincide everywhere.
        if (rc == 0 && crossing && a.GetCount() > 0)
            *crossing = 1;
        return rc;
    }
    ZTRealPolygon preparedA, preparedB;
    int32_t rc = BuildThreads(a, 1, preparedA);
    if (rc == 0)
        rc = BuildThreads(b, 0, preparedB);
    int32_t found = 0;
    if (rc == 0)
        rc = FindIntersections(preparedA, preparedB, 0, found);
    // For a test, a found intersection settles the answer and classification is skipped. Without
    // one, HasInteraction decides on the classified threads.
    if (rc == 0 && testOnly && found) {
        if (crossing)
            *crossing = 1;
    } else if (rc == 0) {
        rc = ClassifyThreads(preparedA, preparedB);
        if (rc == 0 && crossing)
            *crossing = HasInteraction() ? 1 : 0;
        if (rc == 0 && !testOnly) {
            if (sect)
                rc = AssembleResult(CLIP_SECT, preparedA, preparedB, *sect);
            if (rc == 0 && unite)
                rc = AssembleResult(CLIP_UNION, preparedA, preparedB, *unite);
            if (rc == 0 && diff)
                rc = AssembleResult(CLIP_DIFF, preparedA, preparedB, *diff);
        }
        // An internal error is passed on as well, because for tiny shapes the guard can replace it
        // by a usable result. Other errors, such as failed allocation, go straight to the caller.
        if (!testOnly && (rc == 0 || rc == ZTErr::REALGEO_CLIP_INTERNALERR))
            rc = GuardTinyResult(preparedA, preparedB, sect, unite, diff, rc);
    }
    // Reached after success and failure alike, so the next run starts with an empty graph.
    Clear();
    return rc;
}

// Decides whether the outcome of a run may stand when the inputs are hardly larger than the
// tolerance. For shapes of normal size rc is handed back unchanged. Otherwise a failed or
// implausible result is replaced by an empty intersection, an empty difference and the larger
// input as union. ClipPair passes its prepared copies as `a` and `b`, so resetting an output
// cannot destroy an input.
int32_t ZTRealPolyClipper::GuardTinyResult(const ZTRealPolygon &a, const ZTRealPolygon &b, ZTRealPolygon *sect,
                                           ZTRealPolygon *unite, ZTRealPolygon *diff, int32_t rc) {
    double areaA = 0.0, lengthA = 0.0, areaB = 0.0, lengthB = 0.0;
    Measure(a, areaA, lengthA);
    Measure(b, areaB, lengthB);
    // Only outlines running the conventional way give the bounds below.
    if (!(areaA > 0.0) || !(areaB > 0.0))
        return rc;
    // Moving every outline by the tolerance changes an area by about its length times the
    // tolerance. Where that is a sizeable part of an input, the snapping of points closer than
    // the tolerance can leave a graph that no longer describes the shapes.
    const double slack = kGeoTolerance * (lengthA + lengthB);
    // Two squares of side 10 have a slack of 80 tolerances against a limit of 0.05 * 100 = 5, so
    // the test below matters only for small or very thin shapes.
    if (slack < 0.05 * std::min(areaA, areaB))
        return rc;
    // With an error in rc the outputs are not even measured; they are replaced below.
    if (rc == 0 && Plausible(sect, unite, diff, areaA, areaB, slack))
        return 0;
    if (pTrace)
        Trace("ZTRealPolyClipper::ClipPair(): shapes within the snapping distance, result dropped\n");
    // What is left below the snapping distance may be empty; nothing may grow. The larger
    // input is the part of the union that stays certain.
    int32_t out = 0;
    if (sect)
        sect->Reset();
    if (diff)
        diff->Reset();
    if (unite) {
        unite->Reset();
        out = unite->Assign(areaA >= areaB ? a : b);
    }
    // The earlier error is gone at this point. The code is 0 unless copying the larger input
    // failed.
    return out;
}

// With an intersection requested, all outputs come from one run over both whole polygons. Union
// and difference without it are built up contour by contour of `b`.
int32_t ZTRealPolyClipper::SectUnionDiff(const ZTRealPolygon &a, const ZTRealPolygon &b, ZTRealPolygon *sect,
                                         ZTRealPolygon *unite, ZTRealPolygon *diff, int32_t testOnly,
                                         int32_t *crossing) {
    const int32_t rc = sect ? ClipPair(a, b, sect, unite, diff, testOnly, crossing)
                            : ClipByContours(a, b, unite, diff, testOnly, crossing, false);
    if (rc == ZTErr::REALGEO_CLIP_INTERNALERR)
        TraceInternalError(rc);
    return rc;
}

// Applies the contours of `b` one at a time to working copies of `a`: u grows to the union, d
// shrinks to the difference. An outer contour is united with u and cut out of d. A hole then opens
// u where `a` leaves it uncovered and gives d back the part of `a` inside it. So an outer contour
// has to come before its holes, which ContourOrder provides when the nesting is known. `a` and `b`
// are read until the end and the outputs written last, so an output may be one of the inputs.
int32_t ZTRealPolyClipper::ClipByContours(const ZTRealPolygon &a, const ZTRealPolygon &b, ZTRealPolygon *unite,
                                          ZTRealPolygon *diff, int32_t testOnly, int32_t *crossing,
                                          bool keepCoveredHoles) {
    if (pTrace)
        pTrace->WriteString(Cat({"ZTRealPolyClipper::SectUnionDiff(): Poly B (clipper) has ",
                                 ZTStringFromLong(b.GetCount()), " contours\n"}));
    int32_t rc = 0;
    if (testOnly) {
        // Only whether the outlines meet: every contour of B whose frame touches A's.
        int32_t found = 0;
        // Ends at the first contour that meets A. The direction of a contour plays no part in
        // that, so a hole is tested as a forward polygon too.
        for (int32_t k = 0; k < b.GetCount() && rc == 0 && !found; ++k) {
            if (!IntersectRects(a.aBoundRect, b.GetAt(k).aBoundRect))
                continue;
            ZTRealPolygon pk;
            rc = ForwardPolygon(b.GetAt(k), pk);
            if (rc == 0)
                rc = ClipPair(a, pk, nullptr, nullptr, nullptr, 1, &found);
        }
        if (rc == 0 && crossing)
            *crossing = found;
        return rc;
    }
    if (!unite && !diff)
        return 0;

    ZTRealPolygon u, d;
    if (unite)
        rc = u.Assign(a);
    if (rc == 0 && diff)
        rc = d.Assign(a);
    if (pTrace)
        pTrace->WriteString(Cat({"ZTRealPolyClipper::SectUnionDiff(): fAreaA = ", ZTStringFromDouble(TraceArea(a)),
                                 ", fAreaB = ", ZTStringFromDouble(TraceArea(b)), "\n"}));
    ZTKeyArr order;
    if (rc == 0)
        rc = ContourOrder(b, order);
    // Cleared once here and raised by any step that reports an interaction, never lowered again.
    if (crossing)
        *crossing = 0;
    for (int32_t o = 0; o < order.GetCount() && rc == 0; ++o) {
        const int32_t k = order.GetAt(o);
        const ZTRealContour &contour = b.GetAt(k);
        // Measured against the frame of `a`, not of the grown u. A contour of `b` clear of `a`,
        // outer or hole, goes into u as it stands, without a run.
        const bool ov = IntersectRects(a.aBoundRect, contour.aBoundRect);
        int32_t flag = 0;
        if (pTrace) {
            const ZTRealPolygon pk(contour);
            pTrace->WriteString(Cat({"\nZTRealPolyClipper::SectUnionDiff(): iContour = ", ZTStringFromLong(k),
                                     ", fArea1Contour = ", ZTStringFromDouble(TraceArea(pk)), "\n"}));
        }
        if (unite) {
            if (!ov) {
                Trace("---UNION--- adding isolated contour\n");
                rc = u.AddContour(contour);
            } else if (contour.bForward) {
                Trace("---UNION--- union with forword contour\n");
                const ZTRealPolygon pk(contour);
                ZTRealPolygon e;
                rc = pk.nError != 0 ? pk.nError : ClipPair(u, pk, nullptr, &e, nullptr, 0, &flag);
                if (rc == 0)
                    rc = u.Assign(e);
            } else {
                // A hole of B stays open only where A does not cover it.
                Trace("---UNION--- diff with reverted backward contour and adding reverted difference or whole "
                      "hole\n");
                // Take `a` as the square 0 to 10 and `b` as the square 0 to 20 with a hole from 6
                // to 14. The hole has area 64, `a` covers 16 of it, and 48 remain open. The union
                // is 400 - 48 = 352.
                ZTRealPolygon f, e;
                rc = ForwardPolygon(contour, f);
                if (rc == 0)
                    rc = ClipPair(f, a, nullptr, nullptr, &e, 0, &flag);
                // An empty e means that `a` covers the whole hole, which then vanishes from the
                // union. With keepCoveredHoles the hole is put in nevertheless; UntanglePolygon
                // depends on that.
                if (rc == 0 && e.GetCount() == 0 && keepCoveredHoles)
                    rc = u.AddContour(contour);
                else if (rc == 0)
                    rc = AddContours(u, e, true);
            }
            // u is an input of the next run, so its directions and levels are put right after each
            // step.
            if (rc == 0)
                NestContours(u);
        }
        if (diff && rc == 0) {
            // A contour clear of `a` can neither remove anything from d nor give anything back.
            if (ov && contour.bForward) {
                Trace("---DIFF--- diff with forward contour\n");
                const ZTRealPolygon pk(contour);
                ZTRealPolygon e;
                rc = pk.nError != 0 ? pk.nError : ClipPair(d, pk, nullptr, nullptr, &e, 0, &flag);
                if (rc == 0)
                    rc = d.Assign(e);
                if (rc == 0)
                    NestContours(d);
            } else if (ov) {
                // What lies in a hole of B stays.
                Trace("---DIFF--- sect with reverted background contour and adding intersection\n");
                // The hole is intersected with `a`, not with d, because d has already lost this
                // area to the outer contour. For `a` from 0 to 10 and `b` from 2 to 8 with a hole
                // from 4 to 6, d goes from 100 to 64 and back up to 68.
                ZTRealPolygon f, e;
                rc = ForwardPolygon(contour, f);
                if (rc == 0)
                    rc = ClipPair(a, f, &e, nullptr, nullptr, 0, &flag);
                if (rc == 0)
                    rc = AddContours(d, e, false);
                if (rc == 0)
                    NestContours(d);
            } else {
                Trace("---DIFF--- isolated contour, nothing to do\n");
            }
        }
        if (crossing && flag)
            *crossing = 1;
        // The rest of the round only writes the trace.
        if (rc != 0 || !pTrace)
            continue;
        for (int32_t out = 0; out < 2; ++out) {
            const ZTRealPolygon *poly = out == 0 ? (unite ? &u : nullptr) : (diff ? &d : nullptr);
            if (!poly)
                continue;
            const char *name = out == 0 ? "UNION" : "DIFF";
            pTrace->WriteString(Cat({"ZTRealPolyClipper::SectUnionDiff(): iContour = ", ZTStringFromLong(k), " ", name,
                                     " poly has ", ZTStringFromLong(poly->GetCount()), " contours\n"}));
            for (int32_t c = 0; c < poly->GetCount(); ++c) {
                const ZTRealContour &pc = poly->GetAt(c);
                ZTString line;
                // The casts match the format: the values pass through variable arguments, where
                // %ld needs a long and %d an int.
                line.Format("%s: Contour %ld, %ld vertices, bRect = %d, bForward = %d, nesting level = %d\n", name,
                            static_cast<long>(c), static_cast<long>(pc.GetCount()), static_cast<int>(pc.bRect),
                            static_cast<int>(pc.bForward), static_cast<int>(pc.nNestingLevel));
                pTrace->WriteString(line);
                line.Format("\tBounding rect (l,t,r,b): %f, %f, %f, %f\n", pc.aBoundRect.left, pc.aBoundRect.top,
                            pc.aBoundRect.right, pc.aBoundRect.bottom);
                pTrace->WriteString(line);
            }
        }
    }
    // Copied out only after every contour succeeded, so an error in the loop leaves the caller's
    // polygons as they were.
    if (rc == 0 && unite)
        rc = unite->Assign(u);
    if (rc == 0 && diff)
        rc = diff->Assign(d);
    return rc;
}

// Cuts the positive contours out of a copy of `a` one after another, then adds back the parts of
// `a` inside the negative ones. All positives come first, since a later one would cut away again
// what a negative has returned. Either direction of a contour is accepted, because ForwardPolygon
// turns a copy. `result` may be null and is written only on success.
int32_t ZTRealPolyClipper::DiffWithContourArrs(const ZTRealPolygon &a, const ZTRealContourArr &positives,
                                               const ZTRealContourArr &negatives, ZTRealPolygon *result) {
    if (pTrace) {
        pTrace->WriteString(Cat({"ZTRealPolyClipper::DiffWithContourArrs(): Poly A (subject) has ",
                                 ZTStringFromLong(a.GetCount()), " contour(s)\n"}));
        pTrace->WriteString(
            Cat({"ZTRealPolyClipper::DiffWithContourArrs(): ", ZTStringFromLong(positives.GetCount()),
                 " positive contour(s), ", ZTStringFromLong(negatives.GetCount()), " negative contour(s) \n"}));
    }
    ZTRealPolygon r;
    int32_t rc = r.Assign(a);
    if (pTrace)
        pTrace->WriteString(
            Cat({"ZTRealPolyClipper::DiffWithContourArrs(): fAreaA = ", ZTStringFromDouble(TraceArea(a)), "\n"}));
    for (int32_t i = 0; i < positives.GetCount() && rc == 0; ++i) {
        const ZTRealContour &contour = positives.GetAt(i);
        // The frame of `a` serves for all rounds, as subtracting never makes r reach beyond it.
        if (!IntersectRects(contour.aBoundRect, a.aBoundRect)) {
            if (pTrace)
                pTrace->WriteString(
                    Cat({"\t--- isolated positive contour ", ZTStringFromLong(i), ", nothing to do\n"}));
            continue;
        }
        if (pTrace)
            pTrace->WriteString(Cat({"\t--- diff with positive contour ", ZTStringFromLong(i), "\n"}));
        ZTRealPolygon pc, e;
        rc = ForwardPolygon(contour, pc);
        if (rc == 0)
            rc = ClipPair(r, pc, nullptr, nullptr, &e, 0, nullptr);
        if (rc == 0)
            rc = r.Assign(e);
        if (rc == 0)
            NestContours(r);
        if (pTrace && rc == 0)
            pTrace->WriteString(Cat({"\t--- area of diff poly = ", ZTStringFromDouble(TraceArea(r)), "\n"}));
    }
    for (int32_t j = 0; j < negatives.GetCount() && rc == 0; ++j) {
        const ZTRealContour &contour = negatives.GetAt(j);
        if (!IntersectRects(contour.aBoundRect, a.aBoundRect)) {
            if (pTrace)
                pTrace->WriteString(
                    Cat({"\t--- isolated negative contour ", ZTStringFromLong(j), ", nothing to do\n"}));
            continue;
        }
        if (pTrace)
            pTrace->WriteString(Cat({"\t--- diff with negative contour ", ZTStringFromLong(j),
                                     "sect with reverted backward contour and adding intersection\n"}));
        // What of A lies inside a negative contour is given back.
        ZTRealPolygon f, e;
        // The part is taken from `a`, since r no longer has it. AddContours does not check for
        // overlap, so a negative contour has to lie in an area that the positives removed;
        // elsewhere the area would be counted twice.
        rc = ForwardPolygon(contour, f);
        if (rc == 0)
            rc = ClipPair(a, f, &e, nullptr, nullptr, 0, nullptr);
        if (rc == 0)
            rc = AddContours(r, e, false);
        if (rc == 0)
            NestContours(r);
        if (pTrace && rc == 0)
            pTrace->WriteString(Cat({"\t--- area of diff poly = ", ZTStringFromDouble(TraceArea(r)), "\n"}));
    }
    if (rc == ZTErr::REALGEO_CLIP_INTERNALERR)
        TraceInternalError(rc);
    if (rc == 0 && result)
        rc = result->Assign(r);
    return rc;
}

// Untangles one contour by running its prepared polygon against itself, as subject and clipper at
// once. If the contour interacts with itself, the pieces come from AssembleResult; otherwise the
// prepared contours are handed back. `result` and `crossing` may both be null.
int32_t ZTRealPolyClipper::UntangleContour(const ZTRealContour &contour, int32_t testOnly, ZTRealPolygon *result,
                                           int32_t *crossing) {
    // Set on every entry, because ClipPair turns it off and does not restore it.
    bSelf = 1;
    const ZTRealPolygon p(contour);
    if (p.nError != 0)
        return p.nError;
    // A rectangle cannot cross itself and is copied without a run.
    if (contour.bRect) {
        int32_t rc = result ? result->Assign(p) : 0;
        if (crossing)
            *crossing = 0;
        return rc;
    }
    ZTRealPolygon prepared;
    int32_t rc = BuildThreads(p, 1, prepared);
    int32_t found = 0;
    if (rc == 0)
        rc = FindIntersections(prepared, prepared, testOnly, found);
    if (rc == 0 && testOnly && found) {
        if (crossing)
            *crossing = 1;
    } else if (rc == 0) {
        rc = ClassifyThreads(prepared, prepared);
        // Read while the graph still exists. It decides both *crossing and the way the result is
        // made, and counts only when classification succeeded.
        const bool interaction = HasInteraction();
        if (rc == 0 && crossing)
            *crossing = interaction ? 1 : 0;
        if (rc == 0 && !testOnly && result) {
            if (interaction) {
                rc = AssembleResult(CLIP_DIFF, prepared, prepared, *result);
            } else {
                result->Reset();
                for (int32_t c = 0; c < prepared.GetCount() && rc == 0; ++c) {
                    // Two points or fewer enclose no area. Such a contour is dropped, so the
                    // result can be empty without an error.
                    if (prepared.GetAt(c).GetCount() > 2)
                        rc = result->AddContour(prepared.GetAt(c));
                }
            }
        }
    }
    Clear();
    return rc;
}

// Untangles each contour on its own, nests all the pieces and unites them through ClipByContours.
// A test run builds nothing: it asks first whether a contour crosses itself, then whether two
// contours meet, and stops at the first hit.
int32_t ZTRealPolyClipper::UntanglePolygon(const ZTRealPolygon &polygon, int32_t testOnly, ZTRealPolygon *result,
                                           int32_t *crossing) {
    bSelf = 1;
    if (polygon.bRect) {
        int32_t rc = result ? result->Assign(polygon) : 0;
        if (crossing)
            *crossing = 0;
        return rc;
    }
    ZTRealPolygon pieces;
    int32_t rc = 0;
    int32_t found = 0;
    for (int32_t i = 0; i < polygon.GetCount() && rc == 0 && !found; ++i) {
        ZTRealPolygon work;
        int32_t flag = 0;
        // The flag is local, so the caller's *crossing is not changed by a single contour.
        rc = UntangleContour(polygon.GetAt(i), testOnly, testOnly ? nullptr : &work, &flag);
        if (rc != 0)
            break;
        if (testOnly && flag) {
            found = 1;
            break;
        }
        if (pTrace)
            pTrace->WriteString(Cat({"\nContour # ", ZTStringFromLong(i), " simplified.\n"}));
        if (!testOnly)
            rc = AddContours(pieces, work, false);
    }
    if (testOnly) {
        // The contours against each other: any two whose outlines meet.
        for (int32_t i = 0; i < polygon.GetCount() && rc == 0 && !found; ++i) {
            // Starting at i + 1 tests each pair once: 4 contours need at most 6 runs.
            for (int32_t j = i + 1; j < polygon.GetCount() && rc == 0 && !found; ++j) {
                if (!IntersectRects(polygon.GetAt(i).aBoundRect, polygon.GetAt(j).aBoundRect))
                    continue;
                const ZTRealPolygon pi(polygon.GetAt(i)), pj(polygon.GetAt(j));
                rc = pi.nError != 0 ? pi.nError : pj.nError;
                if (rc == 0)
                    rc = ClipPair(pi, pj, nullptr, nullptr, nullptr, 1, &found);
            }
        }
        // The ClipPair calls above have switched self mode off.
        bSelf = 1;
        if (rc == 0 && crossing)
            *crossing = found;
        return rc;
    }
    // Needed before the sorting below, which reads bForward: NestContours sets it from the level,
    // so that it tells outer pieces from holes.
    if (rc == 0)
        NestContours(pieces);
    if (rc == 0 && result) {
        if (pieces.GetCount() <= 1) {
            rc = result->Assign(pieces);
        } else {
            // The first outer piece united with the others, holes after outer pieces.
            int32_t first = -1;
            for (int32_t c = 0; c < pieces.GetCount() && first < 0; ++c) {
                if (pieces.GetAt(c).bForward)
                    first = c;
            }
            // The later outer pieces, then every hole.
            ZTRealPolygon others;
            // The pieces outer, hole, outer, hole, numbered from 0, give first = 0 and others = 2,
            // 1, 3. Taken in this order, no hole is applied before an outer piece has been.
            for (int32_t c = first + 1; c < pieces.GetCount() && rc == 0 && first >= 0; ++c) {
                if (pieces.GetAt(c).bForward)
                    rc = others.AddContour(pieces.GetAt(c));
            }
            for (int32_t c = 0; c < pieces.GetCount() && rc == 0 && first >= 0; ++c) {
                if (!pieces.GetAt(c).bForward)
                    rc = others.AddContour(pieces.GetAt(c));
            }
            // Without an outer piece there is no area, and the result is empty.
            if (rc == 0 && first < 0) {
                result->Reset();
            } else if (rc == 0) {
                // f takes the part of `a` in ClipByContours and is solid, as it carries only the
                // outer contour. A hole inside it is therefore wholly covered, and subtracting f
                // from it leaves nothing. The last argument, true, keeps such a hole from being
                // lost.
                const ZTRealPolygon f(pieces.GetAt(first));
                rc = f.nError;
                if (rc == 0 && others.GetCount() == 0)
                    rc = result->Assign(f);
                else if (rc == 0)
                    rc = ClipByContours(f, others, result, nullptr, 0, nullptr, true);
            }
        }
    }
    // ClipByContours runs ClipPair, which leaves self mode off.
    bSelf = 1;
    Clear();
    return rc;
}

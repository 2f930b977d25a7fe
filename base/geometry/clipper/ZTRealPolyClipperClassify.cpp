// Classification phase: every thread learns whether it runs inside or outside the other
// polygon or along it, and junctions where neither pass changes side are dissolved.
#include "base/geometry/clipper/ZTRealPolyClipper.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <vector>

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"
#include "base/geometry/ZTGeoConstants.h"
#include "base/geometry/ZTGeoPrimitives.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPolygon.h"
#include "base/geometry/clipper/ZTClipperSupport.h"
#include "base/geometry/clipper/ZTPolyThreadArr.h"

using clipper_detail::Cat;
using clipper_detail::IsSide;

namespace {

double AngleTo(const ZTRealPoint &from, const ZTRealPoint &to) {
    return ZTRealSegment(from, to).GetAngle();
}

// The other pass's threads leaving (twinNext) and arriving (twinPrev) where `thread` starts.
bool GetTwins(const ZTPolyThread *thread, ZTPolyThread *&twinNext, ZTPolyThread *&twinPrev) {
    const ZTPolyJunction *j = thread->pStartJunction;
    twinNext = twinPrev = nullptr;
    if (!j)
        return false;
    if (j->pOutSubject == thread) {
        twinNext = j->pOutClipper;
        twinPrev = j->pInClipper;
    } else if (j->pOutClipper == thread) {
        twinNext = j->pOutSubject;
        twinPrev = j->pInSubject;
    } else {
        return false;
    }
    return twinNext && twinPrev;
}

// Within the tolerance of an edge of the polygon; through its edge index when it has one.
bool OnOutline(const ZTRealPoint &p, const ZTRealPolygon &polygon, const ZTClipEdgeIndex *index) {
    if (index)
        return index->AnyCloserThan(p, kGeoToleranceSquared, kGeoTolerance);
    for (int32_t c = 0; c < polygon.GetCount(); ++c) {
        const ZTRealContour &contour = polygon.GetAt(c);
        const ZTRealRect &r = contour.aBoundRect;
        if (p.x < r.left - kGeoTolerance || p.x > r.right + kGeoTolerance || p.y < r.top - kGeoTolerance ||
            p.y > r.bottom + kGeoTolerance)
            continue;
        for (int32_t i = 0; i < contour.GetCount(); ++i) {
            if (GetSquaredDistanceToSegment(p, ZTRealSegment(contour[i], contour.GetVertex(i + 1))) <
                kGeoToleranceSquared)
                return true;
        }
    }
    return false;
}

// Farther than this from the other outline, a point of a thread tells its side for certain.
constexpr double kAmbiguousClearance = 8 * kGeoTolerance;
// Nearer than this everywhere, a thread lies on the other outline but for the snapping.
constexpr double kHuggingClearance = 2 * kGeoTolerance;

// Inside or outside `other` at the point or edge middle of the thread, ends excluded, that
// lies farthest from the other outline (the last of equals); unclassified when none keeps
// clear of it. The farthest point is the safest: two crossings closer than the tolerance make
// one junction, and the thread then has a tip on the wrong side.
// The distance from the outline changes no faster than one moves along the thread, so a run of
// candidates between two whose distances are known lies no farther than half of those
// distances plus the run's length: runs that cannot reach the farthest distance known are
// passed over, the others are halved. Only a few candidates need their exact distance.
int32_t StatusByPoint(const ZTPolyThread &thread, const ZTClipEdgeIndex &other) {
    const int32_t n = thread.GetCount();
    if (other.GetCount() == 0 || n < 2)
        return TS_UNCLASSIFIED;
    // Candidate 2i is the middle of edge i, candidate 2i + 1 the vertex i + 1 (the last
    // vertex excluded).
    const std::size_t count = static_cast<std::size_t>(2 * n - 3);
    auto candidate = [&thread](std::size_t c) {
        const auto i = static_cast<int32_t>(c / 2);
        if (c % 2 == 1)
            return thread[i + 1];
        return ZTRealPoint((thread[i].x + thread[i + 1].x) / 2, (thread[i].y + thread[i + 1].y) / 2);
    };
    // Length along the candidates up to each one. A buffer kept per thread would outlive a
    // plug-in that links the clipper and is unloaded before its thread ends.
    std::vector<double> along(count);
    along[0] = 0.0;
    ZTRealPoint last = candidate(0);
    for (std::size_t c = 1; c < count; ++c) {
        const ZTRealPoint p = candidate(c);
        const double dx = p.x - last.x, dy = p.y - last.y;
        along[c] = along[c - 1] + std::sqrt(dx * dx + dy * dy);
        last = p;
    }

    double best = kGeoToleranceSquared;
    std::size_t at = count;
    // The largest distance wins, and of equal ones the last: the same whatever the order.
    auto take = [&](std::size_t i, double d) {
        if (d > best || (d == best && (at == count || i > at))) {
            best = d;
            at = i;
        }
    };
    // The search for a candidate starts at the nearest edge of one close by.
    auto exact = [&](std::size_t i, int32_t &hint) {
        double d = 0.0;
        other.MinSquaredDistanceAtLeast(candidate(i), 0.0, d, hint);
        take(i, d);
        return d;
    };
    struct Run {
        std::size_t first, last;
        double dFirst, dLast;
        int32_t hint;
    };
    constexpr std::size_t kStride = 64;
    std::vector<Run> runs;
    int32_t hint = -1;
    double dFirst = exact(0, hint);
    for (std::size_t first = 0; first + 1 < count; first += kStride) {
        const std::size_t end = std::min(first + kStride, count - 1);
        const int32_t firstHint = hint;
        const double dLast = exact(end, hint);
        if (end > first + 1)
            runs.push_back(Run{first, end, dFirst, dLast, firstHint});
        dFirst = dLast;
    }
    // Room for rounding: the distances are computed, not exact.
    const double room = 1e-9 * other.GetLongestEdge();
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        const double reach =
            (std::sqrt(run.dFirst) + std::sqrt(run.dLast) + (along[run.last] - along[run.first])) / 2 * (1.0 + 1e-9) +
            room;
        if (reach * reach < best)
            continue;
        int32_t near = run.hint;
        if (run.last - run.first <= 2) {
            for (std::size_t i = run.first + 1; i < run.last; ++i)
                exact(i, near);
            continue;
        }
        const std::size_t middle = run.first + (run.last - run.first) / 2;
        const double dMiddle = exact(middle, near);
        runs.push_back(Run{run.first, middle, run.dFirst, dMiddle, run.hint});
        runs.push_back(Run{middle, run.last, dMiddle, run.dLast, near});
    }
    if (at == count)
        return TS_UNCLASSIFIED;
    return other.Inside(candidate(at)) ? TS_INSIDE : TS_OUTSIDE;
}

// Whether a point or edge middle of the thread lies at least `clearance` from the outline.
bool HasClearance(const ZTPolyThread &thread, const ZTClipEdgeIndex &other, double clearance) {
    const double limit = clearance * clearance;
    const int32_t n = thread.GetCount();
    if (other.GetCount() == 0)
        return false;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const ZTRealPoint mid((thread[i].x + thread[i + 1].x) / 2, (thread[i].y + thread[i + 1].y) / 2);
        if (!other.AnyCloserThan(mid, limit))
            return true;
        if (i + 1 < n - 1 && !other.AnyCloserThan(thread[i + 1], limit))
            return true;
    }
    return false;
}

// 1 when the pass other than the thread's changes side at the junction, 0 when it does not,
// -1 when that is not known.
int32_t OtherPassCrosses(const ZTPolyJunction *j, const ZTPolyThread *thread) {
    if (!j || !j->pInSubject || !j->pOutSubject || !j->pInClipper || !j->pOutClipper)
        return -1;
    const bool subject = j->pInSubject == thread || j->pOutSubject == thread;
    const ZTPolyThread *in = subject ? j->pInClipper : j->pInSubject;
    const ZTPolyThread *out = subject ? j->pOutClipper : j->pOutSubject;
    if (!IsSide(in->nStatus) || !IsSide(out->nStatus))
        return -1;
    return in->nStatus != out->nStatus ? 1 : 0;
}

int32_t StatusOf(const ZTPolyThread *thread) {
    return thread ? thread->nStatus : 0;
}

// Index i of the points of `thread` that coincide with neither end point, counted from the
// start (or from the end when `reverse`); false when there are fewer.
class DistinctPoints {
public:
    DistinctPoints(const ZTPolyThread *thread, const ZTRealPoint &a, const ZTRealPoint &b, bool reverse)
        : m_thread(thread), m_a(a), m_b(b), m_reverse(reverse), m_pos(reverse ? thread->GetCount() - 1 : 0) {}
    bool Next(ZTRealPoint &out) {
        while (m_reverse ? m_pos >= 0 : m_pos < m_thread->GetCount()) {
            const ZTRealPoint &p = (*m_thread)[m_pos];
            m_pos += m_reverse ? -1 : 1;
            if (!PointsCoincide(p, m_a) && !PointsCoincide(p, m_b)) {
                out = p;
                return true;
            }
        }
        return false;
    }

private:
    const ZTPolyThread *m_thread;
    ZTRealPoint m_a, m_b;
    bool m_reverse;
    int32_t m_pos;
};

bool SameInnerPoints(const ZTPolyThread *t1, const ZTPolyThread *t2, bool reverse) {
    const ZTRealPoint &a = t1->pStartJunction->aCrossPt;
    const ZTRealPoint &b = t1->pEndJunction->aCrossPt;
    DistinctPoints first(t1, a, b, false), second(t2, a, b, reverse);
    ZTRealPoint p, q;
    for (;;) {
        const bool more1 = first.Next(p);
        const bool more2 = second.Next(q);
        if (more1 != more2)
            return false;
        if (!more1)
            return true;
        if (!PointsCoincide(p, q))
            return false;
    }
}

} // namespace

int32_t ZTRealPolyClipper::ClassifyThreads(const ZTRealPolygon &a, const ZTRealPolygon &b) {
    const int32_t passes = bSelf ? 1 : 2;
    const ZTClipEdgeIndex &indexA = EdgeIndexOf(a);
    const ZTClipEdgeIndex &indexB = EdgeIndexOf(b);
    // The backward walk of a thread that turns back along the other pass goes at most once
    // around: a broken graph must not keep it going.
    int64_t walkLimit = 16;
    for (int32_t pass = 0; pass < passes; ++pass) {
        const ZTPolyThreadArr &threads = pass == 0 ? aSubjectThreads : aClipperThreads;
        for (int32_t i = 0; i < threads.GetCount(); ++i)
            walkLimit += threads.GetAt(i)->GetCount();
    }

    // Step 1: threads that start at a junction, by the side on which they leave the other
    // pass's outline; loops by a point test.
    for (int32_t pass = 0; pass < passes; ++pass) {
        const ZTPolyThreadArr &threads = pass == 0 ? aSubjectThreads : aClipperThreads;
        for (int32_t i = 0; i < threads.GetCount(); ++i) {
            ZTPolyThread *t = threads.GetAt(i);
            if (t->bClosed) {
                GetIsolatedContourStatus(t, a, b, nullptr);
                continue;
            }
            ZTPolyThread *u, *v;
            if (!GetTwins(t, u, v) || t->nStatus == TS_PARALLEL || t->nStatus == TS_ANTIPARALLEL)
                continue;
            const ZTRealPoint p = (*t)[0];
            const ZTRealPoint b0 = (*u)[0];
            const ZTRealPoint c0 = v->GetLast();
            if (!PointsCoincide(p, b0) || !PointsCoincide(p, c0)) {
                if (pTrace) {
                    Trace("(aCrossPt != aTwinNextFirst) or (aCrossPt != aTwinPrevLast)!!\n");
                    pTrace->WriteString(Cat({"bSubject = ", ZTStringFromInt(pass == 0 ? 1 : 0), "\n"}));
                    pTrace->WriteString(Cat({"iThread = ", ZTStringFromLong(i), "\n"}));
                    ZTString line;
                    line.Format("aCrossPt = %f, %f\n", p.x, p.y);
                    pTrace->WriteString(line);
                    line.Format("aTwinNextFirst = %f, %f\n", b0.x, b0.y);
                    pTrace->WriteString(line);
                    line.Format("aTwinPrevLast = %f, %f\n", c0.x, c0.y);
                    pTrace->WriteString(line);
                }
                return ZTErr::REALGEO_CLIP_INTERNALERR;
            }
            ZTRealPoint c, d, e;
            t->GetFirstDistinctPoint(c);
            u->GetFirstDistinctPoint(d);
            v->GetLastDistinctPoint(e);
            if (IsParallelTwin(t, u)) {
                t->nStatus = u->nStatus = TS_PARALLEL;
                continue;
            }
            if (IsAntiParallelTwin(t, v)) {
                t->nStatus = v->nStatus = TS_ANTIPARALLEL;
                continue;
            }
            // The direction in which the other pass leaves.
            ZTRealSegment leave(p, d);
            if (v->fEndParam != 0.0) {
                // The junction lies inside an edge of the other pass. Where the next point of
                // that edge is so close that the direction toward it is lost in the tolerance,
                // the edge's direction comes from its points on both sides.
                ZTRealPoint ahead = d;
                if (leave.IsHorizontal() && leave.IsVertical()) {
                    ahead = ZTRealPoint(p.x + d.x - e.x, p.y + d.y - e.y);
                    leave = ZTRealSegment(p, ahead);
                }
                double h;
                bool onLine;
                if (leave.IsHorizontal()) {
                    h = p.x < ahead.x ? c.y - ahead.y : ahead.y - c.y;
                    onLine = std::fabs(h) < kGeoTolerance && std::fabs(c.y - p.y) < kGeoTolerance;
                } else if (leave.IsVertical()) {
                    h = p.y < ahead.y ? ahead.x - c.x : c.x - ahead.x;
                    onLine = std::fabs(h) < kGeoTolerance && std::fabs(c.x - p.x) < kGeoTolerance;
                } else {
                    h = GetSideOfLine(c, leave);
                    onLine = h == 0.0;
                }
                if (onLine) {
                    t->nStatus = ClassifyAlongTwin(t);
                    if (t->nStatus == TS_PARALLEL)
                        u->nStatus = TS_PARALLEL;
                    else if (t->nStatus == TS_ANTIPARALLEL)
                        v->nStatus = TS_ANTIPARALLEL;
                } else {
                    t->nStatus = h < 0.0 ? TS_INSIDE : TS_OUTSIDE;
                }
                continue;
            }
            // The junction lies on a vertex of the other pass: compare counter-clockwise
            // turns away from the direction back along the arriving twin.
            const double aV = AngleTo(p, e);
            const double dT = NormalizeAngle(AngleTo(p, c) - aV);
            if (!IsWithinGeoTolerance(dT) && !IsWithinGeoTolerance(dT - kTwoPi)) {
                const double dU = NormalizeAngle(leave.GetAngle() - aV);
                t->nStatus = dU < dT ? TS_INSIDE : TS_OUTSIDE;
                continue;
            }
            // It leaves back along the arriving twin, on the other outline within the
            // tolerance. Against a polygon of the other pass, a point of the thread that keeps
            // clear of that outline decides; judging by where the thread came from would call
            // a thread inside that leaves the other polygon along its edge.
            if (!bSelf) {
                t->nStatus = StatusByPoint(*t, t->bSubject ? indexB : indexA);
                continue;
            }
            if (!t->pPrev)
                continue;
            ZTRealPoint q;
            ZTPolyThread *qt = nullptr;
            int32_t qi = 0;
            t->pPrev->GetLastDistinctPoint(q, &qt, &qi);
            int64_t steps = 0;
            while (IsWithinGeoTolerance(GetSideOfLine(q, leave)) && ++steps < walkLimit) {
                if (qi > 0) {
                    q = (*qt)[--qi];
                } else if (qt->pPrev) {
                    qt->pPrev->GetLastDistinctPoint(q, &qt, &qi);
                } else {
                    break;
                }
            }
            if (steps < walkLimit)
                t->nStatus = GetSideOfLine(q, leave) > 0.0 ? TS_INSIDE : TS_OUTSIDE;
        }
    }

    // Between two junctions a thread stays on one side of the other polygon, so a point of it
    // that keeps clear of the other outline tells the side for certain; the turn at its
    // start junction can be misread where edges meet within the tolerance.
    if (!bSelf) {
        for (int32_t pass = 0; pass < passes; ++pass) {
            const ZTPolyThreadArr &threads = pass == 0 ? aSubjectThreads : aClipperThreads;
            for (int32_t i = 0; i < threads.GetCount(); ++i) {
                ZTPolyThread *t = threads.GetAt(i);
                if (t->bClosed || t->nStatus == TS_PARALLEL || t->nStatus == TS_ANTIPARALLEL)
                    continue;
                const int32_t byPoint = StatusByPoint(*t, t->bSubject ? indexB : indexA);
                if (byPoint != TS_UNCLASSIFIED)
                    t->nStatus = byPoint;
            }
        }
    }

    // Step 2: threads of no length take the side of their neighbours where the other pass
    // does not change side.
    int32_t rc = 0;
    for (int32_t pass = 0; pass < passes && rc == 0; ++pass) {
        const ZTPolyThreadArr &threads = pass == 0 ? aSubjectThreads : aClipperThreads;
        for (int32_t i = 0; i < threads.GetCount() && rc == 0; ++i) {
            ZTPolyThread *t = threads.GetAt(i);
            if (t->bDead || t->bClosed || t->GetCount() >= 3)
                continue;
            double s, e;
            t->GetParamRange(s, e);
            if (s != e)
                continue;
            ZTPolyJunction *j = t->pStartJunction;
            int32_t v = 0, w = 0;
            if (j && j->pOutSubject == t) {
                v = StatusOf(j->pOutClipper);
                w = StatusOf(j->pInClipper);
            } else if (j && j->pOutClipper == t) {
                v = StatusOf(j->pOutSubject);
                w = StatusOf(j->pInSubject);
            }
            const int32_t prev = StatusOf(t->pPrev);
            if (IsSide(v) && w == v && IsSide(prev)) {
                t->nStatus = prev;
                rc = RemoveJunction(j, a, b);
                continue;
            }
            j = t->pEndJunction;
            v = w = 0;
            if (j && j->pInSubject == t) {
                v = StatusOf(j->pOutClipper);
                w = StatusOf(j->pInClipper);
            } else if (j && j->pInClipper == t) {
                v = StatusOf(j->pOutSubject);
                w = StatusOf(j->pInSubject);
            }
            const int32_t own = t->nStatus;
            if (IsSide(v) && w == v && IsSide(own) && t->pNext) {
                t->pNext->nStatus = own;
                rc = RemoveJunction(j, a, b);
            }
        }
    }

    // Step 3: one pass of propagation from the neighbours at crossings.
    for (int32_t pass = 0; pass < passes && rc == 0; ++pass) {
        const ZTPolyThreadArr &threads = pass == 0 ? aSubjectThreads : aClipperThreads;
        for (int32_t i = 0; i < threads.GetCount(); ++i) {
            ZTPolyThread *t = threads.GetAt(i);
            if (t->bDead || t->bClosed || t->nStatus != TS_UNCLASSIFIED)
                continue;
            int16_t s = ClassFromJunction(t, t->pEndJunction);
            if (s == 0)
                s = ClassFromJunction(t, t->pStartJunction);
            if (s != 0)
                t->nStatus = s;
        }
    }

    // A thread that nowhere leaves the other outline by more than a few tolerances lies on
    // it as far as the geometry can tell; where its side makes one pass cross at a junction
    // and the other not, the side that lets both passes agree at its two ends is taken.
    // Threads hugging the outline go first: a neighbour misread there must not turn a thread
    // whose points show its side a few tolerances away.
    for (const double clearance : {kHuggingClearance, kAmbiguousClearance})
        for (int32_t pass = 0; pass < passes && rc == 0 && !bSelf; ++pass) {
            const ZTPolyThreadArr &threads = pass == 0 ? aSubjectThreads : aClipperThreads;
            for (int32_t i = 0; i < threads.GetCount(); ++i) {
                ZTPolyThread *t = threads.GetAt(i);
                if (t->bDead || t->bClosed || !IsSide(t->nStatus) || !t->pPrev || !t->pNext || t->pPrev == t ||
                    !IsSide(t->pPrev->nStatus) || !IsSide(t->pNext->nStatus))
                    continue;
                if (HasClearance(*t, t->bSubject ? indexB : indexA, clearance))
                    continue;
                const int32_t atStart = OtherPassCrosses(t->pStartJunction, t);
                const int32_t atEnd = OtherPassCrosses(t->pEndJunction, t);
                for (const int32_t side : {t->nStatus, clipper_detail::OppositeSide(t->nStatus)}) {
                    if ((atStart < 0 || (t->pPrev->nStatus != side) == (atStart == 1)) &&
                        (atEnd < 0 || (t->pNext->nStatus != side) == (atEnd == 1))) {
                        t->nStatus = side;
                        break;
                    }
                }
            }
        }

    if (rc == 0)
        rc = RemovePassJunctions(a, b);
    return rc;
}

void ZTRealPolyClipper::GetIsolatedContourStatus(ZTPolyThread *loop, const ZTRealPolygon &a, const ZTRealPolygon &b,
                                                 const ZTPolyJunction *junction) {
    if (!loop || !loop->bClosed)
        return;
    const ZTRealPolygon &own = loop->bSubject ? a : b;
    if (loop->iContour < 0 || loop->iContour >= own.GetCount())
        return;
    const ZTRealContour &contour = own.GetAt(loop->iContour);
    // In self mode a contour is tested against the other contours of its own polygon.
    const ZTRealPolygon *other = loop->bSubject ? &b : &a;
    ZTRealPolygon rest;
    if (bSelf) {
        if (a.GetCount() > 1 && rest.Assign(a) == 0)
            rest.RemoveAt(loop->iContour);
        other = &rest;
    }
    // Against the other pass the edge index answers; the rest of the own polygon in self
    // mode is scanned whole.
    const ZTClipEdgeIndex *index = bSelf ? nullptr : &EdgeIndexOf(*other);
    ZTRealPoint test = contour.GetCount() > 0 ? contour[0] : ZTRealPoint();
    if (junction) {
        for (int32_t i = 0; i < contour.GetCount(); ++i) {
            if (!PointsCoincide(contour[i], junction->aCrossPt)) {
                test = contour[i];
                break;
            }
        }
    }
    // A loop that touches the other outline may have that point on it, where the point test
    // can answer either way: then a vertex, or else the middle of an edge, that keeps clear.
    if (OnOutline(test, *other, index)) {
        const int32_t n = contour.GetCount();
        bool clear = false;
        for (int32_t i = 0; i < 2 * n && !clear; ++i) {
            const ZTRealPoint candidate = i < n ? contour[i]
                                                : ZTRealPoint((contour[i - n].x + contour.GetVertex(i - n + 1).x) / 2,
                                                              (contour[i - n].y + contour.GetVertex(i - n + 1).y) / 2);
            if (!OnOutline(candidate, *other, index)) {
                test = candidate;
                clear = true;
            }
        }
    }
    // The library's point test passes over nearly horizontal edges, which can miscount a
    // point at their height; the outlines here are simple, so even-odd counting is exact.
    const bool inside =
        other->GetCount() > 0 && (index ? index->Inside(test) : clipper_detail::InsideContours(test, *other));
    if (pTrace) {
        pTrace->WriteString(Cat({"GetIsolatedContourStatus() : aTestPt = ", ZTStringFromDouble(test.x), ", ",
                                 ZTStringFromDouble(test.y), "\n"}));
        const ZTRealRect &r = other->aBoundRect;
        pTrace->WriteString(
            Cat({"\tbounding rect of other poly = ", ZTStringFromDouble(r.left), ", ", ZTStringFromDouble(r.top), ", ",
                 ZTStringFromDouble(r.right), ", ", ZTStringFromDouble(r.bottom), "\n"}));
        pTrace->WriteString(Cat({"\tbInside = ", ZTStringFromInt(inside ? 1 : 0), "\n"}));
    }
    loop->nStatus = inside ? TS_INSIDE : TS_OUTSIDE;
}

bool ZTRealPolyClipper::IsParallelTwin(const ZTPolyThread *t1, const ZTPolyThread *t2) {
    if (!t1 || !t2 || t1->bClosed || t2->bClosed)
        return false;
    if (t1->pStartJunction != t2->pStartJunction || t1->pEndJunction != t2->pEndJunction)
        return false;
    if (!t1->pStartJunction || !t1->pEndJunction)
        return false;
    return SameInnerPoints(t1, t2, false);
}

bool ZTRealPolyClipper::IsAntiParallelTwin(const ZTPolyThread *t1, const ZTPolyThread *t2) {
    if (!t1 || !t2 || t1->bClosed || t2->bClosed)
        return false;
    if (t1->pStartJunction != t2->pEndJunction || t1->pEndJunction != t2->pStartJunction)
        return false;
    if (!t1->pStartJunction || !t1->pEndJunction)
        return false;
    return SameInnerPoints(t1, t2, true);
}

int32_t ZTRealPolyClipper::ClassifyAlongTwin(ZTPolyThread *thread) const {
    if (thread->bClosed || thread->nStatus != TS_UNCLASSIFIED)
        return thread->nStatus;
    const ZTPolyJunction *j = thread->pStartJunction;
    if (!j)
        return TS_UNCLASSIFIED;
    const ZTRealPoint x0 = (*thread)[0];
    ZTRealPoint dst;
    ZTPolyThread *tT = nullptr;
    int32_t iT = 0;
    thread->GetFirstDistinctPoint(dst, &tT, &iT);
    ZTPolyThread *u, *v;
    if (!GetTwins(thread, u, v))
        return TS_UNCLASSIFIED;
    // Each twin is walked in the thread where its distinct point was found.
    ZTRealPoint c, e;
    ZTPolyThread *uT = nullptr, *vT = nullptr;
    int32_t iU = 0, iV = 0;
    u->GetFirstDistinctPoint(c, &uT, &iU);
    v->GetLastDistinctPoint(e, &vT, &iV);

    double pr = 0.0;
    GetDistanceToLine(dst, ZTRealSegment(j->aCrossPt, c), &pr);
    const bool backward = pr < 0.0;
    const ZTPolyThread *w = backward ? vT : uT;
    ZTRealPoint wp = backward ? e : c;
    int32_t iw = backward ? iV : iU;

    // Follow both while they coincide.
    ZTRealPoint q = x0;
    int32_t status = TS_UNCLASSIFIED;
    while (iT < tT->GetCount() - 1 && PointsCoincide(dst, wp) && status == TS_UNCLASSIFIED) {
        q = dst;
        dst = (*tT)[iT];
        iT += 1;
        if (backward) {
            if (iw < 1) {
                status = TS_ANTIPARALLEL;
            } else {
                wp = (*w)[iw];
                iw -= 1;
            }
        } else {
            if (iw >= w->GetCount() - 1) {
                status = TS_PARALLEL;
            } else {
                wp = (*w)[iw];
                iw += 1;
            }
        }
    }
    // An overlap is resolved later as two threads between the same two junctions. Where the
    // twin runs on past the thread's far junction there is no such pair, and the thread is
    // left to its neighbours; an overlap status would leave the graph unresolvable.
    const bool paired = thread->pEndJunction && (backward ? thread->pEndJunction == v->pStartJunction
                                                          : thread->pEndJunction == u->pEndJunction);
    if (status != TS_UNCLASSIFIED)
        return paired ? status : TS_UNCLASSIFIED;
    if (iT + 1 == tT->GetCount())
        return !paired ? TS_UNCLASSIFIED : backward ? TS_ANTIPARALLEL : TS_PARALLEL;

    const ZTRealSegment along(q, wp);
    double pr2 = 0.0;
    GetDistanceToLine(dst, along, &pr2);
    if (pr2 < 0.0)
        return TS_UNCLASSIFIED;
    if (pr2 > along.GetLength()) {
        // The thread goes on beyond the twin's point: the side of the twin's next edge.
        ZTRealPoint t2 = (*w)[iw];
        if (PointsCoincide(t2, wp)) {
            if (!backward) {
                if (iw + 1 < w->GetCount()) {
                    t2 = (*w)[iw + 1];
                } else if (w->pNext && w->pNext->GetCount() > 0) {
                    const ZTPolyThread *n = w->pNext;
                    t2 = (*n)[0];
                    if (PointsCoincide(t2, wp) && n->GetCount() > 1)
                        t2 = (*n)[1];
                }
            } else {
                if (iw >= 1) {
                    t2 = (*w)[iw - 1];
                } else if (w->pPrev && w->pPrev->GetCount() > 0) {
                    const ZTPolyThread *pv = w->pPrev;
                    t2 = pv->GetLast();
                    if (PointsCoincide(t2, wp) && pv->GetCount() > 1)
                        t2 = (*pv)[pv->GetCount() - 2];
                }
            }
        }
        const double side =
            backward ? GetSideOfLine(dst, ZTRealSegment(t2, wp)) : GetSideOfLine(dst, ZTRealSegment(wp, t2));
        return side < 0.0 ? TS_INSIDE : TS_OUTSIDE;
    }
    // The thread leaves the twin's line before the twin's point.
    ZTRealPoint o2 = (*tT)[iT];
    if (PointsCoincide(o2, dst) && iT + 1 < tT->GetCount())
        o2 = (*tT)[iT + 1];
    const double side = backward ? GetSideOfLine(o2, ZTRealSegment(wp, q)) : GetSideOfLine(o2, ZTRealSegment(q, wp));
    return side < 0.0 ? TS_INSIDE : TS_OUTSIDE;
}

int16_t ZTRealPolyClipper::ClassFromJunction(const ZTPolyThread *thread, const ZTPolyJunction *junction) {
    const ZTPolyJunction *j = junction;
    if (!j || !j->pInSubject || !j->pOutSubject || !j->pInClipper || !j->pOutClipper)
        return 0;
    const ZTPolyThread *partner, *other1, *other2;
    if (thread == j->pInSubject || thread == j->pOutSubject) {
        partner = thread == j->pInSubject ? j->pOutSubject : j->pInSubject;
        other1 = j->pInClipper;
        other2 = j->pOutClipper;
    } else if (thread == j->pInClipper || thread == j->pOutClipper) {
        partner = thread == j->pInClipper ? j->pOutClipper : j->pInClipper;
        other1 = j->pInSubject;
        other2 = j->pOutSubject;
    } else {
        return 0;
    }
    // The other pass must cross here.
    if (!IsSide(partner->nStatus) || !IsSide(other1->nStatus) || !IsSide(other2->nStatus) ||
        other1->nStatus == other2->nStatus)
        return 0;
    return partner->nStatus == TS_INSIDE ? TS_OUTSIDE : TS_INSIDE;
}

int32_t ZTRealPolyClipper::RemovePassJunctions(const ZTRealPolygon &a, const ZTRealPolygon &b) {
    int32_t rc = 0;
    for (int32_t i = 0; i < aJunctions.GetCount() && rc == 0; ++i) {
        ZTPolyJunction *j = aJunctions.GetAt(i);
        if (j->bRemoved || !j->pInSubject || !j->pOutSubject || !j->pInClipper || !j->pOutClipper)
            continue;
        if (j->pInSubject->nStatus == j->pOutSubject->nStatus && j->pInClipper->nStatus == j->pOutClipper->nStatus)
            rc = RemoveJunction(j, a, b);
    }
    return rc;
}

int32_t ZTRealPolyClipper::RemoveJunction(ZTPolyJunction *junction, const ZTRealPolygon &a, const ZTRealPolygon &b) {
    if (!junction || junction->bRemoved)
        return 0;
    ZTPolyThread *p = junction->pInSubject;
    ZTPolyThread *q = junction->pOutSubject;
    ZTPolyThread *r = junction->pInClipper;
    if (!p || !q || !r || q != p->pNext || junction->pOutClipper != r->pNext)
        return clipper_detail::ReportInternalError("ZTRealPolyClipper::RemoveJunction()");
    int32_t rc = p->JoinNext();
    if (rc == 0)
        rc = bSelf && q == r ? p->JoinNext() : r->JoinNext();
    if (rc != 0)
        return rc;
    const bool loops = p->bClosed && r->bClosed && !p->bDead && !r->bDead;
    if (loops && p->nStatus == TS_PARALLEL && r->nStatus == TS_PARALLEL && IsSameLoop(p, r, true)) {
        p->iTwinContour = r->iContour;
        r->iTwinContour = p->iContour;
    } else if (loops && p->nStatus == TS_ANTIPARALLEL && r->nStatus == TS_ANTIPARALLEL && IsSameLoop(p, r, false)) {
        p->iTwinContour = r->iContour;
        r->iTwinContour = p->iContour;
    } else {
        if (p->bClosed && !p->bDead)
            GetIsolatedContourStatus(p, a, b, junction);
        if (r != p && r->bClosed && !r->bDead)
            GetIsolatedContourStatus(r, a, b, junction);
    }
    junction->bRemoved = 1;
    return 0;
}

bool ZTRealPolyClipper::IsSameLoop(const ZTPolyThread *p, const ZTPolyThread *r, bool sameDirection) {
    if (!p || !r || !p->bClosed || !r->bClosed || p->GetCount() == 0 || p->GetCount() != r->GetCount())
        return false;
    const int32_t n = p->GetCount();
    int32_t start = -1;
    for (int32_t i = 0; i < n && start < 0; ++i) {
        if (PointsCoincide((*r)[i], (*p)[0]))
            start = i;
    }
    if (start < 0)
        return false;
    for (int32_t j = 1; j < n; ++j) {
        const int32_t k = sameDirection ? (start + j) % n : ((start - j) % n + n) % n;
        if (!PointsCoincide((*p)[j], (*r)[k]))
            return false;
    }
    return true;
}

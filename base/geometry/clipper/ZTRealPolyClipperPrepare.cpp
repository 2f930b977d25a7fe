// Preparation and intersection phase: prepared polygons, loop threads, junctions, and the
// repair of junction pairs at one point.
#include "base/geometry/clipper/ZTRealPolyClipper.h"

#include <vector>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"
#include "base/geometry/ZTGeoConstants.h"
#include "base/geometry/ZTGeoPrimitives.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPolygon.h"
#include "base/geometry/clipper/ZTClipperSupport.h"
#include "base/geometry/clipper/ZTPolyThreadArr.h"
#include "platform/sys/Memory.h"

int32_t ZTRealPolyClipper::BuildThreads(const ZTRealPolygon &input, int32_t subject, ZTRealPolygon &prepared) {
    prepared.Reset();
    ZTPolyThreadArr &threads = subject ? aSubjectThreads : aClipperThreads;
    int32_t made = 0;
    int32_t rc = 0;
    ZTRealPointArr work;
    for (int32_t c = 0; c < input.GetCount() && rc == 0; ++c) {
        rc = work.CopyFrom(input.GetAt(c));
        if (rc != 0)
            break;
        if (work.GetCount() > 2)
            CleanContour(work);
        if (work.GetCount() <= 2)
            continue;
        ZTPolyThread *loop =
            psys::New<ZTPolyThread>(work, subject, 1, made, work.GetCount(), 0, work.GetCount() - 1, 0.0, 1.0);
        if (!loop || loop->GetCount() != work.GetCount()) {
            psys::Delete(loop);
            rc = ZTErr::ALLOCERR;
            break;
        }
        rc = threads.Add(loop);
        if (rc != 0) {
            psys::Delete(loop);
            break;
        }
        ++made;
        // The contour the points constructor would make, with the points moved in: a closing
        // point equal to the first is dropped.
        const int32_t count = work.GetCount();
        if (count > 3 && work[count - 1] == work[0])
            work.Truncate(count - 1);
        ZTRealContour contour;
        contour.SwapPoints(work);
        contour.Analyse();
        contour.pPolygon = &prepared;
        rc = contour.nError;
        if (rc == 0)
            rc = prepared.AddContourTaking(contour);
    }
    if (rc != 0)
        prepared.Reset();
    return rc;
}

int32_t ZTRealPolyClipper::CleanContour(ZTRealPointArr &points) {
    // Each pass walks the list once, as if every dropped point were taken out at once and the
    // walk stayed in place: the points kept so far are moved to the front (up to `kept`), the
    // points not yet visited stay where they are (from `at` on), so the neighbours of the point
    // visited are those the shortened list would give it.
    bool removed = true;
    while (removed) {
        removed = false;
        const int32_t total = points.GetCount();
        int32_t kept = 0;
        for (int32_t at = 0; at < total; ++at) {
            const int32_t count = kept + (total - at);
            const ZTRealPoint cur = points[at];
            const ZTRealPoint next = at + 1 < total ? points[at + 1] : points[count > 1 ? 0 : at];
            const ZTRealPoint prev = kept > 0 ? points[kept - 1] : points[total - 1];
            bool drop = PointsCoincide(cur, next) || PointsCoincide(prev, next);
            if (!drop) {
                // Deviation of cur from the line through its neighbours; a point that
                // turns back on that line (a spike) is on it too.
                // Only the end points count here: no length or bounds needed.
                ZTRealSegment chord;
                chord.aStart = prev;
                chord.aEnd = next;
                double d;
                if (chord.IsHorizontal()) {
                    const double dn = cur.y - next.y, dp = cur.y - prev.y;
                    d = dp * dp < dn * dn ? dp : dn;
                } else if (chord.IsVertical()) {
                    const double dn = cur.x - next.x, dp = cur.x - prev.x;
                    d = dp * dp < dn * dn ? dp : dn;
                } else {
                    d = GetDistanceToLine(cur, chord);
                }
                drop = IsWithinGeoTolerance(d);
            }
            if (drop) {
                removed = true;
            } else {
                if (kept != at)
                    points[kept] = cur;
                ++kept;
            }
        }
        points.Truncate(kept);
    }
    return 0;
}

int32_t ZTRealPolyClipper::FindIntersections(const ZTRealPolygon &a, const ZTRealPolygon &b, int32_t testOnly,
                                             int32_t &crossing) {
    crossing = 0;
    IntersectResultArr pairs;
    int32_t rc = 0;
    // Only the edges of B whose rectangles meet the grown rectangle of an edge of A are
    // tested, in the order of B's contours and edges, as a full scan would meet them.
    const ZTClipEdgeIndex &index = EdgeIndexOf(b);
    std::vector<int32_t> near;
    for (int32_t i = 0; i < a.GetCount() && rc == 0; ++i) {
        const ZTRealContour &ca = a.GetAt(i);
        const int32_t n = ca.GetCount();
        for (int32_t j = 0; j < n && rc == 0; ++j) {
            const ZTRealSegment s1(ca[j], ca[(j + 1) % n]);
            ZTRealRect r = s1.aBoundRect;
            r.left -= kGeoTolerance;
            r.top -= kGeoTolerance;
            r.right += kGeoTolerance;
            r.bottom += kGeoTolerance;
            index.FindOverlapping(r, near);
            int32_t lastContour = -1;
            bool contourMeets = false;
            for (std::size_t e = 0; e < near.size() && rc == 0; ++e) {
                const int32_t k = index.GetContour(near[e]);
                const int32_t l = index.GetIndex(near[e]);
                if (bSelf && k < i)
                    continue;
                const ZTRealContour &cb = b.GetAt(k);
                if (k != lastContour) {
                    lastContour = k;
                    contourMeets = IntersectRects(cb.aBoundRect, r);
                }
                if (!contourMeets)
                    continue;
                const int32_t m = cb.GetCount();
                // Never an edge against itself or its neighbours.
                if (bSelf && k == i && (l < j + 2 || (j == 0 && l == n - 1)))
                    continue;
                const ZTRealSegment s2(cb[l], cb[(l + 1) % m]);
                pairs.Clear();
                IntersectSegments(s1, s2, pairs);
                for (int32_t q = 0; q < pairs.GetCount() && rc == 0; ++q) {
                    double t = pairs[q].x, u = pairs[q].y;
                    if (0.0 < t && t < 1.0 && 0.0 < u && u < 1.0) {
                        crossing = 1;
                        if (testOnly)
                            continue;
                    }
                    int32_t edgeA = j, edgeB = l;
                    ZTRealPoint p;
                    SnapIntersection(s1, s2, edgeA, edgeB, t, u, p);
                    if (edgeA == n)
                        edgeA = 0;
                    if (edgeB == m)
                        edgeB = 0;
                    rc = AddJunction(p, i, edgeA, n, k, edgeB, m, t, u);
                }
            }
        }
    }
    pairs.Clear();
    if (rc == 0)
        rc = CheckCongruentJunctions();
    return rc;
}

void ZTRealPolyClipper::SnapIntersection(const ZTRealSegment &s1, const ZTRealSegment &s2, int32_t &edge1,
                                         int32_t &edge2, double &t, double &u, ZTRealPoint &p) {
    ZTRealSegment at = s1;
    at.TruncateAt(t);
    p = at.aEnd;
    if (t != 0.0 && !PointsCoincide(p, s1.aStart)) {
        if (t == 1.0 || PointsCoincide(p, s1.aEnd)) {
            t = 1.0;
            p = s1.aEnd;
        }
    } else {
        t = 0.0;
        p = s1.aStart;
    }
    // A vertex of the second edge wins over a snap to the first.
    if (u != 0.0 && !PointsCoincide(p, s2.aStart)) {
        if (u == 1.0 || PointsCoincide(p, s2.aEnd)) {
            u = 1.0;
            p = s2.aEnd;
        }
    } else {
        u = 0.0;
        p = s2.aStart;
    }
    if (t == 1.0) {
        t = 0.0;
        edge1 += 1;
    }
    if (u == 1.0) {
        u = 0.0;
        edge2 += 1;
    }
}

namespace {

// Whether a position (edge, t) names the junction's position (endEdge, endParam) on a
// contour of n vertices: the same edge, or the neighbouring edge one parameter unit away.
bool SamePosition(int32_t edge, double t, int32_t endEdge, double endParam, int32_t n, bool needParam) {
    if (edge == endEdge)
        return !needParam || IsWithinGeoTolerance(endParam - t);
    if ((edge == endEdge - 1 || (edge == n - 1 && endEdge == 0)) && IsWithinGeoTolerance(endParam + 1.0 - t))
        return true;
    if ((edge == endEdge + 1 || (edge == 0 && endEdge == n - 1)) && IsWithinGeoTolerance(t + 1.0 - endParam))
        return true;
    return false;
}

} // namespace

int32_t ZTRealPolyClipper::AddJunction(const ZTRealPoint &p, int32_t contourA, int32_t edgeA, int32_t verticesA,
                                       int32_t contourB, int32_t edgeB, int32_t verticesB, double t, double u) {
    for (int32_t i = 0; i < aJunctions.GetCount(); ++i) {
        const ZTPolyJunction *j = aJunctions.GetAt(i);
        if (!PointsCoincide(j->aCrossPt, p) || !j->pInSubject || !j->pInClipper)
            continue;
        const ZTPolyThread *s = j->pInSubject;
        const ZTPolyThread *c = j->pInClipper;
        if (s->iContour == contourA && c->iContour == contourB &&
            SamePosition(edgeA, t, s->iEndEdge, s->fEndParam, verticesA, false) &&
            SamePosition(edgeB, u, c->iEndEdge, c->fEndParam, verticesB, false))
            return 0;
        if (bSelf && c->iContour == contourA && s->iContour == contourB &&
            SamePosition(edgeA, t, c->iEndEdge, c->fEndParam, verticesA, true) &&
            SamePosition(edgeB, u, s->iEndEdge, s->fEndParam, verticesB, true))
            return 0;
    }

    ZTPolyThread *s = FindThreadAt(aSubjectThreads, contourA, edgeA, t);
    if (!s)
        return ZTErr::REALGEO_CLIP_INTERNALERR;
    const bool wasLoop = bSelf && s->bClosed;
    ZTPolyThread *created = nullptr;
    int32_t rc = s->SplitAt(p, edgeA, t, &created);
    if (rc == 0 && created != s)
        rc = aSubjectThreads.Add(created);
    if (rc != 0)
        return rc;

    ZTPolyThreadArr &other = bSelf ? aSubjectThreads : aClipperThreads;
    ZTPolyThread *c = FindThreadAt(other, contourB, edgeB, u);
    if (!c)
        return ZTErr::REALGEO_CLIP_INTERNALERR;
    rc = c->SplitAt(p, edgeB, u, &created);
    if (rc == 0 && created != c)
        rc = other.Add(created);
    if (rc != 0)
        return rc;

    // After both splits of one thread, the piece ending at the first position and the one
    // ending at the second are different threads.
    if (wasLoop && contourA == contourB)
        c = c->pNext;
    else if (bSelf && s == c)
        s = s->pNext;

    ZTPolyJunction *j = psys::New<ZTPolyJunction>(p, s, s->pNext, c, c->pNext);
    if (!j)
        return ZTErr::ALLOCERR;
    rc = aJunctions.Add(j);
    if (rc != 0) {
        psys::Delete(j);
        return rc;
    }
    s->pEndJunction = j;
    s->pNext->pStartJunction = j;
    c->pEndJunction = j;
    c->pNext->pStartJunction = j;
    return 0;
}

ZTPolyThread *ZTRealPolyClipper::FindThreadAt(const ZTPolyThreadArr &threads, int32_t contour, int32_t edge,
                                              double t) const {
    const double x = edge + t;
    for (int32_t i = 0; i < threads.GetCount(); ++i) {
        ZTPolyThread *thread = threads.GetAt(i);
        if (thread->iContour != contour || thread->bDead)
            continue;
        if (thread->bClosed)
            return thread;
        double s, e;
        thread->GetParamRange(s, e);
        const int32_t n = thread->nVertices;
        if (e == s + n && thread->GetCount() >= n)
            return thread;
        if (s < x && x <= e)
            return thread;
        if (e >= n && x <= s && x <= e - n)
            return thread;
    }
    return nullptr;
}

namespace {

// Which slots of a junction belong to the pass that is moved.
enum class Slots { None, Subject, Clipper };

ZTPolyThread *&InSlot(ZTPolyJunction *j, Slots slots) {
    return slots == Slots::Subject ? j->pInSubject : j->pInClipper;
}

ZTPolyThread *&OutSlot(ZTPolyJunction *j, Slots slots) {
    return slots == Slots::Subject ? j->pOutSubject : j->pOutClipper;
}

// The other pass's slots, told apart by a thread of X's pass that ends at the start junction.
Slots RoleAtStart(const ZTPolyJunction *y, const ZTPolyThread *in) {
    if (y->pInSubject == in)
        return Slots::Clipper;
    if (y->pInClipper == in)
        return Slots::Subject;
    return Slots::None;
}

// The same by a thread of X's pass that starts at the end junction.
Slots RoleAtEnd(const ZTPolyJunction *z, const ZTPolyThread *out) {
    if (z->pOutSubject == out)
        return Slots::Clipper;
    if (z->pOutClipper == out)
        return Slots::Subject;
    return Slots::None;
}

// V arrives at Y instead of Z, S at Z instead of Y.
void MoveIncoming(ZTPolyJunction *y, ZTPolyJunction *z, ZTPolyThread *v, ZTPolyThread *s, Slots slots) {
    if (slots != Slots::None) {
        InSlot(y, slots) = v;
        InSlot(z, slots) = s;
        ZTPolyThread *yOut = OutSlot(y, slots);
        ZTPolyThread *zOut = OutSlot(z, slots);
        v->pNext = yOut;
        if (yOut)
            yOut->pPrev = v;
        s->pNext = zOut;
        if (zOut)
            zOut->pPrev = s;
    }
    v->pEndJunction = y;
    s->pEndJunction = z;
}

// W leaves from Y instead of Z, U from Z instead of Y.
void MoveOutgoing(ZTPolyJunction *y, ZTPolyJunction *z, ZTPolyThread *w, ZTPolyThread *u, Slots slots) {
    if (slots != Slots::None) {
        OutSlot(y, slots) = w;
        OutSlot(z, slots) = u;
        ZTPolyThread *yIn = InSlot(y, slots);
        ZTPolyThread *zIn = InSlot(z, slots);
        if (yIn)
            yIn->pNext = w;
        w->pPrev = yIn;
        if (zIn)
            zIn->pNext = u;
        u->pPrev = zIn;
    }
    w->pStartJunction = y;
    u->pStartJunction = z;
}

double AngleTo(const ZTRealPoint &from, const ZTRealPoint &to) {
    return ZTRealSegment(from, to).GetAngle();
}

bool SameDirection(double first, double second) {
    const double d = NormalizeAngle(first - second);
    return IsWithinGeoTolerance(d) || IsWithinGeoTolerance(d - kTwoPi);
}

} // namespace

int32_t ZTRealPolyClipper::CheckCongruentJunctions() {
    using clipper_detail::Cat;
    ZTKeyArr handled;
    const int32_t count = aJunctions.GetCount();
    for (int32_t i = 0; i + 1 < count; ++i) {
        if (handled.Find(i) >= 0)
            continue;
        ZTPolyJunction *k = aJunctions.GetAt(i);
        const ZTRealPoint p = k->aCrossPt;
        ZTPolyThread *const kInS = k->pInSubject, *const kOutS = k->pOutSubject;
        ZTPolyThread *const kInC = k->pInClipper, *const kOutC = k->pOutClipper;
        if (!kInS || !kOutS || !kInC || !kOutC)
            continue;
        for (int32_t j = i + 1; j < count; ++j) {
            if (handled.Find(j) >= 0)
                continue;
            ZTPolyJunction *m = aJunctions.GetAt(j);
            if (!m->pInSubject || !m->pOutSubject || !m->pInClipper || !m->pOutClipper)
                continue;
            // The contours need not be the same: where a hole touches its outline at a point
            // that the other polygon passes through, the pair is joined the same way.
            if (!PointsCoincide(m->aCrossPt, p) || m->pInSubject == kInS || m->pOutSubject == kOutS ||
                m->pInClipper == kInC || m->pOutClipper == kOutC)
                continue;
            if (pTrace)
                pTrace->WriteString(Cat({"CheckCongruentJunctions(): Found pair of congruent junstion, # ",
                                         ZTStringFromLong(i), " and # ", ZTStringFromLong(j)}));
            // X connects the two junctions; I arrives where X starts, O leaves where it
            // ends; S, U are the other pass at X's start and V, W at its end.
            ZTPolyThread *x = nullptr, *in = nullptr, *out = nullptr;
            ZTPolyThread *s = nullptr, *u = nullptr, *v = nullptr, *w = nullptr;
            if (kOutS == m->pInSubject) {
                x = kOutS, in = kInS, out = m->pOutSubject;
                s = kInC, u = kOutC, v = m->pInClipper, w = m->pOutClipper;
            } else if (kInS == m->pOutSubject) {
                x = kInS, in = m->pInSubject, out = kOutS;
                s = m->pInClipper, u = m->pOutClipper, v = kInC, w = kOutC;
            } else if (kOutC == m->pInClipper) {
                x = kOutC, in = kInC, out = m->pOutClipper;
                s = kInS, u = kOutS, v = m->pInSubject, w = m->pOutSubject;
            } else if (kInC == m->pOutClipper) {
                x = kInC, in = m->pInClipper, out = kOutC;
                s = m->pInSubject, u = m->pOutSubject, v = kInS, w = kOutS;
            }
            if (x && x->pStartJunction && x->pEndJunction) {
                ZTPolyJunction *y = x->pStartJunction;
                ZTPolyJunction *z = x->pEndJunction;
                ZTRealPoint q;
                in->GetLastDistinctPoint(q);
                const double angleIn = AngleTo(p, q);
                out->GetFirstDistinctPoint(q);
                const double angleOut = AngleTo(p, q);
                s->GetLastDistinctPoint(q);
                const double aS = AngleTo(p, q);
                u->GetFirstDistinctPoint(q);
                const double aU = AngleTo(p, q);
                v->GetLastDistinctPoint(q);
                const double aV = AngleTo(p, q);
                w->GetFirstDistinctPoint(q);
                const double aW = AngleTo(p, q);
                if (pTrace) {
                    ZTString line;
                    line.Format("\tfAngleIn = %f, fAngleOut = %f\n\tfAngleInTestIn = %f, fAngleInTestOut = "
                                "%f\n\tfAngleOutTestIn = %f, fAngleOutTestOut = %f\n",
                                angleIn, angleOut, aS, aU, aV, aW);
                    pTrace->WriteString(line);
                }
                if (SameDirection(angleIn, aV)) {
                    Trace("\tIncomming thread runs (anti-)parallel to incoming thread in end junction\n");
                    MoveIncoming(y, z, v, s, RoleAtStart(y, in));
                } else if (SameDirection(angleIn, aW)) {
                    Trace("\tIncomming thread runs (anti-)parallel to outgoing thread in end junction\n");
                    MoveOutgoing(y, z, w, u, RoleAtStart(y, in));
                }
                if (SameDirection(angleOut, aS)) {
                    Trace("\tOutgoing thread runs (anti-)parallel to incoming thread in start junction\n");
                    MoveIncoming(y, z, v, s, RoleAtEnd(z, out));
                } else if (SameDirection(angleOut, aU)) {
                    Trace("\tOutgoing thread runs (anti-)parallel to outgoing thread in start junction\n");
                    MoveOutgoing(y, z, w, u, RoleAtEnd(z, out));
                }
            }
            handled.Add(i);
            handled.Add(j);
        }
    }
    return 0;
}

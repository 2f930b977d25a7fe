/*
 * Cuts contours into linked pieces at given positions and merges the pieces again. SplitAt opens a
 * loop or divides a piece, and JoinNext takes such a cut back. Both keep the points, the edge and
 * parameter ends, the pNext/pPrev ring and the junction's incoming pointer in step. Neighbouring
 * pieces repeat their common point, as the end of one and the start of the next. The
 * distinct-point walks follow the ring when points coincide within the tolerance.
 */
#include "base/geometry/clipper/ZTPolyThread.h"

#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTGeoPrimitives.h"
#include "base/geometry/clipper/ZTPolyJunction.h"
#include "platform/sys/Memory.h"

ZTPolyThread::ZTPolyThread(const ZTRealPointArr &points, int32_t subject, int32_t closed, int32_t contour,
                           int32_t vertices, int32_t startEdge, int32_t endEdge, double startParam, double endParam)
    : bSubject(subject), bClosed(closed), iContour(contour), nVertices(vertices), iStartEdge(startEdge),
      iEndEdge(endEdge), fStartParam(startParam), fEndParam(endParam) {
    if (CopyFrom(points) != 0)
        SetSize(0);
}

ZTPolyThread::~ZTPolyThread() = default;

void ZTPolyThread::GetParamRange(double &s, double &e) const {
    s = iStartEdge + fStartParam;
    e = iEndEdge + fEndParam;
    // With 4 vertices, a piece from edge 3 at 0.5 to edge 1 at 0.25 gives s = 3.5 and e = 1.25,
    // unwrapped to 5.25. Equal ends are ambiguous, so the point count decides between a full round
    // and a piece of no length.
    if (s > e)
        e += nVertices;
    else if (s == e && GetCount() >= nVertices)
        e += nVertices;
}

void ZTPolyThread::GetFirstDistinctPoint(ZTRealPoint &point, ZTPolyThread **thread, int32_t *index) const {
    ZTPolyThread *self = const_cast<ZTPolyThread *>(this);
    ZTPolyThread *t = self;
    int32_t i = 0;
    if (!bClosed && GetCount() > 0) {
        const ZTRealPoint ref = (*this)[0];
        i = 1;
        // One round of the contour at most: a cleaned contour always has a distinct point,
        // a broken graph must not keep the walk going.
        for (;;) {
            while (i < t->GetCount() && PointsCoincide(ref, (*t)[i]))
                ++i;
            if (i < t->GetCount())
                break;
            t = t->pNext;
            i = 0;
            // Back at the beginning, or at an open end: i is 0 here, so the start point itself is
            // returned.
            if (!t || t == self) {
                t = self;
                break;
            }
        }
    }
    if (i >= t->GetCount())
        i = 0;
    point = t->GetCount() > 0 ? (*t)[i] : ZTRealPoint();
    if (thread)
        *thread = t;
    if (index)
        *index = i;
}

void ZTPolyThread::GetLastDistinctPoint(ZTRealPoint &point, ZTPolyThread **thread, int32_t *index) const {
    ZTPolyThread *self = const_cast<ZTPolyThread *>(this);
    const int32_t n = GetCount();
    if (bClosed || n == 0) {
        point = n > 0 ? (*this)[n - 1] : ZTRealPoint();
        if (thread)
            *thread = self;
        if (index)
            *index = 0;
        return;
    }
    // An end on a vertex carries that vertex and the junction's copy of it.
    const ZTRealPoint ref = fEndParam == 0.0 && n >= 2 ? (*this)[n - 2] : (*this)[n - 1];
    ZTPolyThread *t = self;
    // Begins before the end point. With a single point i is -1, and the walk goes straight to the
    // preceding thread.
    int32_t i = n - 2;
    for (;;) {
        while (i >= 0 && PointsCoincide(ref, (*t)[i]))
            --i;
        if (i >= 0)
            break;
        t = t->pPrev;
        if (!t || t == self) {
            t = self;
            i = n - 1;
            break;
        }
        i = t->GetCount() - 1;
    }
    point = (*t)[i];
    if (thread)
        *thread = t;
    if (index)
        *index = i;
}

int32_t ZTPolyThread::SplitAt(const ZTRealPoint &p, int32_t edge, double t, ZTPolyThread **created) {
    *created = nullptr;
    const int32_t n = nVertices;
    const int32_t count = GetCount();
    if (bClosed) {
        // Opened at the position: p, vertex edge+1 ... vertex edge (cyclically), p.
        ZTRealPointArr opened;
        // One block for all points instead of growing step by step.
        opened.SetSize(count + 2);
        int32_t rc = opened.Add(p);
        // With 4 vertices and edge 1 this adds vertices 2, 3, 0, 1 between the two copies of p.
        for (int32_t j = 1; j <= count && rc == 0; ++j)
            rc = opened.Add((*this)[(edge + j) % count]);
        if (rc == 0)
            rc = opened.Add(p);
        if (rc != 0)
            return rc;
        // The points are built aside, so a failed append above leaves the loop unchanged.
        SwapPoints(opened);
        iStartEdge = iEndEdge = edge;
        fStartParam = fEndParam = t;
        bClosed = 0;
        // A ring of one: the piece is its own neighbour, which is how JoinNext knows that it has
        // to close the loop.
        pNext = pPrev = this;
        *created = this;
        return 0;
    }
    if (count < 2)
        return ZTErr::REALGEO_CLIP_INTERNALERR;
    double s, e;
    GetParamRange(s, e);
    // A position before s lies in the wrapped part. In the piece from 3.5 to 5.25 with 4 vertices,
    // a cut on edge 1 at 0.1 gives a = 5 and k = 2, the point of vertex 1.
    const int32_t a = s > edge + t ? edge + n : edge;
    int32_t k = a - iStartEdge;
    while (k < 0)
        k += n;
    // Point k is the last one before the position; the end point always stays behind it.
    if (k > count - 2)
        k = count - 2;

    // With 5 points and k = 2, the rest becomes p, point 3, point 4, while this thread keeps
    // points 0 to 2 and p. This thread is not touched until the new one exists.
    ZTRealPointArr rest;
    rest.SetSize(count - k);
    int32_t rc = rest.Add(p);
    if (rc == 0 && k + 1 < count)
        rc = rest.AppendPoints(&(*this)[k + 1], count - k - 1);
    if (rc != 0)
        return rc;
    ZTPolyThread *split = psys::New<ZTPolyThread>(rest, bSubject, 0, iContour, nVertices, edge, iEndEdge, t, fEndParam);
    if (!split || split->GetCount() != rest.GetCount()) {
        psys::Delete(split);
        return ZTErr::ALLOCERR;
    }
    Truncate(k + 1);
    // The block still holds the old points, so this append needs no memory.
    rc = Add(p);
    if (rc != 0) {
        psys::Delete(split);
        return rc;
    }
    iEndEdge = edge;
    fEndParam = t;

    // In a ring of one, pNext is this thread, so its own pPrev becomes the new piece and a ring of
    // two results.
    split->pNext = pNext;
    if (pNext)
        pNext->pPrev = split;
    split->pPrev = this;
    pNext = split;
    if (pEndJunction) {
        ZTPolyJunction *j = pEndJunction;
        split->pEndJunction = j;
        if (j->pInSubject == this)
            j->pInSubject = split;
        else if (j->pInClipper == this)
            j->pInClipper = split;
        // The old end junction has moved to the new piece. Neither side of the cut has a junction
        // yet; SplitAt leaves that to its caller.
        pEndJunction = nullptr;
    }
    *created = split;
    return 0;
}

int32_t ZTPolyThread::JoinNext() {
    if (bClosed)
        return 0;
    ZTPolyThread *next = pNext;
    if (!next || GetCount() == 0)
        return ZTErr::REALGEO_CLIP_INTERNALERR;
    // The common point goes completely: A, B, P and P, C, D become A, B, C, D.
    Truncate(GetCount() - 1);
    if (next == this) {
        RemoveAt(0);
    } else {
        for (int32_t j = 1; j < next->GetCount(); ++j) {
            int32_t rc = Add((*next)[j]);
            if (rc != 0)
                return rc;
        }
    }
    pEndJunction = next->pEndJunction;
    iEndEdge = next->iEndEdge;
    fEndParam = next->fEndParam;
    if (pEndJunction) {
        if (pEndJunction->pInSubject == next)
            pEndJunction->pInSubject = this;
        else if (pEndJunction->pInClipper == next)
            pEndJunction->pInClipper = this;
    }
    // In a ring of two this makes the thread its own neighbour, and one more JoinNext closes it.
    pNext = next->pNext;
    if (pNext)
        pNext->pPrev = this;
    if (next == this) {
        pNext = pPrev = nullptr;
        pStartJunction = pEndJunction = nullptr;
        bClosed = 1;
    } else {
        // Only marked, so pointers to it stay valid until its owner deletes it.
        next->bDead = 1;
    }
    return 0;
}

// Result phase: overlaps are turned into ordinary threads, loops are taken over whole, and
// the remaining threads are walked into closed contours, once per mode.
#include "base/geometry/clipper/ZTRealPolyClipper.h"

#include <climits>

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTWriter.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPolygon.h"
#include "base/geometry/clipper/ZTClipperSupport.h"
#include "base/geometry/clipper/ZTPolyThreadArr.h"
#include "platform/sys/Memory.h"

using clipper_detail::IsSide;
using clipper_detail::OppositeSide;
using clipper_detail::ReportInternalError;

namespace {

// The thread a result walk goes on with after `t`, null where the junction does not list it.
ZTPolyThread *NextInWalk(const ZTPolyThread *t, bool forward, int32_t mode) {
    // A forward walk reaches the thread's end junction, where the thread is an incoming one; a
    // backward walk reaches its start junction, where it is an outgoing one. Either way the walk
    // switches to a thread of the other polygon, never to the next piece of the same one.
    const ZTPolyJunction *j = forward ? t->pEndJunction : t->pStartJunction;
    if (!j)
        return nullptr;
    if (mode != CLIP_DIFF) {
        if (t == j->pInSubject)
            return j->pOutClipper;
        if (t == j->pInClipper)
            return j->pOutSubject;
        return nullptr;
    }
    // The difference runs forward along the subject's pieces outside the clipper and
    // backward along the clipper's pieces inside the subject.
    if (forward) {
        // Both threads arrive at this junction, so the one returned is walked against its own
        // direction. That is why the caller flips its forward flag after each step in this mode.
        if (t == j->pInSubject)
            return j->pInClipper;
        if (t == j->pInClipper)
            return j->pInSubject;
        return nullptr;
    }
    if (t == j->pOutSubject)
        return j->pOutClipper;
    if (t == j->pOutClipper)
        return j->pOutSubject;
    return nullptr;
}

} // namespace

// The order of the phases matters. Overlaps need an ordinary side first, since PickStartThread
// takes only inside or outside threads, and closed threads go through AddIsolatedLoops because the
// walks pass over them. Each round then starts on an unused subject thread and follows NextInWalk
// until it is back there.
int32_t ZTRealPolyClipper::AssembleResult(int32_t mode, const ZTRealPolygon &a, const ZTRealPolygon &b,
                                          ZTRealPolygon &result) {
    result.Reset();
    int32_t rc = ResolveParThreads();
    if (rc == 0)
        rc = ResolveAntiParThreads();
    if (rc == 0)
        rc = RemovePassJunctions(a, b);
    if (rc == 0)
        rc = AddIsolatedLoops(mode, result);

    ZTRealPointArr points;
    const int64_t threadCount = aSubjectThreads.GetCount() + aClipperThreads.GetCount();
    while (rc == 0) {
        ZTPolyThread *start = PickStartThread(mode);
        if (!start)
            break;
        // The walk once without points, for one block that holds them all; growing it step
        // by step would write every point several times.
        int64_t bound = 0;
        {
            bool forward = true;
            const ZTPolyThread *t = start;
            // This pass sets no bUsed marks, so the step count is what ends it when a broken graph
            // runs into a cycle that leaves out the start. The second walk reports that case.
            for (int64_t steps = 0; steps <= threadCount; ++steps) {
                bound += t->GetCount();
                const ZTPolyThread *next = NextInWalk(t, forward, mode);
                if (mode == CLIP_DIFF)
                    forward = !forward;
                if (!next || next == start)
                    break;
                t = next;
            }
        }
        points.SetSize(bound < INT32_MAX ? static_cast<int32_t>(bound) : 0);
        bool forward = true;
        ZTPolyThread *t = start;
        for (;;) {
            rc = AppendThreadPoints(t, forward, points);
            if (rc != 0)
                break;
            // Marked before moving on, so that running into this thread again is caught below. The
            // start is marked too, which is why next == start has to be tested before next->bUsed.
            t->bUsed = 1;
            ZTPolyThread *next = NextInWalk(t, forward, mode);
            if (mode == CLIP_DIFF)
                forward = !forward;
            if (next == start)
                break;
            // A junction that does not list the arriving thread, or a walk that does not
            // come back to its start, means the graph is broken.
            if (!next || next->bDead || next->bClosed || next->bUsed) {
                rc = ReportInternalError("ZTRealPolyClipper::AssembleResult()");
                break;
            }
            t = next;
        }
        // An error ends the outer loop through its condition. Fewer than three points enclose no
        // area and are dropped; the threads stay marked, so the next round starts elsewhere.
        if (rc != 0 || points.GetCount() < 3)
            continue;
        CleanContour(points);
        if (points.GetCount() < 3)
            continue;
        // The contour the points constructor would make, with the points moved in: a closing
        // point equal to the first is dropped.
        ZTRealContour *contour = psys::New<ZTRealContour>();
        if (!contour) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        // A difference walk can write its start point twice: forward thread A B C and backward
        // thread A D C give A B, then C D A. A final A that is still there is cut, leaving A B C
        // D.
        if (points.GetCount() > 3 && points[points.GetCount() - 1] == points[0])
            points.Truncate(points.GetCount() - 1);
        contour->SwapPoints(points);
        contour->Analyse();
        rc = contour->nError;
        if (rc == 0)
            rc = result.AddContourTaking(*contour);
        psys::Delete(contour);
    }

    // The marks belong to one walk through the graph. They are cleared after a failure too, so a
    // call for another mode finds the threads free again.
    for (ZTPolyThreadArr *threads : {&aSubjectThreads, &aClipperThreads}) {
        for (int32_t i = 0; i < threads->GetCount(); ++i)
            threads->GetAt(i)->bUsed = 0;
    }
    if (rc != 0)
        result.Reset();
    else
        NestContours(result);
    return rc;
}

// Handles pairs of equal pieces running in the same direction: q from the subject list and its
// twin p, the other thread leaving the same junction. The sides of q's neighbours decide whether
// the pair stays or is merged away. Both get a new status, so the loop passes over p if it meets
// it later.
int32_t ZTRealPolyClipper::ResolveParThreads() {
    for (int32_t i = 0; i < aSubjectThreads.GetCount(); ++i) {
        ZTPolyThread *q = aSubjectThreads.GetAt(i);
        if (q->nStatus != TS_PARALLEL || q->bDead || q->bClosed)
            continue;
        ZTPolyJunction *r = q->pStartJunction;
        ZTPolyThread *p = nullptr;
        if (r && r->pOutSubject == q)
            p = r->pOutClipper;
        else if (r && r->pOutClipper == q)
            p = r->pOutSubject;
        if (!p || r != p->pStartJunction || p->pEndJunction != q->pEndJunction || p->nStatus != TS_PARALLEL)
            return ReportInternalError("ZTRealPolyClipper::ResolveParThreads(), junctions");
        const int32_t a = q->pNext ? q->pNext->nStatus : 0;
        const int32_t b = q->pPrev ? q->pPrev->nStatus : 0;
        if (!IsSide(a) || !IsSide(b) || !p->pPrev)
            return ReportInternalError("ZTRealPolyClipper::ResolveParThreads(), edges");
        const int32_t c = p->pPrev->nStatus;
        // Say q lies between two inside pieces and p follows an outside one: q becomes outside and
        // p inside. An intersection walk arriving on q->pPrev then goes on with p and returns to
        // q->pNext, so the overlap is written once.
        if (a == b) {
            // The overlap only touches.
            q->nStatus = OppositeSide(b);
            p->nStatus = OppositeSide(c);
            continue;
        }
        // The pass changes side along the overlap: both pieces join their predecessors.
        q->nStatus = b;
        // The status is set before joining so that the merged thread has one side along its whole
        // length. With an outside piece before q and an inside one after it, the change of side
        // moves to the overlap's end.
        int32_t rc = q->pPrev->JoinNext();
        if (rc != 0)
            return rc;
        if (p->bDead || !p->pPrev || p->pPrev->bDead)
            return ReportInternalError("ZTRealPolyClipper::ResolveParThreads(), edges");
        p->nStatus = c;
        rc = p->pPrev->JoinNext();
        if (rc != 0)
            return rc;
        // Both pieces that left r now belong to the threads arriving there, so r no longer
        // separates anything.
        const int32_t at = aJunctions.IndexOf(r);
        if (at >= 0)
            aJunctions.DeleteAt(at);
    }
    return 0;
}

// The counterpart for pieces running in opposite directions. Here p starts where q ends and ends
// where q starts, so at q's start junction the twin is among the arriving threads, and the side
// that counts for p is its successor's.
int32_t ZTRealPolyClipper::ResolveAntiParThreads() {
    for (int32_t i = 0; i < aSubjectThreads.GetCount(); ++i) {
        ZTPolyThread *q = aSubjectThreads.GetAt(i);
        if (q->nStatus != TS_ANTIPARALLEL || q->bDead || q->bClosed)
            continue;
        ZTPolyJunction *r = q->pStartJunction;
        ZTPolyThread *p = nullptr;
        if (r && r->pOutSubject == q)
            p = r->pInClipper;
        else if (r && r->pOutClipper == q)
            p = r->pInSubject;
        if (!p || p->pStartJunction != q->pEndJunction || p->pEndJunction != r || p->nStatus != TS_ANTIPARALLEL)
            return ReportInternalError("ZTRealPolyClipper::ResolveAntiParThreads(), junctions");
        const int32_t a = q->pNext ? q->pNext->nStatus : 0;
        const int32_t b = q->pPrev ? q->pPrev->nStatus : 0;
        if (!IsSide(a) || !IsSide(b) || !p->pNext)
            return ReportInternalError("ZTRealPolyClipper::ResolveAntiParThreads(), edges");
        const int32_t c = p->pNext->nStatus;
        if (a == b) {
            q->nStatus = OppositeSide(b);
            p->nStatus = OppositeSide(c);
            continue;
        }
        q->nStatus = b;
        int32_t rc = q->pPrev->JoinNext();
        if (rc != 0)
            return rc;
        ZTPolyThread *n = p->pNext;
        if (p->bDead || !n || n->bDead)
            return ReportInternalError("ZTRealPolyClipper::ResolveAntiParThreads(), edges");
        p->nStatus = n->nStatus;
        // Since r is the start of q but the end of p, q was joined to its predecessor and p is
        // joined to its successor. The crossing then lies at q's former end junction.
        rc = p->JoinNext();
        if (rc != 0)
            return rc;
        const int32_t at = aJunctions.IndexOf(r);
        if (at >= 0)
            aJunctions.DeleteAt(at);
    }
    return 0;
}

// The status alone decides whether a whole loop belongs to the result. For a small clipper loop
// inside a large subject loop, an intersection takes the small one, a union the large one, and a
// difference the large one plus the small one reversed.
int32_t ZTRealPolyClipper::AddIsolatedLoops(int32_t mode, ZTRealPolygon &result) {
    const int32_t passes = bSelf ? 1 : 2;
    int32_t rc = 0;
    for (int32_t pass = 0; pass < passes && rc == 0; ++pass) {
        const ZTPolyThreadArr &threads = pass == 0 ? aSubjectThreads : aClipperThreads;
        for (int32_t i = 0; i < threads.GetCount() && rc == 0; ++i) {
            const ZTPolyThread *t = threads.GetAt(i);
            if (!t->bClosed || t->bDead)
                continue;
            const bool subject = pass == 0;
            const int32_t s = t->nStatus;
            bool add = false, forward = true;
            if (bSelf) {
                // Of two coinciding loops only the one with the lower iContour is taken, so that
                // the pair counts once.
                add = s == TS_INSIDE || s == TS_OUTSIDE ||
                      ((s == TS_PARALLEL || s == TS_ANTIPARALLEL) && t->iContour < t->iTwinContour);
                forward = s != TS_INSIDE;
            } else if (mode == CLIP_SECT) {
                add = s == TS_INSIDE || (s == TS_PARALLEL && subject);
            } else if (mode == CLIP_UNION) {
                add = s == TS_OUTSIDE || (s == TS_PARALLEL && subject);
            } else {
                // A clipper loop inside the subject becomes a hole.
                add = (s == TS_INSIDE && !subject) || (s == TS_OUTSIDE && subject) || (s == TS_ANTIPARALLEL && subject);
                forward = s != TS_INSIDE;
            }
            if (add)
                rc = AddLoopContour(t, result, forward);
        }
    }
    return rc;
}

int32_t ZTRealPolyClipper::AddLoopContour(const ZTPolyThread *loop, ZTRealPolygon &result, bool forward) {
    ZTRealPointArr points;
    const int32_t n = loop->GetCount();
    for (int32_t i = 0; i < n; ++i) {
        int32_t rc = points.Add((*loop)[forward ? i : n - 1 - i]);
        if (rc != 0)
            return rc;
    }
    // A B C A becomes A B C. A B A becomes A B, which is too short and adds nothing, without being
    // an error.
    if (points.GetCount() > 1 && points[0] == points.GetLast())
        points.Truncate(points.GetCount() - 1);
    if (points.GetCount() <= 2)
        return 0;
    const ZTRealContour contour(nullptr, points);
    return contour.nError != 0 ? contour.nError : result.AddContour(contour);
}

// The subject list is enough because NextInWalk changes polygon at each junction, so a contour
// passes through subject pieces as well. The bUsed test makes each call return a new thread until
// none is left, which ends the caller's loop.
ZTPolyThread *ZTRealPolyClipper::PickStartThread(int32_t mode) const {
    const int32_t wanted = mode == CLIP_SECT ? TS_INSIDE : TS_OUTSIDE;
    for (int32_t i = 0; i < aSubjectThreads.GetCount(); ++i) {
        ZTPolyThread *t = aSubjectThreads.GetAt(i);
        if (!t->bClosed && !t->bDead && !t->bUsed && t->nStatus == wanted)
            return t;
    }
    return nullptr;
}

// Neighbouring threads share their junction point, which must be written once. A forward piece
// leaves out its last point, while a backward piece writes down to index 0; comparing with
// points.GetLast() tells whether the junction is already there.
int32_t ZTRealPolyClipper::AppendThreadPoints(const ZTPolyThread *thread, bool forward, ZTRealPointArr &points) {
    const int32_t n = thread->GetCount();
    if (n == 0)
        return 0;
    const bool joined = points.GetCount() > 0;
    if (forward) {
        // The last point (the junction at the end) is left for the next thread.
        const int32_t from = joined && points.GetLast() == (*thread)[0] ? 1 : 0;
        // A five-point thread whose first point is already written has from = 1 and copies three
        // points, indexes 1 to 3. A one-point thread adds nothing.
        if (from <= n - 2)
            return points.AppendPoints(&(*thread)[from], n - 1 - from);
    } else {
        const int32_t from = joined && points.GetLast() == thread->GetLast() ? n - 2 : n - 1;
        if (from >= 0)
            return points.AppendPoints(&(*thread)[from], from + 1, true);
    }
    return 0;
}

// Closed loops lying on each other count as well, although they need not have a junction.
// ResolveParThreads and ResolveAntiParThreads delete junctions, so the answer can change once
// AssembleResult has run.
bool ZTRealPolyClipper::HasInteraction() const {
    if (aJunctions.GetCount() > 0)
        return true;
    for (int32_t i = 0; i < aSubjectThreads.GetCount(); ++i) {
        const ZTPolyThread *t = aSubjectThreads.GetAt(i);
        if (t->bClosed && (t->nStatus == TS_PARALLEL || t->nStatus == TS_ANTIPARALLEL))
            return true;
    }
    return false;
}

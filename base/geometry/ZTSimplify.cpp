/*
 * Thins point chains, contours and polygons by a distance tolerance, and samples cubic Bezier
 * curves from cached weights. MarkChainRange decides which points stay; SimplifyChain compacts a
 * chain by its marks and SimplifyChainRange reports them as indexes. A contour is cut into four
 * runs at chosen vertices, each run goes through SimplifyChain, and the joined result replaces the
 * contour's points. The polygon method does this contour by contour, then removes those that are
 * too small and settles its simplicity state. Curve sampling is separate and shares only gBezier
 * between calls.
 */
#include "base/geometry/ZTSimplify.h"

#include <cstddef>
#include <cstring>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTGeoPrimitives.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTRealPolygon.h"
#include "base/geometry/ZTRealSegment.h"
#include "platform/sys/Memory.h"

namespace {
// The shared Bezier weights: entry i of each table for t = i / n.
struct BezierCache {
    int16_t steps = 0;
    double *start = nullptr;    // u^3
    double *control1 = nullptr; // 3 u^2 t
    double *control2 = nullptr; // 3 u t^2
    double *end = nullptr;      // t^3

    void Free() {
        psys::Free(start);
        psys::Free(control1);
        psys::Free(control2);
        psys::Free(end);
        // Cleared so that a later Free, from the destructor or the next rebuild, does not release
        // the same blocks again.
        start = control1 = control2 = end = nullptr;
        steps = 0;
    }
    ~BezierCache() { Free(); }
};

BezierCache gBezier;

bool TooNarrow(const ZTRealContour &contour, double tolerance) {
    // One side under the tolerance is enough: with tolerance 2 a box of 10 by 1.5 is too narrow,
    // one of 10 by 2 is not.
    return contour.aBoundRect.right - contour.aBoundRect.left < tolerance ||
           contour.aBoundRect.bottom - contour.aBoundRect.top < tolerance;
}
} // namespace

namespace {
// Douglas-Peucker over first..last: sets keep[i - first] for every interior point kept. The
// ranges still to split sit on a work stack instead of the call stack, so long chains
// cannot exhaust it; the kept set does not depend on the order the ranges are taken in.
int32_t MarkChainRange(const ZTRealPointArr &chain, double tolerance, int32_t first, int32_t last, uint8_t *keep) {
    // Split ranges never overlap inside, so at most last - first of them wait at once.
    const std::size_t slots = 2 * (static_cast<std::size_t>(last - first) + 1);
    int32_t *stack = static_cast<int32_t *>(psys::Alloc(slots * sizeof(int32_t)));
    if (!stack)
        return ZTErr::ALLOCERR;
    std::size_t top = 0;
    stack[top++] = first;
    stack[top++] = last;
    const double limit = tolerance * tolerance;
    while (top > 0) {
        const int32_t hi = stack[--top];
        const int32_t lo = stack[--top];
        if (lo + 1 >= hi)
            continue;
        const ZTRealSegment chord(chain[lo], chain[hi]);
        double farthest = -1.0;
        int32_t index = lo;
        // A later point must be strictly farther: the earlier one wins a tie.
        for (int32_t i = lo + 1; i < hi; ++i) {
            const double d = GetSquaredDistanceToSegment(chain[i], chord);
            if (d > farthest) {
                farthest = d;
                index = i;
            }
        }
        // A farthest point exactly at the tolerance is dropped with the rest. For (0,0), (1,2),
        // (2,0) the squared distance is 4, so tolerance 2 drops the middle point and tolerance 1
        // keeps it. Past this test index lies strictly between lo and hi, so both halves are
        // shorter and the loop ends.
        if (!(limit < farthest))
            continue;
        keep[index - first] = 1;
        stack[top++] = index;
        stack[top++] = hi;
        stack[top++] = lo;
        stack[top++] = index;
    }
    psys::Free(stack);
    return 0;
}
} // namespace

int32_t SimplifyChainRange(const ZTRealPointArr &chain, double tolerance, int32_t first, int32_t last, ZTKeyArr &keys) {
    if (first < 0 || last >= chain.GetCount() || first + 1 >= last)
        return 0;
    uint8_t *keep = static_cast<uint8_t *>(psys::Alloc(static_cast<std::size_t>(last - first) + 1));
    if (!keep)
        return ZTErr::ALLOCERR;
    std::memset(keep, 0, static_cast<std::size_t>(last - first) + 1);
    int32_t rc = MarkChainRange(chain, tolerance, first, last, keep);
    // keep is offset by first, while the keys are indexes into the whole chain. After a marking
    // failure the loop adds nothing.
    for (int32_t i = first + 1; i < last && rc == 0; ++i) {
        if (keep[i - first])
            rc = keys.AddUnique(i);
    }
    psys::Free(keep);
    return rc;
}

int32_t SimplifyChain(ZTRealPointArr &chain, double tolerance) {
    const int32_t n = chain.GetCount();
    if (n <= 2)
        return 0;
    uint8_t *keep = static_cast<uint8_t *>(psys::Alloc(static_cast<std::size_t>(n)));
    if (!keep)
        return ZTErr::ALLOCERR;
    std::memset(keep, 0, static_cast<std::size_t>(n));
    // MarkChainRange marks interior points only, so the two ends are set here or they would be
    // lost.
    keep[0] = keep[n - 1] = 1;
    const int32_t rc = MarkChainRange(chain, tolerance, 0, n - 1, keep);
    if (rc == 0) {
        // Kept points move down in place; their indexes only grow.
        int32_t kept = 0;
        for (int32_t i = 0; i < n; ++i) {
            if (keep[i])
                chain[kept++] = chain[i];
        }
        chain.Truncate(kept);
    }
    psys::Free(keep);
    return rc;
}

int32_t BuildBezierTables(int16_t steps) {
    if (steps == gBezier.steps && gBezier.start)
        return 0;
    gBezier.Free();
    if (steps < 1)
        return 0;
    const std::size_t bytes = (static_cast<std::size_t>(steps) + 1) * sizeof(double);
    gBezier.start = static_cast<double *>(psys::Alloc(bytes));
    gBezier.control1 = static_cast<double *>(psys::Alloc(bytes));
    gBezier.control2 = static_cast<double *>(psys::Alloc(bytes));
    gBezier.end = static_cast<double *>(psys::Alloc(bytes));
    // A partial set is given back whole, so that the cache is either complete or empty.
    if (!gBezier.start || !gBezier.control1 || !gBezier.control2 || !gBezier.end) {
        gBezier.Free();
        return ZTErr::ALLOCERR;
    }
    const int32_t n = steps;
    const double dt = 1.0 / n;
    double t = 0.0;
    double u = 1.0;
    // The second half mirrors the first so that the curve is sampled symmetrically.
    for (int32_t i = 0; i <= n; ++i) {
        // For n = 2 and i = 1, where t = u = 0.5, this gives start 0.125 and control1 0.375, and
        // by mirroring control2 0.375 and end 0.125, which add up to 1.
        gBezier.start[i] = u * u * u;
        gBezier.control1[i] = 3.0 * u * u * t;
        gBezier.control2[n - i] = gBezier.control1[i];
        gBezier.end[n - i] = gBezier.start[i];
        t += dt;
        u -= dt;
    }
    // Repeated adding can leave t and u slightly off at the last step, so the end entries are set
    // exactly; the sampled curve then begins at start and finishes at end.
    gBezier.start[0] = 1.0;
    gBezier.start[n] = 0.0;
    gBezier.end[0] = 0.0;
    gBezier.end[n] = 1.0;
    gBezier.control1[0] = gBezier.control1[n] = 0.0;
    gBezier.control2[0] = gBezier.control2[n] = 0.0;
    gBezier.steps = steps;
    return 0;
}

int32_t FlattenCubicBezier(const ZTRealPoint &start, const ZTRealPoint &control1, const ZTRealPoint &control2,
                           const ZTRealPoint &end, int16_t steps, ZTRealPointArr &out) {
    if (steps < 2)
        steps = 2;
    int32_t rc = BuildBezierTables(steps);
    if (rc != 0)
        return rc;
    out.SetSize(out.GetCapacity());
    for (int32_t i = 0; i <= steps && rc == 0; ++i) {
        const double w0 = gBezier.start[i];
        const double w1 = gBezier.control1[i];
        const double w2 = gBezier.control2[i];
        const double w3 = gBezier.end[i];
        rc = out.Add(ZTRealPoint(w0 * start.x + w1 * control1.x + w2 * control2.x + w3 * end.x,
                                 w0 * start.y + w1 * control1.y + w2 * control2.y + w3 * end.y));
    }
    return rc;
}

int32_t AppendSimplifiedRun(const ZTRealContour &contour, int32_t from, int32_t to, ZTRealPointArr &out,
                            double tolerance) {
    const int32_t n = contour.GetCount();
    ZTRealPointArr run;
    int32_t rc = run.Add(contour[from]);
    // Both indexes must lie in 0..n-1, since the walk stops on reaching to or on an error. With n
    // = 6, from 4 and to 1 it collects 4, 5, 0, 1; equal indexes give a single vertex, not a full
    // turn.
    for (int32_t i = from; i != to && rc == 0;) {
        i = i + 1 < n ? i + 1 : 0;
        rc = run.Add(contour[i]);
    }
    if (rc == 0 && from != to)
        rc = SimplifyChain(run, tolerance);
    if (rc != 0)
        return rc;
    int32_t k = 0;
    // Neighbouring runs share a vertex, which the earlier run has already added.
    if (out.GetCount() > 0 && out.GetLast() == run[0])
        k = 1;
    for (; k < run.GetCount() && rc == 0; ++k)
        rc = out.Add(run[k]);
    return rc;
}

void ZTRealContour::Simplify(double tolerance) {
    const int32_t n = GetCount();
    if (n == 0)
        return;
    if (iLeftVertex < 0 || iLeftVertex >= n || iRightVertex < 0 || iRightVertex >= n)
        Analyse();
    const int32_t wasForward = bForward;
    int32_t top = 0;
    int32_t bottom = 0;
    for (int32_t i = 1; i < n; ++i) {
        const ZTRealPoint &v = (*this)[i];
        const ZTRealPoint &t = (*this)[top];
        const ZTRealPoint &b = (*this)[bottom];
        // Ties go to the larger x for top and the smaller x for bottom: (0,0), (4,0), (4,3), (0,3)
        // give top 1 and bottom 3.
        if (v.y < t.y || (v.y == t.y && v.x > t.x))
            top = i;
        if (v.y > b.y || (v.y == b.y && v.x < b.x))
            bottom = i;
    }
    ZTKeyArr keys;
    ZTRealPointArr out;
    int32_t rc = keys.Add(iLeftVertex);
    if (rc == 0)
        rc = keys.Add(iRightVertex);
    if (rc == 0)
        rc = keys.Add(top);
    if (rc == 0)
        rc = keys.Add(bottom);
    if (rc == 0) {
        // The runs must follow the outline in order, each starting where the previous one ended
        // and the last returning to the first key. One vertex may be extreme in two ways; the run
        // between two equal keys is then a single point.
        keys.Sort();
        for (int32_t r = 0; r < 4 && rc == 0; ++r)
            rc = AppendSimplifiedRun(*this, keys.GetAt(r), keys.GetAt((r + 1) % 4), out, tolerance);
    }
    if (rc != 0) {
        nError = rc;
        return;
    }
    if (nError != 0)
        return;
    // Drop points that coincide with their successor or lie exactly on the line through
    // their neighbours, until a pass removes nothing; this also drops the closing repeat.
    for (bool removed = true; removed;) {
        removed = false;
        for (int32_t i = 0; i < out.GetCount();) {
            const int32_t count = out.GetCount();
            const ZTRealPoint &p = out[i];
            const ZTRealPoint &next = out[(i + 1) % count];
            const ZTRealPoint &prev = out[(i + count - 1) % count];
            if (PointsCoincide(p, next) || GetSideOfLine(p, ZTRealSegment(prev, next)) == 0.0) {
                // i stays, since the following point moves into this place. A removal also gives
                // the points around it new neighbours, hence another pass.
                out.RemoveAt(i);
                removed = true;
            } else {
                ++i;
            }
        }
    }
    if (out.GetCount() < 3) {
        Reset();
        return;
    }
    // Built aside and checked first, so a failed build leaves the present vertices in place.
    const ZTRealContour rebuilt(pPolygon, out);
    if (rebuilt.nError != 0) {
        nError = rebuilt.nError;
        return;
    }
    if (Assign(rebuilt) == 0 && bForward != wasForward)
        Reverse();
}

int32_t ZTRealPolygon::Simplify(double tolerance, ZTWriter *trace) {
    // The state on entry picks the closing step: 0 leads to CheckSimple, 1 to MakeSimple, other
    // values to neither.
    const int16_t wasSimple = nSimple;
    nError = 0;
    const int32_t count = GetCount();
    ZTKeyArr marked;
    marked.SetSorted(1);
    for (int32_t c = 0; c < count && nError == 0; ++c) {
        ZTRealContour &contour = GetAt(c);
        // A contour already too narrow is marked without being thinned; the others are measured
        // again afterwards, since thinning can shrink them.
        if (!TooNarrow(contour, tolerance)) {
            const int32_t before = contour.nError;
            contour.Simplify(tolerance);
            // A contour that could not be thinned keeps its vertices; the failure is ours.
            if (before == 0 && contour.nError != 0)
                nError = contour.nError;
            if (contour.GetCount() >= 3 && !TooNarrow(contour, tolerance))
                continue;
        }
        if (nError == 0)
            nError = marked.Add(c);
    }
    if (marked.GetCount() > 0) {
        // Goes from the back so that the smaller indexes stay valid: with 1 and 3 marked, removing
        // 1 first would turn 3 into 2.
        for (int32_t k = marked.GetCount() - 1; k >= 0; --k)
            RemoveAt(marked.GetAt(k));
        ComputeBounds();
    }
    // Thinned contours come back without a nesting level.
    for (int32_t c = 0; c < GetCount() && bNestingValid; ++c) {
        if (GetAt(c).nNestingLevel < 0)
            bNestingValid = 0;
    }
    // An error ends the contour loop early, yet contours marked before it have been removed by now
    // and the bounds recomputed.
    if (nError != 0)
        return nError;
    if (wasSimple == 0) {
        CheckSimple(trace);
    } else if (wasSimple == 1) {
        nSimple = -1;
        nError = MakeSimple(trace);
    }
    return nError;
}

// A piece of a contour between two junctions of the polygon clipper, or a whole contour
// without junctions (a loop). Its points are the start position, the contour vertices
// passed on the way and the end position.
#pragma once

#include <cstdint>

#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/geometry/ZTRealPointArr.h"

class ZTPolyJunction;

// Classification of a thread against the other pass.
enum : int32_t {
    TS_UNCLASSIFIED = 0,
    TS_INSIDE = 1,
    TS_OUTSIDE = 2,
    TS_PARALLEL = 3,
    TS_ANTIPARALLEL = 4,
};

class ZTPolyThread : public ZTRealPointArr {
public:
    int32_t bSubject = 0;
    // A whole contour with no junction on it.
    int32_t bClosed = 0;
    // Index of the contour in the prepared polygon of its pass.
    int32_t iContour = 0;
    int32_t nVertices = 0;
    int32_t iStartEdge = 0;
    int32_t iEndEdge = 0;
    double fStartParam = 0.0;
    double fEndParam = 0.0;
    int32_t nStatus = TS_UNCLASSIFIED;
    ZTPolyThread *pNext = nullptr;
    ZTPolyThread *pPrev = nullptr;
    ZTPolyJunction *pStartJunction = nullptr;
    ZTPolyJunction *pEndJunction = nullptr;
    // For a loop lying on a loop of the other pass: that loop's contour; else -1.
    int32_t iTwinContour = -1;
    // Merged into another thread; takes no further part.
    int32_t bDead = 0;
    // Consumed by the result tracing of the current mode.
    int32_t bUsed = 0;

    // Copies the points; a thread whose point count differs from `points` afterwards ran
    // out of memory.
    ZTPolyThread(const ZTRealPointArr &points, int32_t subject, int32_t closed, int32_t contour, int32_t vertices,
                 int32_t startEdge, int32_t endEdge, double startParam, double endParam);
    ~ZTPolyThread() override;

    ZTPolyThread(const ZTPolyThread &) = delete;
    ZTPolyThread &operator=(const ZTPolyThread &) = delete;

    // Start and end as contour parameters, the end unwrapped so that e >= s.
    void GetParamRange(double &s, double &e) const;
    // The first point after the start that does not coincide with it, walking on into the
    // following threads; *thread and *index tell where it was found.
    void GetFirstDistinctPoint(ZTRealPoint &point, ZTPolyThread **thread = nullptr, int32_t *index = nullptr) const;
    // The last point before the end that does not coincide with it, walking back into the
    // preceding threads.
    void GetLastDistinctPoint(ZTRealPoint &point, ZTPolyThread **thread = nullptr, int32_t *index = nullptr) const;
    // Splits at the position (edge, t) with point p. A loop is opened there and is itself
    // the result; otherwise the new thread from p to the old end is linked in after this one.
    int32_t SplitAt(const ZTRealPoint &p, int32_t edge, double t, ZTPolyThread **created);
    // Merges the successor into this thread, dissolving the junction between them.
    int32_t JoinNext();
};

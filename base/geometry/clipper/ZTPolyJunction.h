// A point where the two passes of the polygon clipper meet, with the threads of each pass
// that end and start there.
#pragma once

#include <cstdint>

#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTRealPoint.h"

class ZTPolyThread;

class ZTPolyJunction {
public:
    ZTRealPoint aCrossPt;
    ZTPolyThread *pInSubject = nullptr;
    ZTPolyThread *pOutSubject = nullptr;
    // The second pass: the clipper, or the second visit of the point in self mode.
    ZTPolyThread *pInClipper = nullptr;
    ZTPolyThread *pOutClipper = nullptr;
    // Dissolved; stays in the array so that indexes remain valid.
    int32_t bRemoved = 0;

    ZTPolyJunction(const ZTRealPoint &point, ZTPolyThread *inSubject, ZTPolyThread *outSubject, ZTPolyThread *inClipper,
                   ZTPolyThread *outClipper)
        : aCrossPt(point), pInSubject(inSubject), pOutSubject(outSubject), pInClipper(inClipper),
          pOutClipper(outClipper) {}
};

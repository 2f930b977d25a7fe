// The records of the component-area calculation: the page range and mode the caller passes, the
// area of one element as it is summed up, and the old-to-new area keys of a save.
#pragma once

#include "base/core/container/ZTDynArr2.h"
#include "base/core/object/ZTObject.h"

#include <cstdint>

// Filled in by the zereder module before it saves or recalculates; a new record is all zero.
class AreaPageRange {
public:
    int32_t firstPage = 0;
    int32_t lastPage = 0;
    // 0: areas flagged as excluded do not count for the reference areas; 1: every area counts;
    // 2: every page has the fixed reference area referenceFactor1 × referenceFactor2.
    int32_t mode = 0;
    // Relative areas against the area of the element's own page instead of the mean page.
    int32_t pageBased = 0;
    // The element's page comes from the element cache rather than from its areas.
    int32_t pagesFromComponents = 0;
    double referenceFactor1 = 0.0;
    double referenceFactor2 = 0.0;
};

// The sums of one element, hashed by the element key.
class ElementArea : public ZTHashObj {
public:
    ElementArea(int32_t element, int32_t excluded) : elementKey(element), excludedFlag(excluded) {}

    int32_t Hash() const override { return elementKey; }

    int32_t elementKey;
    // Taken from the first area counted for the element.
    int32_t excludedFlag;
    double absoluteArea = 0.0;
    double relativeArea = 0.0;
    int32_t firstPage = -1;
    int32_t lastPage = -1;
};

// One area written by a save: its component and pages, and the key it was stored under.
struct KomToSrfInfo {
    int32_t componentKey = 0;
    int32_t firstPage = 0;
    int32_t lastPage = 0;
    int32_t newAreaKey = 0;
};

class KomToSrfInfoArr : public ZTDynArr2Of<KomToSrfInfo> {};

#pragma once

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

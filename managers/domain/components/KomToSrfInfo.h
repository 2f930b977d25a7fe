#pragma once

#include <cstdint>

// One area written by a save: its component and pages, and the key it was stored under.
struct KomToSrfInfo {
    int32_t componentKey = 0;
    int32_t firstPage = 0;
    int32_t lastPage = 0;
    int32_t newAreaKey = 0;
};

#pragma once

#include <cstdint>

// The mark symbol of open correction marks of a job and how many there are.
struct JobDocCorrCounter {
    int32_t job = 0;
    int32_t symbol = 0; // the mark kind korsyms, the index of the job list's counter
    int32_t count = 0;

    void Init(int32_t jobKey, int16_t markKind, int32_t markCount) {
        job = jobKey;
        symbol = markKind;
        count = markCount;
    }
};

// The mark-symbol records of the correction-mark counts: per job, or per document, the symbol
// of open marks and how many there are.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "datamodel/dokData.h"

#include <cstdint>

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

struct DocCorrCounter {
    dokKeyObj document;
    int32_t symbol = 0;
    int32_t count = 0;
};

class JobDocCorrCounterArr : public ZTDynArr2Of<JobDocCorrCounter> {};
class DocCorrCounterArr : public ZTDynArr2Of<DocCorrCounter> {};

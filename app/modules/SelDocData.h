// One chosen document of the document choosers: the document-variant file, the project variant
// and the pagination it is chosen in. Equal when all three keys are.
#pragma once

#include "app/contracts/DocParam.h"

#include <cstdint>

class SelDocData {
public:
    int32_t dvfkeyi = 0;
    int32_t kavkeyi = 0;
    int32_t pavkeyi = 0;

    // The document's keys in a job record: its file, its project variant (the content's too) and
    // its pagination.
    void FillKeys(DocParam &param) const {
        param._nDvfKey = dvfkeyi;
        param._nKavKey = kavkeyi;
        param._nContentKavKey = kavkeyi;
        param._nPavKey = pavkeyi;
    }

    bool operator==(const SelDocData &other) const {
        return dvfkeyi == other.dvfkeyi && kavkeyi == other.kavkeyi && pavkeyi == other.pavkeyi;
    }
};

// One chosen document of the document choosers: the document-variant file, the project variant
// and the pagination it is chosen in. Equal when all three keys are.
#pragma once

#include <cstdint>

class SelDocData {
public:
    int32_t dvfkeyi = 0;
    int32_t kavkeyi = 0;
    int32_t pavkeyi = 0;

    bool operator==(const SelDocData &other) const {
        return dvfkeyi == other.dvfkeyi && kavkeyi == other.kavkeyi && pavkeyi == other.pavkeyi;
    }
};

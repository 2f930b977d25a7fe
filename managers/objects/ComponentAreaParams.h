// The parameter record of saving component areas: the page range and the mode the zereder
// module fills in before the call.
#pragma once

#include <cstdint>

struct ComponentAreaParams {
    ComponentAreaParams() = default;

    // The save works only on a range that does not run backwards and a mode of 0, 1 or 2.
    bool IsValid() const { return lastPage >= firstPage && mode >= 0 && mode <= 2; }

    int32_t firstPage = 0;
    int32_t lastPage = 0;
    int32_t mode = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
    double real1 = 0.0;
    double real2 = 0.0;
};

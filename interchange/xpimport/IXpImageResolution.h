// Answers the resolution (dots per inch) of the image placed in an image box, by its image key.
#pragma once

#include <cstdint>

class IXpImageResolution {
public:
    virtual ~IXpImageResolution() = default;
    virtual int32_t GetResolution(int32_t imageKey, bool preview) = 0;
};

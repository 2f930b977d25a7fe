// A box whose image was replaced by a scaled copy for output: the image's offset and scale
// before, to be put back afterwards.
#pragma once

#include "ix/objects/IxUIDRef.h"

class RestoreScaleData {
public:
    IxUIDRef box;
    double offsetX = 0, offsetY = 0;
    double scaleX = 1, scaleY = 1;
};

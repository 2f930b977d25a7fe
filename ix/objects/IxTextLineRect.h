// One composed line of a text range: the frame that holds the line and the line's part of the
// range, in that frame's inner coordinates.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxUIDRef.h"

struct IxTextLineRect {
    IxUIDRef frame;
    ZTRealRect rect;
};

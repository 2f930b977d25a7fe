// One line of a component mark's text, as the component-area calculation cuts it: the line's
// rectangle in the coordinates of its frame's page, the frame's outline there (normalised; lines
// of one frame share it) and the frame's page within the spread.
#pragma once

#include "base/core/misc/ZTRealRect.h"

#include <cstdint>

class ZTRealPolygon;

struct ZerederTextLine {
    ZTRealRect rect;
    const ZTRealPolygon *frameOutline = nullptr;
    int32_t pageInSpread = 0;
};

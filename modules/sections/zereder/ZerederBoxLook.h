// What decides whether a page item covers anything, as the host reports it: its layer (name and
// whether that layer exists and is shown), its content, its fill and its stroke.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

struct ZerederBoxLook {
    ZTWString layerName;
    int32_t layerShown = 1;
    int32_t textFrame = 0;
    int32_t characters = 0;
    int32_t graphicFrame = 0;
    int32_t hasGraphic = 0;
    ZTWString fillColor;
    // Set when the fill is the swatch None.
    int16_t fillNone = 0;
    double fillTint = 0.0;
    double strokeWeight = 0.0;
};

// The geometry every box implementation shares, whatever its model: where FitContent puts an
// image in a frame, and how the flip tests read an item's angle.
#pragma once

#include "base/core/misc/ZTRealRect.h"

#include <cstdint>

class IxBoxFit {
public:
    // The content's scale and the position of its top-left corner.
    struct Placement {
        double scaleX = 1.0;
        double scaleY = 1.0;
        double x = 0.0;
        double y = 0.0;
    };

    // Into [0, 360); a value that is not finite gives 0.
    static double NormalizeAngle(double angle);
    // Not 0, a negative vertical scale and 180 <= angle < 270 (normalised).
    static int16_t IsFlippedVertical(double angle, double verticalScale);
    // Not 0, a negative vertical scale and 0 < angle < 90 (normalised).
    static int16_t IsFlippedHorizontal(double angle, double verticalScale);
    // The image's own size when both are positive, else the given one, else 100 x 100.
    static void PickImageSize(double ownWidth, double ownHeight, double givenWidth, double givenHeight, double &width,
                              double &height);
    // The placement of an image of that size (both positive) in the frame's inner area for the
    // mode (IxFitMode); false for a mode it does not know, leaving the placement alone.
    static bool Place(uint32_t mode, const ZTRealRect &frame, double width, double height, Placement &placement);
};

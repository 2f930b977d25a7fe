// Where page items land when they are rotated. Page units, y growing downwards; angles in
// degrees, positive clockwise, measured from the upward direction.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"

class IxGeometryUtils {
public:
    // The point turned by the angle about the old centre, then carried along with the centre to
    // the new one.
    static ZTRealPoint RotatePoint(const ZTRealPoint &point, double angle, const ZTRealPoint &newCentre,
                                   const ZTRealPoint &oldCentre);
    // The box of the same size, centred on its centre rotated as RotatePoint does. A box without
    // width or height stays where it is.
    static ZTRealRect RotateBoxCentre(const ZTRealRect &box, double angle, const ZTRealPoint &newCentre,
                                      const ZTRealPoint &oldCentre);
    // The bounds of a width x height rectangle rotated about its top-left corner; the bounds'
    // width and height go to the outputs.
    static ZTRealRect GetRotatedBounds(const ZTRealPoint &topLeft, double angle, double width, double height,
                                       double &outWidth, double &outHeight);
};

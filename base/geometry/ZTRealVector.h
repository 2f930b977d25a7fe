// A displacement in page units with its squared length and a lazily computed angle.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTRealPoint.h"

class ZTRealVector {
public:
    double x = 0.0;
    double y = 0.0;
    double fSquaredLength = 0.0;
    // Valid only when bAngleValid is 1.
    double fAngle = 0.0;
    int32_t bAngleValid = 0;

    ZTRealVector(double vx, double vy) : x(vx), y(vy), fSquaredLength(vx * vx + vy * vy) {}
    // The vector from a to b.
    ZTRealVector(const ZTRealPoint &a, const ZTRealPoint &b) : ZTRealVector(b.x - a.x, b.y - a.y) {}

    double GetLength() const;
    // Angle in (-pi, pi], growing counter-clockwise as seen on the page (y grows downward),
    // so a vector pointing up the page has pi/2.
    void ComputeAngle();
    // Scales to unit length; a zero or unit vector is left alone.
    void Normalize();
};

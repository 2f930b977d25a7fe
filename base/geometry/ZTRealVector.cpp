/*
 * Computes a vector's length and angle and scales it to unit length, working from the stored
 * squared length, which must match x and y.
 */
#include "base/geometry/ZTRealVector.h"

#include <cmath>

double ZTRealVector::GetLength() const {
    return std::sqrt(fSquaredLength);
}

void ZTRealVector::ComputeAngle() {
    // Negating y makes upward angles positive on a y-down page: (1,-1) gives a quarter of pi. The
    // zero vector gets 0.
    if (y != 0.0 && x != 0.0)
        fAngle = std::atan2(-y, x);
    else if (y != 0.0)
        fAngle = y < 0.0 ? 1.5707963267948966 : -1.5707963267948966;
    else
        fAngle = x >= 0.0 ? 0.0 : 3.141592653589793;
    bAngleValid = 1;
}

void ZTRealVector::Normalize() {
    // A zero vector stays as it is, which avoids dividing by zero.
    if (fSquaredLength == 0.0 || fSquaredLength == 1.0)
        return;
    const double k = 1.0 / std::sqrt(fSquaredLength);
    if (k == 1.0)
        return;
    x *= k;
    y *= k;
    fSquaredLength *= k * k;
}

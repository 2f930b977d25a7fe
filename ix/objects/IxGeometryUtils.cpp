#include "ix/objects/IxGeometryUtils.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

double Degrees(double radians) {
    return radians * 180.0 / kPi;
}

} // namespace

ZTRealPoint IxGeometryUtils::RotatePoint(const ZTRealPoint &point, double angle, const ZTRealPoint &newCentre,
                                         const ZTRealPoint &oldCentre) {
    if (angle == 0)
        return point;
    const double dx = point.x - oldCentre.x;
    const double dy = oldCentre.y - point.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    double d = 0;
    if (r != 0) {
        // Rounding can push the ratio a hair past 1; acos of that is NaN.
        d = Degrees(std::acos(std::fmax(-1.0, std::fmin(1.0, dy / r))));
        if (dx < 0)
            d = 360 - d;
    }
    double e = angle + d;
    if (std::isfinite(e)) {
        e = std::fmod(e, 360.0);
        if (e < 0)
            e += 360;
    }
    return ZTRealPoint(newCentre.x + r * std::sin(Radians(e)), newCentre.y - r * std::cos(Radians(e)));
}

ZTRealRect IxGeometryUtils::RotateBoxCentre(const ZTRealRect &box, double angle, const ZTRealPoint &newCentre,
                                            const ZTRealPoint &oldCentre) {
    const double h = box.bottom - box.top;
    const double w = box.right - box.left;
    if (h == 0 || w == 0 || angle == 0)
        return box;
    const ZTRealPoint c = RotatePoint(ZTRealPoint(box.left + w / 2, box.top + h / 2), angle, newCentre, oldCentre);
    return ZTRealRect(c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2);
}

ZTRealRect IxGeometryUtils::GetRotatedBounds(const ZTRealPoint &topLeft, double angle, double width, double height,
                                             double &outWidth, double &outHeight) {
    outWidth = width;
    outHeight = height;
    ZTRealRect box(topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height);
    const double c = std::sqrt(width * width + height * height);
    if (angle == 0 || c == 0)
        return box;
    const double beta = Degrees(std::atan(height / width));
    double h, w, left, top;
    if (angle > 0) {
        h = c * std::fabs(std::sin(Radians(angle + beta)));
        w = c * std::fabs(std::sin(Radians(angle + 90 - beta)));
        left = topLeft.x;
        top = topLeft.y - std::fabs(std::sin(Radians(angle))) * width;
    } else {
        h = c * std::fabs(std::sin(Radians(angle - beta)));
        w = c * std::fabs(std::sin(Radians(90 - angle - beta)));
        left = topLeft.x - std::fabs(std::sin(Radians(-angle))) * height;
        top = topLeft.y;
    }
    outWidth = w;
    outHeight = h;
    return ZTRealRect(left, top, left + w, top + h);
}

/*
 * Converts CMYK and Lab values to RGB by formula, with no colour profile.
 */
#include "platform/hostsim/model/graphics/ScreenColor.h"

#include <algorithm>
#include <cmath>

namespace hostsim {

std::array<double, 3> ScreenColor::FromCMYK(double c, double m, double y, double k) {
    return {(1 - c) * (1 - k), (1 - m) * (1 - k), (1 - y) * (1 - k)};
}

std::array<double, 3> ScreenColor::FromLab(double l, double a, double b) {
    // Undoes the Lab curve: a cube above 6/29, a straight line below. L 100 with a and b 0 gives 1
    // for all three, the white point itself.
    auto f = [](double t) { return t > 6.0 / 29 ? t * t * t : 3 * (6.0 / 29) * (6.0 / 29) * (t - 4.0 / 29); };
    const double fy = (l + 16) / 116;
    const double x = 0.95047 * f(fy + a / 500), y = f(fy), z = 1.08883 * f(fy - b / 200);
    auto gamma = [](double v) {
        // Lab reaches colours outside sRGB; a negative value would make the power NaN.
        v = std::clamp(v, 0.0, 1.0);
        return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    };
    return {gamma(3.2406 * x - 1.5372 * y - 0.4986 * z), gamma(-0.9689 * x + 1.8758 * y + 0.0415 * z),
            gamma(0.0557 * x - 0.2040 * y + 1.0570 * z)};
}

} // namespace hostsim

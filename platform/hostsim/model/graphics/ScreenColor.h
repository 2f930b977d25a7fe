// Process and Lab colours as the screen's RGB (0 to 1), for the ports that paint on cairo.
#pragma once

#include <array>

namespace hostsim {

class ScreenColor {
public:
    // Paper less each ink.
    static std::array<double, 3> FromCMYK(double c, double m, double y, double k);
    // L* 0 to 100, a* and b* about -128 to 127, to sRGB under the D65 white point.
    static std::array<double, 3> FromLab(double l, double a, double b);
};

} // namespace hostsim

// A colour as the custom controls draw with it: red, green and blue, each from 0 to 1.
#pragma once

struct InRGBColor {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

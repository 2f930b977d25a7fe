// Lengths in millimetres, inches and points, and the short unit names used in texts.
#pragma once

#include <cstdint>

class ZTWString;

enum : int32_t {
    ZTUnitMillimetre = 0,
    ZTUnitInch = 1,
    ZTUnitPoint = 2,
};

// Converts `value` between two of the units above. 0 on success; 1 or -1 when a step left
// the 32-bit range upwards or downwards, and the value is then 0.
int32_t ConvertLength(int32_t fromUnit, int32_t toUnit, double &value);
// "mm", "inch" or "pt" and 0; an empty name and -1 below the first unit, 1 above the last.
int32_t GetUnitName(int32_t unit, ZTWString &name);

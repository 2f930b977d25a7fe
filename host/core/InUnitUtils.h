// The host's measurement units: the units to offer, the ruler units, conversions between points
// and a unit, and the units' names and abbreviations for display.
#pragma once

#include <cstdint>

class ZTKeyArr;
class ZTWString;

class InUnitUtils {
public:
    // The class ids of the units to offer, in the host's order: no user-made ("Cust...") unit and
    // none whose list flag is clear. 0 with an empty list without a unit list; 0x70019 (list
    // emptied) when a listed unit is missing.
    [[nodiscard]] static int32_t GetUnitClasses(ZTKeyArr &out);
    // The unit class of the horizontal (0) or vertical (1) ruler of the front document, or of
    // the application without one; any other axis reads the horizontal one. 0 when a step fails.
    static int32_t GetRulerUnit(int32_t axis);
    // Conversions through the unit of that class; 0 when the unit is unknown.
    static double PointsToUnits(double points, int32_t unit);
    static double UnitsToPoints(double value, int32_t unit);
    // The unit's own name in the host; 0x70019 without the unit list or the unit.
    [[nodiscard]] static int32_t GetHostUnitName(int32_t unit, ZTWString &out);
    // The built-in units' names in the user's language, the host's name for any other unit.
    [[nodiscard]] static int32_t GetUnitName(int32_t unit, ZTWString &out);
    // "pt", "mm" ... by the first four letters of the host's name; empty and 0 for a name not in
    // the table.
    [[nodiscard]] static int32_t GetUnitAbbreviation(int32_t unit, ZTWString &out);
};

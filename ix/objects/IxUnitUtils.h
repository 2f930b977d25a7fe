// The host's measurement units as the modules ask for them (units by their host class id,
// lengths in points), passed on unchanged to the host through IxUnitUtilsHostSlot.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxUnitUtilsHost.h"

class IxUIDRef;
class IxUIDRefList;
class ZTKeyArr;
class ZTRealRectArr;
class ZTWString;

extern ZTHookSlot<IxUnitUtilsHost> IxUnitUtilsHostSlot;

class IxUnitUtils {
public:
    // The units to offer, in the host's order; 0x70019 without the host.
    [[nodiscard]] static int32_t GetUnitClasses(ZTKeyArr &out);
    // The unit of the horizontal (0) or vertical (1) ruler; 0 without the host.
    static int32_t GetRulerUnit(int32_t direction);
    // Conversions; 0 without the host.
    static double PointsToUnits(double points, int32_t unit);
    static double UnitsToPoints(double value, int32_t unit);
    // The unit's abbreviation and its display name; 0x70019 without the host.
    [[nodiscard]] static int32_t GetUnitAbbreviation(int32_t unit, ZTWString &out);
    [[nodiscard]] static int32_t GetUnitName(int32_t unit, ZTWString &out);
    // The pasteboard rectangles of the text range [first, last] per column, with the page items
    // that show them; both emptied and 0x70019 without the host.
    [[nodiscard]] static int32_t GetRangeFrameRects(const IxUIDRef &story, int32_t first, int32_t last,
                                                    ZTRealRectArr &rects, IxUIDRefList &items);
};

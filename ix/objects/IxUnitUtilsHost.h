// What the framework's unit calls ask of the host. The host library fills the slot; without it
// there are no units.
#pragma once

#include <cstdint>

class IxUIDRef;
class IxUIDRefList;
class ZTKeyArr;
class ZTRealRectArr;
class ZTWString;

struct IxUnitUtilsHost {
    int32_t (*getUnitClasses)(ZTKeyArr &out) = nullptr;
    int32_t (*getRulerUnit)(int32_t axis) = nullptr;
    double (*pointsToUnits)(double points, int32_t unit) = nullptr;
    double (*unitsToPoints)(double value, int32_t unit) = nullptr;
    int32_t (*getUnitAbbreviation)(int32_t unit, ZTWString &out) = nullptr;
    int32_t (*getUnitName)(int32_t unit, ZTWString &out) = nullptr;
    int32_t (*getRangeFrameRects)(const IxUIDRef &story, int32_t first, int32_t last, ZTRealRectArr &rects,
                                  IxUIDRefList &items) = nullptr;
};

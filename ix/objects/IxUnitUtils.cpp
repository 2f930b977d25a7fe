/*
 * Forwards unit questions to function pointers that the host puts into IxUnitUtilsHostSlot. A call
 * fetches the table from the slot and tests just the pointer it needs, so a partly filled table
 * works for the entries it has. Without the pointer the caller gets a fixed answer: an error code
 * where a result code is returned, otherwise zero.
 */
#include "ix/objects/IxUnitUtils.h"

#include "base/geometry/ZTRealRectArr.h"
#include "ix/objects/IxUIDRefList.h"

// constinit forces constant initialisation, so the slot is ready before dynamic initialisers run,
// whatever their order.
constinit ZTHookSlot<IxUnitUtilsHost> IxUnitUtilsHostSlot("IxUnitUtilsHostSlot");

namespace ix_unit_utils {

// Without the host there is no unit list.
constexpr int32_t kNoHost = 0x70019;

} // namespace ix_unit_utils

int32_t IxUnitUtils::GetUnitClasses(ZTKeyArr &out) {
    const IxUnitUtilsHost &host = IxUnitUtilsHostSlot.Get();
    return host.getUnitClasses ? host.getUnitClasses(out) : ix_unit_utils::kNoHost;
}

int32_t IxUnitUtils::GetRulerUnit(int32_t direction) {
    const IxUnitUtilsHost &host = IxUnitUtilsHostSlot.Get();
    return host.getRulerUnit ? host.getRulerUnit(direction) : 0;
}

double IxUnitUtils::PointsToUnits(double points, int32_t unit) {
    const IxUnitUtilsHost &host = IxUnitUtilsHostSlot.Get();
    // The 0.0 given without a host looks the same as a converted zero length; callers cannot tell
    // them apart.
    return host.pointsToUnits ? host.pointsToUnits(points, unit) : 0.0;
}

double IxUnitUtils::UnitsToPoints(double value, int32_t unit) {
    const IxUnitUtilsHost &host = IxUnitUtilsHostSlot.Get();
    return host.unitsToPoints ? host.unitsToPoints(value, unit) : 0.0;
}

int32_t IxUnitUtils::GetUnitAbbreviation(int32_t unit, ZTWString &out) {
    const IxUnitUtilsHost &host = IxUnitUtilsHostSlot.Get();
    return host.getUnitAbbreviation ? host.getUnitAbbreviation(unit, out) : ix_unit_utils::kNoHost;
}

int32_t IxUnitUtils::GetUnitName(int32_t unit, ZTWString &out) {
    const IxUnitUtilsHost &host = IxUnitUtilsHostSlot.Get();
    return host.getUnitName ? host.getUnitName(unit, out) : ix_unit_utils::kNoHost;
}

int32_t IxUnitUtils::GetRangeFrameRects(const IxUIDRef &story, int32_t first, int32_t last, ZTRealRectArr &rects,
                                        IxUIDRefList &items) {
    const IxUnitUtilsHost &host = IxUnitUtilsHostSlot.Get();
    if (host.getRangeFrameRects)
        return host.getRangeFrameRects(story, first, last, rects, items);
    // Emptied so that a caller who reuses its arrays does not take an earlier range's rectangles
    // and items for this one's.
    rects.SetSize(0);
    items.SetSize(0);
    return ix_unit_utils::kNoHost;
}

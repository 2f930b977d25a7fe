#include "host/core/InUnitUtilsRoutines.h"

#include "host/core/InTextUtils.h"
#include "host/core/InUnitUtils.h"

IxUnitUtilsHost InUnitUtilsRoutines() {
    IxUnitUtilsHost host;
    host.getUnitClasses = &InUnitUtils::GetUnitClasses;
    host.getRulerUnit = &InUnitUtils::GetRulerUnit;
    host.pointsToUnits = &InUnitUtils::PointsToUnits;
    host.unitsToPoints = &InUnitUtils::UnitsToPoints;
    host.getUnitAbbreviation = &InUnitUtils::GetUnitAbbreviation;
    host.getUnitName = &InUnitUtils::GetUnitName;
    host.getRangeFrameRects = &InTextUtils::GetRangeFrameRects;
    return host;
}

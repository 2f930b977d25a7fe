// Owning list of the points of a path, in path order.
#pragma once

#include "interchange/xp/boxes/XpPathPoint.h"
#include "interchange/xp/records/XpRecordArr.h"

class XpPathPointArr : public XpRecordArr<XpPathPoint> {};

// Owning list of the paths of a geometry, in order.
#pragma once

#include "interchange/xp/boxes/XpPath.h"
#include "interchange/xp/records/XpRecordArr.h"

class XpPathArr : public XpRecordArr<XpPath> {};

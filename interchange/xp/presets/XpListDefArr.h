// The owned list definitions of an XPress-style document's presets, in order.
#pragma once

#include "interchange/xp/presets/XpListDef.h"
#include "interchange/xp/records/XpRecordArr.h"

class XpListDefArr : public XpRecordArr<XpListDef> {};

// The owned L&F sets of an XPress-style document's presets, in order.
#pragma once

#include "interchange/xp/presets/XpLandF.h"
#include "interchange/xp/records/XpRecordArr.h"

class XpLandFArr : public XpRecordArr<XpLandF> {};

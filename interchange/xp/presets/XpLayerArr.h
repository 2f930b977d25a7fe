// The owned XpLayer records of an XPress-style document's presets, in order.
#pragma once

#include "interchange/xp/presets/XpLayer.h"
#include "interchange/xp/records/XpRecordArr.h"

class XpLayerArr : public XpRecordArr<XpLayer> {};

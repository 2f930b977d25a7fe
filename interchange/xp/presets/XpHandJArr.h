// The owned XpHandJ records of an XPress-style document's presets, in order.
#pragma once

#include "interchange/xp/presets/XpHandJ.h"
#include "interchange/xp/records/XpRecordArr.h"

class XpHandJArr : public XpRecordArr<XpHandJ> {};

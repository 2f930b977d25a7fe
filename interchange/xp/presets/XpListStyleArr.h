// The owned levels of a list definition, in order.
#pragma once

#include "interchange/xp/presets/XpListStyle.h"
#include "interchange/xp/records/XpRecordArr.h"

class XpListStyleArr : public XpRecordArr<XpListStyle> {};

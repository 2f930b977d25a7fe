// The paragraph or character style definitions of a story, owned.
#pragma once

#include "interchange/xp/records/XpRecordArr.h"
#include "interchange/xp/styles/XpTextStyle.h"

class XpTextStyleArr : public XpRecordArr<XpTextStyle> {};

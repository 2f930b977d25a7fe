// The colour definitions of a layout object, owned.
#pragma once

#include "interchange/xp/records/XpColorData.h"
#include "interchange/xp/records/XpRecordArr.h"

class XpColorDataArr : public XpRecordArr<XpColorData> {};

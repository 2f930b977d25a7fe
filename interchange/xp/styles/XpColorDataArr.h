// The colour definitions of a layout object, owned.
#pragma once

#include "interchange/xp/styles/XpColorData.h"
#include "interchange/xp/records/XpRecordArr.h"

class XpColorDataArr : public XpRecordArr<XpColorData> {};

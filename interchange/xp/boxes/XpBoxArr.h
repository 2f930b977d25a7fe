// Owning list of the member boxes of a group, in order.
#pragma once

#include "interchange/xp/records/XpRecordArr.h"

class XpBox;

class XpBoxArr : public XpRecordArr<XpBox> {};

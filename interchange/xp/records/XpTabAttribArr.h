// The tab stops of a paragraph in the order they were added (the model does not sort them).
#pragma once

#include "interchange/xp/records/XpRecordArr.h"
#include "interchange/xp/records/XpTabAttrib.h"

class XpTabAttribArr : public XpRecordArr<XpTabAttrib> {};

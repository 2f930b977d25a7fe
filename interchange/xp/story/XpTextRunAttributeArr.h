// Owning list of the style, attribute or hidden-text runs of a story thread, in text order.
#pragma once

#include "interchange/xp/attributes/XpTextRunAttribute.h"
#include "interchange/xp/records/XpRecordArr.h"

class XpTextRunAttributeArr : public XpRecordArr<XpTextRunAttribute> {};

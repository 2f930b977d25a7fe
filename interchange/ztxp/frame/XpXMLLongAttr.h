// The value element of a signed 32-bit number in "val".
#pragma once

#include "interchange/ztxp/frame/XpXMLValueRead.h"
#include "interchange/ztxp/frame/_XpXMLValueAttr.h"

#include <cstdint>

class XpXMLLongAttr : public _XpXMLValueAttr<int32_t, XpXMLReadLong> {
public:
    using _XpXMLValueAttr::_XpXMLValueAttr;
};

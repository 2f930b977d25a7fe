// The value element of a signed 16-bit number in "val".
#pragma once

#include "interchange/ztxp/frame/XpXMLValueRead.h"
#include "interchange/ztxp/frame/_XpXMLValueAttr.h"

#include <cstdint>

class XpXMLShortAttr : public _XpXMLValueAttr<int16_t, XpXMLReadShort> {
public:
    using _XpXMLValueAttr::_XpXMLValueAttr;
};

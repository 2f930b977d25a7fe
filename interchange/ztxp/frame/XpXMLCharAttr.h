// The value element of a signed 8-bit number in "val".
#pragma once

#include "interchange/ztxp/frame/XpXMLValueRead.h"
#include "interchange/ztxp/frame/_XpXMLValueAttr.h"

#include <cstdint>

class XpXMLCharAttr : public _XpXMLValueAttr<int8_t, XpXMLReadSmall> {
public:
    using _XpXMLValueAttr::_XpXMLValueAttr;
};

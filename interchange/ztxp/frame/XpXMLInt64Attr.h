// The value element of a signed 64-bit number in "val".
#pragma once

#include "interchange/ztxp/frame/XpXMLValueRead.h"
#include "interchange/ztxp/frame/_XpXMLValueAttr.h"

#include <cstdint>

class XpXMLInt64Attr : public _XpXMLValueAttr<int64_t, XpXMLReadInt64> {
public:
    using _XpXMLValueAttr::_XpXMLValueAttr;
};

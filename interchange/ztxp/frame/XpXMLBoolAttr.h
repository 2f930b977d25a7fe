// The value element of a flag (one character, "0" for false) in "val".
#pragma once

#include "interchange/ztxp/frame/XpXMLValueRead.h"
#include "interchange/ztxp/frame/_XpXMLValueAttr.h"

#include <cstdint>

class XpXMLBoolAttr : public _XpXMLValueAttr<bool, XpXMLReadBool> {
public:
    using _XpXMLValueAttr::_XpXMLValueAttr;
};

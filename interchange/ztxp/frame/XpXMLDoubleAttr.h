// The value element of a real number in "val".
#pragma once

#include "interchange/ztxp/frame/XpXMLValueRead.h"
#include "interchange/ztxp/frame/_XpXMLValueAttr.h"

#include <cstdint>

class XpXMLDoubleAttr : public _XpXMLValueAttr<double, XpXMLReadDouble> {
public:
    using _XpXMLValueAttr::_XpXMLValueAttr;
};

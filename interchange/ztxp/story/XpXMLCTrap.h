// The element "ztxp:ctrap": trapping ("val", its low 8 bits) and custom trapping ("custom").
#pragma once

#include "interchange/ztxp/story/_XpXMLStoryAttrElement.h"

#include <cstdint>

class XpXMLCTrap : public _XpXMLStoryAttrElement {
public:
    using _XpXMLStoryAttrElement::_XpXMLStoryAttrElement;
    const ZTXmlAttrDesc *GetAttrTable() override;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
};

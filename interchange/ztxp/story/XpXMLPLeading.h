// The element "ztxp:plead": the leading and whether it is relative.
#pragma once

#include "interchange/ztxp/story/_XpXMLStoryAttrElement.h"

#include <cstdint>

class XpXMLPLeading : public _XpXMLStoryAttrElement {
public:
    using _XpXMLStoryAttrElement::_XpXMLStoryAttrElement;
    const ZTXmlAttrDesc *GetAttrTable() override;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
};

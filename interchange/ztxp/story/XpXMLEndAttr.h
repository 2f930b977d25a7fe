// The element "ztxp:endattr": the End operation of the attribute its "val" names.
#pragma once

#include "interchange/ztxp/story/_XpXMLStoryAttrElement.h"

#include <cstdint>

class XpXMLEndAttr : public _XpXMLStoryAttrElement {
public:
    using _XpXMLStoryAttrElement::_XpXMLStoryAttrElement;
    const ZTXmlAttrDesc *GetAttrTable() override;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
};

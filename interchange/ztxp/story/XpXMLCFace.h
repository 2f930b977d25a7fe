// The element "ztxp:cface": the type style letters of "face" as face bits.
#pragma once

#include "interchange/ztxp/story/_XpXMLStoryAttrElement.h"

#include <cstdint>

class XpXMLCFace : public _XpXMLStoryAttrElement {
public:
    using _XpXMLStoryAttrElement::_XpXMLStoryAttrElement;
    const ZTXmlAttrDesc *GetAttrTable() override;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
};

// The element "ztxp:pstyledef": a paragraph style definition with its paragraph and character
// attributes.
#pragma once

#include "interchange/ztxp/story/_XpXMLStyleDef.h"

#include <cstdint>

class XpXMLPStyleDef : public _XpXMLStyleDef {
public:
    using _XpXMLStyleDef::_XpXMLStyleDef;
    const ZTXmlAttrDesc *GetAttrTable() override;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
};

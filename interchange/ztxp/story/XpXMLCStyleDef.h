// The element "ztxp:cstyledef": a character style definition with its character attributes.
#pragma once

#include "interchange/ztxp/story/_XpXMLStyleDef.h"

#include <cstdint>

class XpXMLCStyleDef : public _XpXMLStyleDef {
public:
    using _XpXMLStyleDef::_XpXMLStyleDef;
    const ZTXmlAttrDesc *GetAttrTable() override;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
};

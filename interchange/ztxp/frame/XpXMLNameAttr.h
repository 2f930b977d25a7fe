// The value element of a text: the required attribute "name".
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class XpXMLNameAttr : public IZTXmlElement {
public:
    XpXMLNameAttr(const ZTWString &name, ZTXmlEleParserHandler *handler) : IZTXmlElement(name, handler, 0) {}
    const ZTXmlAttrDesc *GetAttrTable() override;
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    const ZTWString &GetValue() const { return m_value; }

private:
    ZTWString m_value;
};

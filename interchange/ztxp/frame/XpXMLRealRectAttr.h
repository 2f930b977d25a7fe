// The value element of a rectangle: the required attributes "left", "top", "right" and "bottom",
// each a real number.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class XpXMLRealRectAttr : public IZTXmlElement {
public:
    XpXMLRealRectAttr(const ZTWString &name, ZTXmlEleParserHandler *handler) : IZTXmlElement(name, handler, 0) {}
    const ZTXmlAttrDesc *GetAttrTable() override;
    // The sides in the order left, top, right, bottom; what was read before an error stays.
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    const ZTRealRect &GetValue() const { return m_value; }

private:
    ZTRealRect m_value;
};

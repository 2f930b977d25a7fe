// The value element of a point: the required attributes "x" and "y", each a real number.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class XpXMLRealPointAttr : public IZTXmlElement {
public:
    XpXMLRealPointAttr(const ZTWString &name, ZTXmlEleParserHandler *handler) : IZTXmlElement(name, handler, 0) {}
    const ZTXmlAttrDesc *GetAttrTable() override;
    // "x", then "y"; what was read before an error stays.
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    const ZTRealPoint &GetValue() const { return m_value; }

private:
    ZTRealPoint m_value;
};

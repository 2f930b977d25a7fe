// The element "ztxp:tbstp" inside "ztxp:ptabr": one tab stop, kept until its parent takes it.
#pragma once

#include "base/io/xml/IZTXmlElement.h"
#include "interchange/xp/records/XpTabAttrib.h"

#include <cstdint>

class XpXMLPTabStop : public IZTXmlElement {
public:
    XpXMLPTabStop(const ZTWString &name, ZTXmlEleParserHandler *handler) : IZTXmlElement(name, handler, 0) {}
    const ZTXmlAttrDesc *GetAttrTable() override;
    // The stop takes the values only when all of them read.
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    const XpTabAttrib &GetTab() const { return m_tab; }

private:
    XpTabAttrib m_tab;
};

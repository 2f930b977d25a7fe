// "ztxp:row": BeginRow with its number, its height, type and auto-fit children, EndRow.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpTableDriver;

class XpXMLRow : public IZTXmlElement {
public:
    XpXMLRow(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTableDriver *driver)
        : IZTXmlElement(name, handler, 0), m_driver(driver) {}
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;

private:
    IXpTableDriver *m_driver;
};

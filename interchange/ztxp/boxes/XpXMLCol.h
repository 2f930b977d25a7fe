// "ztxp:col": BeginCol with its number, its width and auto-fit children, EndCol.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpTableDriver;

class XpXMLCol : public IZTXmlElement {
public:
    XpXMLCol(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTableDriver *driver)
        : IZTXmlElement(name, handler, 0), m_driver(driver) {}
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;

private:
    IXpTableDriver *m_driver;
};

// "ztxp:boxlist" of a layout object: BeginBoxList, one box element per "ztxp:box" on the layout
// object's driver, EndBoxList.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpLayObjDriver;

class XpXMLBoxList : public IZTXmlElement {
public:
    XpXMLBoxList(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpLayObjDriver *driver)
        : IZTXmlElement(name, handler, 0), m_driver(driver) {}
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;

private:
    IXpLayObjDriver *m_driver;
};

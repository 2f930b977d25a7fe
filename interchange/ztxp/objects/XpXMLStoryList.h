// "ztxp:storylist" of a table object or a layout object: BeginStoryList, one list story per
// "ztxp:story", EndStoryList, all on the parent's driver.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpLayObjDriver;
class IXpTabObjDriver;

class XpXMLStoryList : public IZTXmlElement {
public:
    XpXMLStoryList(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTabObjDriver *parent)
        : IZTXmlElement(name, handler, 0), m_tabObj(parent) {}
    XpXMLStoryList(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpLayObjDriver *parent)
        : IZTXmlElement(name, handler, 0), m_layObj(parent) {}
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;

private:
    IXpTabObjDriver *m_tabObj = nullptr;
    IXpLayObjDriver *m_layObj = nullptr;
};

// "ztxp:story" in a story list: its story driver comes from the parent object's driver between
// BeginStory and EndStory; its frame-id list and content go to that driver.
#pragma once

#include "interchange/ztxp/story/XpXMLStory.h"

#include <cstdint>

class IXpLayObjDriver;
class IXpTabObjDriver;

class XpXMLImportStory : public XpXMLStory {
public:
    XpXMLImportStory(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTabObjDriver *parent)
        : XpXMLStory(name, handler), m_tabObj(parent) {}
    XpXMLImportStory(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpLayObjDriver *parent)
        : XpXMLStory(name, handler), m_layObj(parent) {}
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;
    int32_t OnText(ZTWString text) override;

private:
    IXpTabObjDriver *m_tabObj = nullptr;
    IXpLayObjDriver *m_layObj = nullptr;
};

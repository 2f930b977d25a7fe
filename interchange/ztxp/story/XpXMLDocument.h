// The root element "ztxp:document": it reads the one top-level element of its target's kind and
// skips any other child, whose children it is then offered again.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpLayObjDriver;
class IXpStoryDriver;
class IXpTabObjDriver;

class XpXMLDocument : public IZTXmlElement {
public:
    XpXMLDocument(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpStoryDriver *story, int32_t documentFlag)
        : IZTXmlElement(name, handler, 0), m_story(story), m_documentFlag(documentFlag) {}
    XpXMLDocument(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpLayObjDriver *layObj, int32_t documentFlag)
        : IZTXmlElement(name, handler, 0), m_layObj(layObj), m_documentFlag(documentFlag) {}
    XpXMLDocument(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTabObjDriver *tabObj, int32_t documentFlag)
        : IZTXmlElement(name, handler, 0), m_tabObj(tabObj), m_documentFlag(documentFlag) {}

    // The root's attributes are not looked at.
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;

private:
    IXpStoryDriver *m_story = nullptr;
    IXpLayObjDriver *m_layObj = nullptr;
    IXpTabObjDriver *m_tabObj = nullptr;
    int32_t m_documentFlag;
};

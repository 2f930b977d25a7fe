// "ztxp:tabobj": a table object, as the top-level element of a document (its driver is given) or
// inline in a story (its driver comes from the story driver and goes back at the end tag).
#pragma once

#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpStoryDriver;
class IXpTabObjDriver;

class XpXMLTabObj : public IZTXmlElement {
public:
    XpXMLTabObj(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpTabObjDriver *driver)
        : IZTXmlElement(name, handler, 0), m_driver(driver) {}
    XpXMLTabObj(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpStoryDriver *story)
        : IZTXmlElement(name, handler, 0), m_story(story) {}
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;

private:
    IXpStoryDriver *m_story = nullptr;
    IXpTabObjDriver *m_driver = nullptr;
};

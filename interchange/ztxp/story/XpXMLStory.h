// The element "ztxp:story": the story's start and end, its text, the special characters written
// as "ACE" instructions and every child, delivered to a story driver in document order.
#pragma once

#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpStoryDriver;

class XpXMLStory : public IZTXmlElement {
public:
    XpXMLStory(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpStoryDriver *driver, int32_t documentFlag)
        : IZTXmlElement(name, handler, 0), m_driver(driver), m_documentFlag(documentFlag) {}
    // For a derived element that finds its driver before its OnStart calls this one.
    XpXMLStory(const ZTWString &name, ZTXmlEleParserHandler *handler) : XpXMLStory(name, handler, nullptr, 0) {}

    // BeginDocument; the attributes are not looked at.
    int32_t OnStart(ZTXmlAttributes &attributes) override;
    int32_t OnEnd() override;
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override;
    // "ACE" with a decimal number: the character of that code.
    int32_t OnProcessingInstruction(ZTWString target, ZTWString data) override;
    // Every line break arrives as one carriage return.
    int32_t OnText(ZTWString text) override;

protected:
    IXpStoryDriver *m_driver;
    int32_t m_documentFlag;
};

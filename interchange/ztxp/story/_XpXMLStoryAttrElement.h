// The body of the story's attribute element classes: an empty element that reads its attributes
// in OnStart and calls one operation of its driver (none: the values are still read and checked).
#pragma once

#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpStoryDriver;

class _XpXMLStoryAttrElement : public IZTXmlElement {
public:
    _XpXMLStoryAttrElement(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpStoryDriver *driver)
        : IZTXmlElement(name, handler, 0), m_driver(driver) {}

protected:
    IXpStoryDriver *m_driver;
};

// The body of the two style definition readers: the definition's names from its start tag, its
// text attributes as children, the definition's end at its end tag.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/xml/IZTXmlElement.h"

#include <cstdint>

class IXpStoryDriver;

class _XpXMLStyleDef : public IZTXmlElement {
public:
    _XpXMLStyleDef(const ZTWString &name, ZTXmlEleParserHandler *handler, IXpStoryDriver *driver)
        : IZTXmlElement(name, handler, 0), m_driver(driver) {}

protected:
    // The children of the owners allowed (1 character, 2 paragraph): a local name beginning with
    // "c" is looked for among the character children, any other among the paragraph children.
    int32_t StartAttrChild(const ZTWString &name, ZTXmlAttributes &attributes, bool paragraphs);
    // The number "key" or "modifiers" as atoi reads it, its low 16 bits; 0 when absent.
    static int16_t ReadNumber(ZTXmlAttributes &attributes, const char *name);

    IXpStoryDriver *m_driver;
    ZTWString m_styleName;
};

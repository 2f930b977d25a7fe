// The base of the ztxp parser handlers: it hands out the slug and mark translators to the element
// objects and gives the local names of the format's elements.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXmlEleParserHandler.h"

#include <cstdint>

class IxStorageXMLAttrReader;

class XpXMLHandler : public ZTXmlEleParserHandler {
public:
    XpXMLHandler() = default;

    using ZTXmlEleParserHandler::StartElement;
    // The current element's child; without one 0x700B8 (the subclasses read their root first).
    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override;

    virtual IxStorageXMLAttrReader *GetMarkAttrReader() = 0;
    virtual IxStorageXMLAttrReader *GetSlugAttrReader() = 0;

    // The top-level elements the document element has read, so that a reader can tell a document
    // that held none of its kind from one that held an empty one.
    void CountTopLevel() { ++m_topLevel; }
    int32_t GetTopLevelCount() const { return m_topLevel; }

    // The name as 8-bit text without its "ztxp:" prefix; empty for a name without the prefix.
    static ZTString GetLocalName(const ZTWString &name);

private:
    int32_t m_topLevel = 0;
};

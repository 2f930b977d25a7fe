// The base of the table-object and layout-object parser handlers: without a current element only
// "ztxp:document" is read; any other top-level element is passed over (so that a document nested
// in it is still found) and the first one's name is kept for the report.
#pragma once

#include "interchange/ztxp/frame/XpXMLHandler.h"

#include <cstdint>

class XpXMLObjectHandler : public XpXMLHandler {
public:
    XpXMLObjectHandler(IxStorageXMLAttrReader *slugReader, IxStorageXMLAttrReader *markReader, int32_t documentFlag)
        : m_slugReader(slugReader), m_markReader(markReader), m_documentFlag(documentFlag) {}

    using XpXMLHandler::Characters;
    using XpXMLHandler::ProcessingInstruction;
    using XpXMLHandler::StartElement;
    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override;
    // Outside "ztxp:document" (in a passed-over element) content is passed over too.
    int32_t Characters(ZTWString text) override;
    int32_t ProcessingInstruction(ZTWString target, ZTWString data) override;
    IxStorageXMLAttrReader *GetMarkAttrReader() override { return m_markReader; }
    IxStorageXMLAttrReader *GetSlugAttrReader() override { return m_slugReader; }
    const ZTWString &GetRootName() const { return m_rootName; }

    // Parses the file at the path or the UTF-16 text: the parse's result; 0x700B1 when the parse
    // reported an error text but no code; 0x700B8 with the root's name when no element of the
    // object's kind was read, so that a foreign document is not taken for an empty object.
    [[nodiscard]] int32_t Parse(const ZTWString &source, bool file);

protected:
    // The document element for "ztxp:document" of the handler's kind.
    virtual IZTXmlElement *NewDocument(const ZTWString &name) = 0;
    int32_t GetDocumentFlag() const { return m_documentFlag; }

private:
    IxStorageXMLAttrReader *m_slugReader;
    IxStorageXMLAttrReader *m_markReader;
    int32_t m_documentFlag;
    ZTWString m_rootName;
};

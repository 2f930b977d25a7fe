// The parser handler of the story reader: it makes the document element for "ztxp:document" and
// hands the translators to the element objects.
#pragma once

#include "interchange/ztxp/frame/XpXMLHandler.h"

#include <cstdint>

class IXpStoryDriver;

class XpXMLStoryHandler : public XpXMLHandler {
public:
    XpXMLStoryHandler(IXpStoryDriver *story, IxStorageXMLAttrReader *slugReader, IxStorageXMLAttrReader *markReader,
                      int32_t documentFlag)
        : m_story(story), m_slugReader(slugReader), m_markReader(markReader), m_documentFlag(documentFlag) {}

    using XpXMLHandler::StartElement;
    // Any root other than "ztxp:document" is 0x700B8.
    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override;
    IxStorageXMLAttrReader *GetMarkAttrReader() override { return m_markReader; }
    IxStorageXMLAttrReader *GetSlugAttrReader() override { return m_slugReader; }

    // The name of the root element met, empty before it.
    const ZTWString &GetRootName() const { return m_rootName; }

private:
    IXpStoryDriver *m_story;
    IxStorageXMLAttrReader *m_slugReader;
    IxStorageXMLAttrReader *m_markReader;
    int32_t m_documentFlag;
    ZTWString m_rootName;
};

/*
 * Starts the story parse at its root: an "aic:document" element gets an InXMLStoryDocument bound
 * to the story reader and the document flag, while a root of another name returns 0 and creates
 * nothing.
 */
#include "interchange/aic/story/InXMLStoryHandler.h"

#include <new>

#include "interchange/aic/story/InXMLStoryDocument.h"

InXMLStoryHandler::InXMLStoryHandler(InXMLStoryReadDriver *reader, IxStorageXMLAttrReader *slugConverter,
                                     IxStorageXMLAttrReader *markConverter, int32_t documentFlag)
    : m_reader(reader), m_slugConverter(slugConverter), m_markConverter(markConverter), m_documentFlag(documentFlag) {}

int32_t InXMLStoryHandler::StartRoot(const ZTString &name, ZTXmlAttributes &attributes) {
    if (name != ZTString("aic:document"))
        return 0;
    return InXMLStartChild(new (std::nothrow) InXMLStoryDocument(this, m_reader, m_documentFlag), attributes);
}

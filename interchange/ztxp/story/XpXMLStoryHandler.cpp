/*
 * Sends a root named "ztxp:document" to a new document element bound to the story driver; any
 * other name, or an element met while another is current, goes to the base handler.
 */
#include "interchange/ztxp/story/XpXMLStoryHandler.h"

#include "base/core/object/ZTErrors.h"
#include "interchange/ztxp/story/XpXMLDocument.h"

#include <new>

int32_t XpXMLStoryHandler::StartElement(ZTWString name, ZTXmlAttributes &attributes) {
    if (GetCurrent() || !(name == ZTWString(u"ztxp:document")))
        return XpXMLHandler::StartElement(name, attributes);
    m_rootName = name;
    auto *document = new (std::nothrow) XpXMLDocument(name, this, m_story, m_documentFlag);
    return document ? document->OnStart(attributes) : ZTErr::ALLOCERR;
}

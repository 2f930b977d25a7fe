/*
 * Makes the document element that reads into the table-object driver, or null without memory.
 */
#include "interchange/ztxp/objects/XpXMLTabObjHandler.h"

#include "interchange/ztxp/story/XpXMLDocument.h"

#include <new>

IZTXmlElement *XpXMLTabObjHandler::NewDocument(const ZTWString &name) {
    return new (std::nothrow) XpXMLDocument(name, this, m_reader, GetDocumentFlag());
}

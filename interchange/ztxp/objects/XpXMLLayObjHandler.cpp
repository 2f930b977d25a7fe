/*
 * Makes the document element of a layout-object parse, bound to the reading driver and the
 * handler's document flag.
 */
#include "interchange/ztxp/objects/XpXMLLayObjHandler.h"

#include "interchange/ztxp/story/XpXMLDocument.h"

#include <new>

IZTXmlElement *XpXMLLayObjHandler::NewDocument(const ZTWString &name) {
    return new (std::nothrow) XpXMLDocument(name, this, m_reader, GetDocumentFlag());
}

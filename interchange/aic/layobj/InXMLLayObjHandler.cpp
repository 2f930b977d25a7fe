/*
 * Supplies the entry points for reading a document whose layout objects go to the read driver.
 * Construction registers the makers for anchored tables and layout objects, so they are in place
 * before any root element starts.
 */
#include "interchange/aic/layobj/InXMLLayObjHandler.h"

#include <new>

#include "interchange/aic/layobj/InXMLLayObj.h"
#include "interchange/aic/layobj/InXMLLayObjReadDriver.h"
#include "interchange/aic/story/InXMLStoryDocument.h"
#include "interchange/aic/table/InXMLTable.h"

InXMLLayObjHandler::InXMLLayObjHandler(InXMLLayObjReadDriver *reader, IxStorageXMLAttrReader *slugConverter,
                                       IxStorageXMLAttrReader *markConverter)
    : m_reader(reader), m_slugConverter(slugConverter), m_markConverter(markConverter) {
    // Tables and layout objects anchored in the stories read like any other.
    SetInlineTableMaker(&InXMLTable::MakeInline);
    SetInlineLayObjMaker(&InXMLLayObj::MakeInline);
}

int32_t InXMLLayObjHandler::StartRoot(const ZTString &name, ZTXmlAttributes &attributes) {
    // Another root creates no element and returns 0, so it is not reported as an error.
    if (name != ZTString("aic:document"))
        return 0;
    return InXMLStartChild(new (std::nothrow) InXMLStoryDocument(this, static_cast<IInLayObjDriver *>(m_reader)),
                           attributes);
}

int32_t InXMLLayObjHandler::StartLayObj(IInLayObjDriver *driver, ZTXmlAttributes &attributes) {
    // This constructor leaves the element without a story, so its End does not release the driver
    // passed in.
    return InXMLStartChild(new (std::nothrow) InXMLLayObj(this, driver), attributes);
}

/*
 * Supplies the element objects for a table parse. The document root gets the reader as its table
 * driver, while a table started later gets whichever driver its caller passes in. Both are made
 * with a non-throwing new and handed to InXMLStartChild.
 */
#include "interchange/aic/table/InXMLTableHandler.h"

#include <new>

#include "interchange/aic/story/InXMLStoryDocument.h"
#include "interchange/aic/table/InXMLTable.h"
#include "interchange/aic/table/InXMLTableReadDriver.h"

InXMLTableHandler::InXMLTableHandler(InXMLTableReadDriver *reader, IxStorageXMLAttrReader *slugConverter,
                                     IxStorageXMLAttrReader *markConverter, int32_t /*documentFlag*/)
    : m_reader(reader), m_slugConverter(slugConverter), m_markConverter(markConverter) {
    // A table inside a cell's story reads like any inline table.
    SetInlineTableMaker(&InXMLTable::MakeInline);
}

int32_t InXMLTableHandler::StartRoot(const ZTString &name, ZTXmlAttributes &attributes) {
    // A root with another name returns 0 without starting an element, so this method does not
    // report it as an error.
    if (name != ZTString("aic:document"))
        return 0;
    return InXMLStartChild(new (std::nothrow) InXMLStoryDocument(this, static_cast<IInTableDriver *>(m_reader)),
                           attributes);
}

int32_t InXMLTableHandler::StartTable(IInTableDriver *driver, ZTXmlAttributes &attributes) {
    return InXMLStartChild(new (std::nothrow) InXMLTable(this, driver), attributes);
}

/*
 * Deletes the owned node together with the item holding it.
 */
#include "base/io/xml/ZTXMLContentItem.h"

#include "base/io/xml/ZTXMLContentNode.h"

ZTXMLContentItem::~ZTXMLContentItem() {
    delete m_node;
}

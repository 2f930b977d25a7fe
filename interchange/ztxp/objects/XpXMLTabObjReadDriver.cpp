/*
 * Runs a parse in which this driver is itself the receiver: the handler's elements call it, and it
 * passes the calls to the target, putting XML readers around the nested table and story drivers. A
 * Get method and its Release work on the same member, so they must be called as a pair.
 */
#include "interchange/ztxp/objects/XpXMLTabObjReadDriver.h"

#include "interchange/ztxp/boxes/XpXMLTableReadDriver.h"
#include "interchange/ztxp/drivers/XpNestedDriver.h"
#include "interchange/ztxp/objects/XpXMLTabObjHandler.h"
#include "interchange/ztxp/story/XpXMLStoryReadDriver.h"

XpXMLTabObjReadDriver::XpXMLTabObjReadDriver(IXpTabObjDriver *target, IxStorageXMLAttrReader *slugReader,
                                             IxStorageXMLAttrReader *markReader)
    : XpTabObjDriverForwarder(target), m_slugReader(slugReader), m_markReader(markReader) {}

XpXMLTabObjReadDriver::~XpXMLTabObjReadDriver() {
    delete m_table;
    delete m_story;
}

int32_t XpXMLTabObjReadDriver::ReadFile(const ZTWString &path) {
    // A new handler for each read starts with no root name, so an error names the root of this
    // document and not that of an earlier one.
    XpXMLTabObjHandler handler(this, m_slugReader, m_markReader, 1);
    return handler.Parse(path, true);
}

int32_t XpXMLTabObjReadDriver::ReadString(const ZTWString &text) {
    XpXMLTabObjHandler handler(this, m_slugReader, m_markReader, 1);
    return handler.Parse(text, false);
}

int32_t XpXMLTabObjReadDriver::GetTableDriver(IXpTableDriver *&driver) {
    return XpWrapNestedDriver(m_table, driver, m_target, &IXpTabObjDriver::GetTableDriver, m_slugReader, m_markReader);
}

int32_t XpXMLTabObjReadDriver::ReleaseTableDriver() {
    return XpReleaseNestedDriver(m_table, m_target, &IXpTabObjDriver::ReleaseTableDriver);
}

int32_t XpXMLTabObjReadDriver::GetStoryDriver(IXpStoryDriver *&driver) {
    return XpWrapNestedDriver(m_story, driver, m_target, &IXpTabObjDriver::GetStoryDriver, m_slugReader, m_markReader);
}

int32_t XpXMLTabObjReadDriver::ReleaseStoryDriver() {
    return XpReleaseNestedDriver(m_story, m_target, &IXpTabObjDriver::ReleaseStoryDriver);
}

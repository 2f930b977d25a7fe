/*
 * Keeps one slot for a member box's wrapper and one for a table's, and pairs each Get with its
 * Release on the target. The Get methods pass along this driver's own two attribute readers, so
 * wrappers at every level share them.
 */
#include "interchange/ztxp/boxes/XpXMLBoxReadDriver.h"

#include "interchange/ztxp/boxes/XpXMLTableReadDriver.h"
#include "interchange/ztxp/drivers/XpNestedDriver.h"

XpXMLBoxReadDriver::XpXMLBoxReadDriver(IXpBoxDriver *target, IxStorageXMLAttrReader *slugReader,
                                       IxStorageXMLAttrReader *markReader)
    : XpBoxDriverForwarder(target), m_slugReader(slugReader), m_markReader(markReader) {}

// Covers wrappers whose Release was not called; an empty slot is null, which delete accepts.
XpXMLBoxReadDriver::~XpXMLBoxReadDriver() {
    delete m_member;
    delete m_table;
}

int32_t XpXMLBoxReadDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    return XpRewrapNestedDriver(m_member, driver, m_target, &IXpBoxDriver::GetBoxDriver, m_slugReader, m_markReader);
}

int32_t XpXMLBoxReadDriver::ReleaseBoxDriver() {
    return XpReleaseNestedDriver(m_member, m_target, &IXpBoxDriver::ReleaseBoxDriver);
}

int32_t XpXMLBoxReadDriver::GetTableDriver(IXpTableDriver *&driver) {
    return XpRewrapNestedDriver(m_table, driver, m_target, &IXpBoxDriver::GetTableDriver, m_slugReader, m_markReader);
}

int32_t XpXMLBoxReadDriver::ReleaseTableDriver() {
    return XpReleaseNestedDriver(m_table, m_target, &IXpBoxDriver::ReleaseTableDriver);
}

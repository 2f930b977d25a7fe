/*
 * Puts a box reader, given the slug and mark readers, around the target's box driver; the other
 * table calls go through the forwarder base.
 */
#include "interchange/ztxp/boxes/XpXMLTableReadDriver.h"

#include "interchange/ztxp/boxes/XpXMLBoxReadDriver.h"
#include "interchange/ztxp/drivers/XpNestedDriver.h"

XpXMLTableReadDriver::XpXMLTableReadDriver(IXpTableDriver *target, IxStorageXMLAttrReader *slugReader,
                                           IxStorageXMLAttrReader *markReader)
    : XpTableDriverForwarder(target), m_slugReader(slugReader), m_markReader(markReader) {}

XpXMLTableReadDriver::~XpXMLTableReadDriver() {
    delete m_box;
}

int32_t XpXMLTableReadDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    // Called through the member pointer, GetBoxDriver is still virtual, so the target's own
    // override supplies the inner driver.
    return XpRewrapNestedDriver(m_box, driver, m_target, &IXpTableDriver::GetBoxDriver, m_slugReader, m_markReader);
}

int32_t XpXMLTableReadDriver::ReleaseBoxDriver() {
    return XpReleaseNestedDriver(m_box, m_target, &IXpTableDriver::ReleaseBoxDriver);
}

/*
 * Parses ztxp XML and passes what it finds to a target layout-object driver. Each read makes a
 * handler that calls back into this object; the forwarder base sends plain calls on to the target,
 * while box and story drivers are wrapped in XML readers first. The colour calls end here and
 * never reach the target.
 */
#include "interchange/ztxp/objects/XpXMLLayObjReadDriver.h"

#include "interchange/ztxp/boxes/XpXMLBoxReadDriver.h"
#include "interchange/ztxp/drivers/XpNestedDriver.h"
#include "interchange/ztxp/objects/XpXMLLayObjHandler.h"
#include "interchange/ztxp/story/XpXMLStoryReadDriver.h"

XpXMLLayObjReadDriver::XpXMLLayObjReadDriver(IXpLayObjDriver *target, IxStorageXMLAttrReader *slugReader,
                                             IxStorageXMLAttrReader *markReader)
    : XpLayObjDriverForwarder(target), m_slugReader(slugReader), m_markReader(markReader) {}

XpXMLLayObjReadDriver::~XpXMLLayObjReadDriver() {
    delete m_box;
    delete m_story;
}

int32_t XpXMLLayObjReadDriver::ReadFile(const ZTWString &path) {
    // The handler is given this object, not the target, so that its requests for nested drivers go
    // through the overrides below and come back wrapped.
    XpXMLLayObjHandler handler(this, m_slugReader, m_markReader, 1);
    return handler.Parse(path, true);
}

int32_t XpXMLLayObjReadDriver::ReadString(const ZTWString &text) {
    XpXMLLayObjHandler handler(this, m_slugReader, m_markReader, 1);
    // The second argument tells Parse how to take the string: false for the XML itself, true in
    // ReadFile for a path.
    return handler.Parse(text, false);
}

int32_t XpXMLLayObjReadDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    // The slug and mark readers go along, so that nested content is read with the same two as the
    // outer object.
    return XpWrapNestedDriver(m_box, driver, m_target, &IXpLayObjDriver::GetBoxDriver, m_slugReader, m_markReader);
}

int32_t XpXMLLayObjReadDriver::ReleaseBoxDriver() {
    return XpReleaseNestedDriver(m_box, m_target, &IXpLayObjDriver::ReleaseBoxDriver);
}

int32_t XpXMLLayObjReadDriver::BeginColorDataList() {
    return 0;
}

int32_t XpXMLLayObjReadDriver::EndColorDataList() {
    return 0;
}

int32_t XpXMLLayObjReadDriver::GetColorDataDriver(IXpColorDataDriver *&driver) {
    // Null together with 0 means that there is no driver and no error, so a caller has to test the
    // pointer as well as the code.
    driver = nullptr;
    return 0;
}

int32_t XpXMLLayObjReadDriver::ReleaseColorDataDriver() {
    return 0;
}

int32_t XpXMLLayObjReadDriver::GetStoryDriver(IXpStoryDriver *&driver) {
    return XpWrapNestedDriver(m_story, driver, m_target, &IXpLayObjDriver::GetStoryDriver, m_slugReader, m_markReader);
}

int32_t XpXMLLayObjReadDriver::ReleaseStoryDriver() {
    // Takes both the wrapper and the target's release method, as GetStoryDriver set up a driver on
    // each side.
    return XpReleaseNestedDriver(m_story, m_target, &IXpLayObjDriver::ReleaseStoryDriver);
}

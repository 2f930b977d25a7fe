#include "interchange/ztxp/objects/XpXMLLayObjReadDriver.h"

#include "interchange/ztxp/boxes/XpXMLBoxReadDriver.h"
#include "interchange/ztxp/objects/XpXMLLayObjHandler.h"
#include "interchange/ztxp/story/XpXMLStoryReadDriver.h"

#include <new>

XpXMLLayObjReadDriver::XpXMLLayObjReadDriver(IXpLayObjDriver *target, IxStorageXMLAttrReader *slugReader,
                                             IxStorageXMLAttrReader *markReader)
    : XpLayObjDriverForwarder(target), m_slugReader(slugReader), m_markReader(markReader) {}

XpXMLLayObjReadDriver::~XpXMLLayObjReadDriver() {
    delete m_box;
    delete m_story;
}

int32_t XpXMLLayObjReadDriver::ReadFile(const ZTWString &path) {
    XpXMLLayObjHandler handler(this, m_slugReader, m_markReader, 1);
    return handler.Parse(path, true);
}

int32_t XpXMLLayObjReadDriver::ReadString(const ZTWString &text) {
    XpXMLLayObjHandler handler(this, m_slugReader, m_markReader, 1);
    return handler.Parse(text, false);
}

int32_t XpXMLLayObjReadDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    delete m_box;
    m_box = nullptr;
    driver = nullptr;
    if (!m_target)
        return 0;
    IXpBoxDriver *nested = nullptr;
    int32_t rc = m_target->GetBoxDriver(nested);
    if (rc == 0 && nested) {
        m_box = new (std::nothrow) XpXMLBoxReadDriver(nested, m_slugReader, m_markReader);
        if (!m_box)
            rc = 0x70019;
    }
    driver = m_box;
    return rc;
}

int32_t XpXMLLayObjReadDriver::ReleaseBoxDriver() {
    const int32_t rc = m_target ? m_target->ReleaseBoxDriver() : 0;
    delete m_box;
    m_box = nullptr;
    return rc;
}

int32_t XpXMLLayObjReadDriver::BeginColorDataList() {
    return 0;
}

int32_t XpXMLLayObjReadDriver::EndColorDataList() {
    return 0;
}

int32_t XpXMLLayObjReadDriver::GetColorDataDriver(IXpColorDataDriver *&driver) {
    driver = nullptr;
    return 0;
}

int32_t XpXMLLayObjReadDriver::ReleaseColorDataDriver() {
    return 0;
}

int32_t XpXMLLayObjReadDriver::GetStoryDriver(IXpStoryDriver *&driver) {
    delete m_story;
    m_story = nullptr;
    driver = nullptr;
    if (!m_target)
        return 0;
    IXpStoryDriver *nested = nullptr;
    int32_t rc = m_target->GetStoryDriver(nested);
    if (rc == 0 && nested) {
        m_story = new (std::nothrow) XpXMLStoryReadDriver(nested, m_slugReader, m_markReader);
        if (!m_story)
            rc = 0x70019;
    }
    driver = m_story;
    return rc;
}

int32_t XpXMLLayObjReadDriver::ReleaseStoryDriver() {
    const int32_t rc = m_target ? m_target->ReleaseStoryDriver() : 0;
    delete m_story;
    m_story = nullptr;
    return rc;
}

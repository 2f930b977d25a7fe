#include "interchange/ztxp/objects/XpXMLTabObjReadDriver.h"

#include "interchange/ztxp/boxes/XpXMLTableReadDriver.h"
#include "interchange/ztxp/objects/XpXMLTabObjHandler.h"
#include "interchange/ztxp/story/XpXMLStoryReadDriver.h"

#include <new>

XpXMLTabObjReadDriver::XpXMLTabObjReadDriver(IXpTabObjDriver *target, IxStorageXMLAttrReader *slugReader,
                                             IxStorageXMLAttrReader *markReader)
    : XpTabObjDriverForwarder(target), m_slugReader(slugReader), m_markReader(markReader) {}

XpXMLTabObjReadDriver::~XpXMLTabObjReadDriver() {
    delete m_table;
    delete m_story;
}

int32_t XpXMLTabObjReadDriver::ReadFile(const ZTWString &path) {
    XpXMLTabObjHandler handler(this, m_slugReader, m_markReader, 1);
    return handler.Parse(path, true);
}

int32_t XpXMLTabObjReadDriver::ReadString(const ZTWString &text) {
    XpXMLTabObjHandler handler(this, m_slugReader, m_markReader, 1);
    return handler.Parse(text, false);
}

int32_t XpXMLTabObjReadDriver::GetTableDriver(IXpTableDriver *&driver) {
    delete m_table;
    m_table = nullptr;
    driver = nullptr;
    if (!m_target)
        return 0;
    IXpTableDriver *nested = nullptr;
    int32_t rc = m_target->GetTableDriver(nested);
    if (rc == 0 && nested) {
        m_table = new (std::nothrow) XpXMLTableReadDriver(nested, m_slugReader, m_markReader);
        if (!m_table)
            rc = 0x70019;
    }
    driver = m_table;
    return rc;
}

int32_t XpXMLTabObjReadDriver::ReleaseTableDriver() {
    const int32_t rc = m_target ? m_target->ReleaseTableDriver() : 0;
    delete m_table;
    m_table = nullptr;
    return rc;
}

int32_t XpXMLTabObjReadDriver::GetStoryDriver(IXpStoryDriver *&driver) {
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

int32_t XpXMLTabObjReadDriver::ReleaseStoryDriver() {
    const int32_t rc = m_target ? m_target->ReleaseStoryDriver() : 0;
    delete m_story;
    m_story = nullptr;
    return rc;
}

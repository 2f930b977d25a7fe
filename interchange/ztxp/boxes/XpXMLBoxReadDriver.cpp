#include "interchange/ztxp/boxes/XpXMLBoxReadDriver.h"

#include "interchange/ztxp/boxes/XpXMLTableReadDriver.h"

#include <new>

XpXMLBoxReadDriver::XpXMLBoxReadDriver(IXpBoxDriver *target, IxStorageXMLAttrReader *slugReader,
                                       IxStorageXMLAttrReader *markReader)
    : XpBoxDriverForwarder(target), m_slugReader(slugReader), m_markReader(markReader) {}

XpXMLBoxReadDriver::~XpXMLBoxReadDriver() {
    delete m_member;
    delete m_table;
}

int32_t XpXMLBoxReadDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    delete m_member;
    m_member = nullptr;
    driver = nullptr;
    if (!m_target)
        return 0;
    IXpBoxDriver *nested = nullptr;
    int32_t rc = m_target->GetBoxDriver(nested);
    if (rc == 0 && nested) {
        m_member = new (std::nothrow) XpXMLBoxReadDriver(nested, m_slugReader, m_markReader);
        if (!m_member)
            rc = 0x70019;
    }
    driver = m_member;
    return rc;
}

int32_t XpXMLBoxReadDriver::ReleaseBoxDriver() {
    const int32_t rc = m_target ? m_target->ReleaseBoxDriver() : 0;
    delete m_member;
    m_member = nullptr;
    return rc;
}

int32_t XpXMLBoxReadDriver::GetTableDriver(IXpTableDriver *&driver) {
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

int32_t XpXMLBoxReadDriver::ReleaseTableDriver() {
    const int32_t rc = m_target ? m_target->ReleaseTableDriver() : 0;
    delete m_table;
    m_table = nullptr;
    return rc;
}

#include "interchange/ztxp/boxes/XpXMLTableReadDriver.h"

#include "interchange/ztxp/boxes/XpXMLBoxReadDriver.h"

#include <new>

XpXMLTableReadDriver::XpXMLTableReadDriver(IXpTableDriver *target, IxStorageXMLAttrReader *slugReader,
                                           IxStorageXMLAttrReader *markReader)
    : XpTableDriverForwarder(target), m_slugReader(slugReader), m_markReader(markReader) {}

XpXMLTableReadDriver::~XpXMLTableReadDriver() {
    delete m_box;
}

int32_t XpXMLTableReadDriver::GetBoxDriver(IXpBoxDriver *&driver) {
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

int32_t XpXMLTableReadDriver::ReleaseBoxDriver() {
    const int32_t rc = m_target ? m_target->ReleaseBoxDriver() : 0;
    delete m_box;
    m_box = nullptr;
    return rc;
}

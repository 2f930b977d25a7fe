/*
 * Supplies the no-tab story writer for stories inside layout objects. It is created on first
 * request, reused until released, and owned here, so callers must not delete it.
 */
#include "tables/tabtext/InNoTabXMLLayObjWriteDriver.h"

#include "base/core/object/ZTErrors.h"
#include "tables/tabtext/InNoTabXMLStoryWriteDriver.h"

#include <new>

InNoTabXMLLayObjWriteDriver::InNoTabXMLLayObjWriteDriver(ZTXMLWriter *writer)
    : InXMLLayObjWriteDriver(writer), m_xml(writer) {}

InNoTabXMLLayObjWriteDriver::~InNoTabXMLLayObjWriteDriver() {
    delete m_story;
}

int32_t InNoTabXMLLayObjWriteDriver::GetStoryDriver(IInStoryDriver *&driver) {
    if (!m_story)
        m_story = new (std::nothrow) InNoTabXMLStoryWriteDriver(m_xml);
    driver = m_story;
    // When allocation fails, driver is null as well.
    return m_story ? 0 : ZTErr::ALLOCERR;
}

int32_t InNoTabXMLLayObjWriteDriver::ReleaseStoryDriver() {
    delete m_story;
    m_story = nullptr;
    return 0;
}

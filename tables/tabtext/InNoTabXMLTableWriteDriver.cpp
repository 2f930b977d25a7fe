/*
 * Drops slugs by reporting success without writing, and gives cell stories a no-tab story writer
 * that is created on demand and owned here.
 */
#include "tables/tabtext/InNoTabXMLTableWriteDriver.h"

#include "base/core/object/ZTErrors.h"
#include "tables/tabtext/InNoTabXMLStoryWriteDriver.h"

#include <new>

InNoTabXMLTableWriteDriver::InNoTabXMLTableWriteDriver(ZTXMLWriter *writer)
    : InXMLTableWriteDriver(writer), m_xml(writer) {}

InNoTabXMLTableWriteDriver::~InNoTabXMLTableWriteDriver() {
    delete m_story;
}

int32_t InNoTabXMLTableWriteDriver::SetSlug(const IxStorageData &) {
    return 0;
}

int32_t InNoTabXMLTableWriteDriver::GetStoryDriver(IInStoryDriver *&driver) {
    if (!m_story)
        m_story = new (std::nothrow) InNoTabXMLStoryWriteDriver(m_xml);
    driver = m_story;
    return m_story ? 0 : ZTErr::ALLOCERR;
}

// Pointers from GetStoryDriver are invalid afterwards; releasing twice is harmless because the
// member is reset to null.
int32_t InNoTabXMLTableWriteDriver::ReleaseStoryDriver() {
    delete m_story;
    m_story = nullptr;
    return 0;
}

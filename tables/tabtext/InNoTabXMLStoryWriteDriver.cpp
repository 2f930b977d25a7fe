/*
 * Filters text marks by type before the base writer sees them, and hands out no-tab writers for
 * inline tables and layout objects. Those writers create story writers in turn, so the reduced
 * vocabulary holds at every nesting depth. Creating each on demand also keeps construction from
 * recursing without end.
 */
#include "tables/tabtext/InNoTabXMLStoryWriteDriver.h"

#include "base/core/object/ZTErrors.h"
#include "ix/core/IxStorageReader.h"
#include "ix/storage/IxStorageData.h"
#include "tables/tabtext/InNoTabXMLLayObjWriteDriver.h"
#include "tables/tabtext/InNoTabXMLTableWriteDriver.h"

#include <new>

InNoTabXMLStoryWriteDriver::InNoTabXMLStoryWriteDriver(ZTXMLWriter *writer)
    : InXMLStoryWriteDriver(writer), m_xml(writer) {}

InNoTabXMLStoryWriteDriver::~InNoTabXMLStoryWriteDriver() {
    delete m_table;
    delete m_layObj;
}

// A type already set wins; only type 0 makes the buffer be read.
int32_t InNoTabXMLStoryWriteDriver::MarkType(const IxStorageData &mark) {
    const int32_t type = mark.GetType();
    return type != 0 ? type : IxStorageReader(&mark.GetBuffer()).GetType();
}

// A mark left out returns 0, so writing goes on. Both EndMark forms apply the same type test,
// which keeps begin and end calls to the base writer paired.
int32_t InNoTabXMLStoryWriteDriver::BeginMark(const IxStorageData &mark) {
    return IsTemplateMark(MarkType(mark)) ? InXMLStoryWriteDriver::BeginMark(mark) : 0;
}

int32_t InNoTabXMLStoryWriteDriver::EndMark(const IxStorageData &mark) {
    return IsTemplateMark(MarkType(mark)) ? InXMLStoryWriteDriver::EndMark(mark) : 0;
}

int32_t InNoTabXMLStoryWriteDriver::EndMark(int32_t type) {
    return IsTemplateMark(type) ? InXMLStoryWriteDriver::EndMark(type) : 0;
}

int32_t InNoTabXMLStoryWriteDriver::GetTableDriver(IInTableDriver *&driver) {
    if (!m_table)
        m_table = new (std::nothrow) InNoTabXMLTableWriteDriver(m_xml);
    driver = m_table;
    return m_table ? 0 : ZTErr::ALLOCERR;
}

// Ends the life of the pointer handed out earlier; the next request creates a fresh writer.
int32_t InNoTabXMLStoryWriteDriver::ReleaseTableDriver() {
    delete m_table;
    m_table = nullptr;
    return 0;
}

int32_t InNoTabXMLStoryWriteDriver::GetLayObjDriver(IInLayObjDriver *&driver) {
    if (!m_layObj)
        m_layObj = new (std::nothrow) InNoTabXMLLayObjWriteDriver(m_xml);
    driver = m_layObj;
    return m_layObj ? 0 : ZTErr::ALLOCERR;
}

int32_t InNoTabXMLStoryWriteDriver::ReleaseLayObjDriver() {
    delete m_layObj;
    m_layObj = nullptr;
    return 0;
}

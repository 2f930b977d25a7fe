/*
 * Turns table-object driver calls into XML elements through m_frame. WriteEnd is given no tag
 * name, so the Begin and End calls must come strictly nested. The nested table and story writers
 * are made on Get, owned here, and deleted on Release or with this driver.
 */
#include "interchange/ztxp/objects/XpXMLTabObjWriteDriver.h"

#include "base/io/xml/ZTXMLWriter.h"
#include "interchange/ztxp/boxes/XpXMLTableWriteDriver.h"
#include "interchange/ztxp/story/XpXMLStoryWriteDriver.h"

XpXMLTabObjWriteDriver::XpXMLTabObjWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter,
                                               IxStorageXMLAttrWriter *markWriter)
    : m_frame(writer, slugWriter), m_markWriter(markWriter) {}

XpXMLTabObjWriteDriver::~XpXMLTabObjWriteDriver() {
    delete m_table;
    delete m_story;
}

int32_t XpXMLTabObjWriteDriver::BeginDocument(int32_t documentFlag) {
    return m_frame.WriteBeginDocument(documentFlag);
}

int32_t XpXMLTabObjWriteDriver::EndDocument(int32_t documentFlag) {
    return m_frame.WriteEndDocument(documentFlag);
}

int32_t XpXMLTabObjWriteDriver::BeginTabObj() {
    return m_frame.WriteStart("ztxp:tabobj");
}

int32_t XpXMLTabObjWriteDriver::EndTabObj() {
    return m_frame.WriteEnd();
}

int32_t XpXMLTabObjWriteDriver::BeginStory() {
    return m_frame.WriteStart("ztxp:story");
}

int32_t XpXMLTabObjWriteDriver::EndStory() {
    return m_frame.WriteEnd();
}

int32_t XpXMLTabObjWriteDriver::BeginStoryList() {
    return m_frame.WriteStart("ztxp:storylist");
}

int32_t XpXMLTabObjWriteDriver::EndStoryList() {
    return m_frame.WriteEnd();
}

int32_t XpXMLTabObjWriteDriver::AddSlug(IxStorageData &slug) {
    return m_frame.WriteSlug(slug);
}

int32_t XpXMLTabObjWriteDriver::GetTableDriver(IXpTableDriver *&driver) {
    // With no XML writer the result is 0 and a null driver, so callers must test the pointer as
    // well as the code.
    driver = nullptr;
    if (!m_frame.GetXMLWriter())
        return 0;
    return m_frame.MakeNested(m_table, driver, m_markWriter);
}

int32_t XpXMLTabObjWriteDriver::ReleaseTableDriver() {
    // The pointer handed out by GetTableDriver is dead from here on. Clearing m_table keeps the
    // destructor from deleting the writer a second time.
    delete m_table;
    m_table = nullptr;
    return 0;
}

int32_t XpXMLTabObjWriteDriver::GetStoryDriver(IXpStoryDriver *&driver) {
    driver = nullptr;
    if (!m_frame.GetXMLWriter())
        return 0;
    return m_frame.MakeNested(m_story, driver, m_markWriter);
}

int32_t XpXMLTabObjWriteDriver::ReleaseStoryDriver() {
    delete m_story;
    m_story = nullptr;
    return 0;
}

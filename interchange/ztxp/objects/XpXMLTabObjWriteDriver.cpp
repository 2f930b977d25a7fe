#include "interchange/ztxp/objects/XpXMLTabObjWriteDriver.h"

#include "base/io/xml/ZTXMLWriter.h"
#include "interchange/ztxp/boxes/XpXMLTableWriteDriver.h"
#include "interchange/ztxp/story/XpXMLStoryWriteDriver.h"

#include <new>

XpXMLTabObjWriteDriver::XpXMLTabObjWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter,
                                               IxStorageXMLAttrWriter *markWriter)
    : m_frame(writer, slugWriter), m_markWriter(markWriter) {}

XpXMLTabObjWriteDriver::~XpXMLTabObjWriteDriver() {
    delete m_table;
    delete m_story;
}

int32_t XpXMLTabObjWriteDriver::Start(const char *element) {
    ZTXMLWriter *writer = m_frame.GetXMLWriter();
    return writer ? writer->StartElement(ZTString(element)) : 0;
}

int32_t XpXMLTabObjWriteDriver::End() {
    ZTXMLWriter *writer = m_frame.GetXMLWriter();
    return writer ? writer->EndElement() : 0;
}

int32_t XpXMLTabObjWriteDriver::BeginDocument(int32_t documentFlag) {
    return m_frame.WriteBeginDocument(documentFlag);
}

int32_t XpXMLTabObjWriteDriver::EndDocument(int32_t documentFlag) {
    return m_frame.WriteEndDocument(documentFlag);
}

int32_t XpXMLTabObjWriteDriver::BeginTabObj() {
    return Start("ztxp:tabobj");
}

int32_t XpXMLTabObjWriteDriver::EndTabObj() {
    return End();
}

int32_t XpXMLTabObjWriteDriver::BeginStory() {
    return Start("ztxp:story");
}

int32_t XpXMLTabObjWriteDriver::EndStory() {
    return End();
}

int32_t XpXMLTabObjWriteDriver::BeginStoryList() {
    return Start("ztxp:storylist");
}

int32_t XpXMLTabObjWriteDriver::EndStoryList() {
    return End();
}

int32_t XpXMLTabObjWriteDriver::AddSlug(IxStorageData &slug) {
    return m_frame.WriteSlug(slug);
}

int32_t XpXMLTabObjWriteDriver::GetTableDriver(IXpTableDriver *&driver) {
    driver = nullptr;
    if (!m_frame.GetXMLWriter())
        return 0;
    if (!m_table)
        m_table =
            new (std::nothrow) XpXMLTableWriteDriver(m_frame.GetXMLWriter(), m_frame.GetSlugWriter(), m_markWriter);
    driver = m_table;
    return m_table ? 0 : 0x70019;
}

int32_t XpXMLTabObjWriteDriver::ReleaseTableDriver() {
    delete m_table;
    m_table = nullptr;
    return 0;
}

int32_t XpXMLTabObjWriteDriver::GetStoryDriver(IXpStoryDriver *&driver) {
    driver = nullptr;
    if (!m_frame.GetXMLWriter())
        return 0;
    if (!m_story)
        m_story =
            new (std::nothrow) XpXMLStoryWriteDriver(m_frame.GetXMLWriter(), m_frame.GetSlugWriter(), m_markWriter);
    driver = m_story;
    return m_story ? 0 : 0x70019;
}

int32_t XpXMLTabObjWriteDriver::ReleaseStoryDriver() {
    delete m_story;
    m_story = nullptr;
    return 0;
}

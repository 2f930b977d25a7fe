#include "interchange/ztxp/objects/XpXMLLayObjWriteDriver.h"

#include "base/io/xml/ZTXMLWriter.h"
#include "interchange/ztxp/boxes/XpXMLBoxWriteDriver.h"
#include "interchange/ztxp/story/XpXMLStoryWriteDriver.h"

#include <new>

XpXMLLayObjWriteDriver::XpXMLLayObjWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter,
                                               IxStorageXMLAttrWriter *markWriter)
    : m_frame(writer, slugWriter), m_markWriter(markWriter) {}

XpXMLLayObjWriteDriver::~XpXMLLayObjWriteDriver() {
    delete m_box;
    delete m_story;
}

int32_t XpXMLLayObjWriteDriver::Start(const char *element) {
    ZTXMLWriter *writer = m_frame.GetXMLWriter();
    return writer ? writer->StartElement(ZTString(element)) : 0;
}

int32_t XpXMLLayObjWriteDriver::End() {
    ZTXMLWriter *writer = m_frame.GetXMLWriter();
    return writer ? writer->EndElement() : 0;
}

int32_t XpXMLLayObjWriteDriver::BeginDocument(int32_t documentFlag) {
    return m_frame.WriteBeginDocument(documentFlag);
}

int32_t XpXMLLayObjWriteDriver::EndDocument(int32_t documentFlag) {
    return m_frame.WriteEndDocument(documentFlag);
}

int32_t XpXMLLayObjWriteDriver::BeginLayObj() {
    return Start("ztxp:layobj");
}

int32_t XpXMLLayObjWriteDriver::EndLayObj() {
    return End();
}

int32_t XpXMLLayObjWriteDriver::BeginStory() {
    return Start("ztxp:story");
}

int32_t XpXMLLayObjWriteDriver::EndStory() {
    return End();
}

int32_t XpXMLLayObjWriteDriver::BeginBoxList() {
    return Start("ztxp:boxlist");
}

int32_t XpXMLLayObjWriteDriver::EndBoxList() {
    return End();
}

int32_t XpXMLLayObjWriteDriver::BeginStoryList() {
    return Start("ztxp:storylist");
}

int32_t XpXMLLayObjWriteDriver::EndStoryList() {
    return End();
}

int32_t XpXMLLayObjWriteDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    driver = nullptr;
    if (!m_frame.GetXMLWriter())
        return 0;
    if (!m_box)
        m_box = new (std::nothrow) XpXMLBoxWriteDriver(m_frame.GetXMLWriter(), m_frame.GetSlugWriter(), m_markWriter);
    driver = m_box;
    return m_box ? 0 : 0x70019;
}

int32_t XpXMLLayObjWriteDriver::ReleaseBoxDriver() {
    delete m_box;
    m_box = nullptr;
    return 0;
}

int32_t XpXMLLayObjWriteDriver::BeginColorDataList() {
    return 0;
}

int32_t XpXMLLayObjWriteDriver::EndColorDataList() {
    return 0;
}

int32_t XpXMLLayObjWriteDriver::GetColorDataDriver(IXpColorDataDriver *&driver) {
    driver = nullptr;
    return 0;
}

int32_t XpXMLLayObjWriteDriver::ReleaseColorDataDriver() {
    return 0;
}

int32_t XpXMLLayObjWriteDriver::GetStoryDriver(IXpStoryDriver *&driver) {
    driver = nullptr;
    if (!m_frame.GetXMLWriter())
        return 0;
    if (!m_story)
        m_story =
            new (std::nothrow) XpXMLStoryWriteDriver(m_frame.GetXMLWriter(), m_frame.GetSlugWriter(), m_markWriter);
    driver = m_story;
    return m_story ? 0 : 0x70019;
}

int32_t XpXMLLayObjWriteDriver::ReleaseStoryDriver() {
    delete m_story;
    m_story = nullptr;
    return 0;
}

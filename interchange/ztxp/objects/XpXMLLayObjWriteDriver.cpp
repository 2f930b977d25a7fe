/*
 * Writes the calls made for a layout object as nested XML elements through m_frame. Each Begin
 * call opens an element and its End call closes one without naming it, so the calls must be
 * strictly nested. Boxes and stories are written by nested drivers, made on request and deleted on
 * release. Colour calls are accepted and write nothing.
 */
#include "interchange/ztxp/objects/XpXMLLayObjWriteDriver.h"

#include "base/io/xml/ZTXMLWriter.h"
#include "interchange/ztxp/boxes/XpXMLBoxWriteDriver.h"
#include "interchange/ztxp/story/XpXMLStoryWriteDriver.h"

// The frame keeps the XML writer and the slug writer; the mark writer is kept apart because only
// the nested drivers are given it.
XpXMLLayObjWriteDriver::XpXMLLayObjWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugWriter,
                                               IxStorageXMLAttrWriter *markWriter)
    : m_frame(writer, slugWriter), m_markWriter(markWriter) {}

XpXMLLayObjWriteDriver::~XpXMLLayObjWriteDriver() {
    delete m_box;
    delete m_story;
}

int32_t XpXMLLayObjWriteDriver::BeginDocument(int32_t documentFlag) {
    return m_frame.WriteBeginDocument(documentFlag);
}

int32_t XpXMLLayObjWriteDriver::EndDocument(int32_t documentFlag) {
    return m_frame.WriteEndDocument(documentFlag);
}

int32_t XpXMLLayObjWriteDriver::BeginLayObj() {
    return m_frame.WriteStart("ztxp:layobj");
}

int32_t XpXMLLayObjWriteDriver::EndLayObj() {
    // No name is passed, so the order of calls alone decides what is closed. BeginLayObj,
    // BeginBoxList, EndBoxList, EndLayObj closes the box list first and the layout object last; a
    // missing EndBoxList would shift every later end by one.
    return m_frame.WriteEnd();
}

int32_t XpXMLLayObjWriteDriver::BeginStory() {
    // Writes the story's start tag itself; the driver from GetStoryDriver is for what goes inside,
    // so it is to be used between this call and EndStory.
    return m_frame.WriteStart("ztxp:story");
}

int32_t XpXMLLayObjWriteDriver::EndStory() {
    return m_frame.WriteEnd();
}

int32_t XpXMLLayObjWriteDriver::BeginBoxList() {
    return m_frame.WriteStart("ztxp:boxlist");
}

int32_t XpXMLLayObjWriteDriver::EndBoxList() {
    return m_frame.WriteEnd();
}

int32_t XpXMLLayObjWriteDriver::BeginStoryList() {
    return m_frame.WriteStart("ztxp:storylist");
}

int32_t XpXMLLayObjWriteDriver::EndStoryList() {
    return m_frame.WriteEnd();
}

int32_t XpXMLLayObjWriteDriver::GetBoxDriver(IXpBoxDriver *&driver) {
    driver = nullptr;
    // Without an XML writer there is nothing to write to, and the caller gets a null driver with
    // 0. The pointer has to be tested, not just the code.
    if (!m_frame.GetXMLWriter())
        return 0;
    return m_frame.MakeNested(m_box, driver, m_markWriter);
}

int32_t XpXMLLayObjWriteDriver::ReleaseBoxDriver() {
    delete m_box;
    // Cleared so that the destructor does not delete the driver a second time. The pointer that
    // GetBoxDriver gave out is dead from here on.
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
    // The caller finds no driver to send colour data to, and this is not reported as an error.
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
    return m_frame.MakeNested(m_story, driver, m_markWriter);
}

int32_t XpXMLLayObjWriteDriver::ReleaseStoryDriver() {
    // A story driver lasts from its Get to this call, so one story's driver must be released
    // before the next story asks for its own.
    delete m_story;
    m_story = nullptr;
    return 0;
}

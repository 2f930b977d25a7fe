/*
 * Writes a layout object as nested aic elements, one Begin call opening an element and the
 * matching End call closing the innermost one. Page items and stories come from nested writers
 * that share this object's XML writer, so their output lands at the current position, and the
 * order of calls is the order of the text. The nested writers are owned here, made on the first
 * get and deleted on release. Without an XML writer the calls succeed and write nothing.
 */
#include "interchange/aic/layobj/InXMLLayObjWriteDriver.h"

#include <new>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/aic/table/InXMLTableWriteDriver.h"

InXMLLayObjWriteDriver::InXMLLayObjWriteDriver(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter,
                                               IxStorageXMLAttrWriter *markConverter)
    : m_documentName(u"IxStory"), m_writer(writer), m_slugConverter(slugConverter), m_markConverter(markConverter) {}

// Covers nested writers that were fetched and not released; the XML writer is left to its owner.
InXMLLayObjWriteDriver::~InXMLLayObjWriteDriver() {
    delete m_pageItem;
    delete m_story;
}

// The new driver writes at the current position of the given writer. The result is null when the
// allocation fails.
IInLayObjDriver *InXMLLayObjWriteDriver::MakeInline(ZTXMLWriter *writer, IxStorageXMLAttrWriter *slugConverter,
                                                    IxStorageXMLAttrWriter *markConverter) {
    return new (std::nothrow) InXMLLayObjWriteDriver(writer, slugConverter, markConverter);
}

// With flag 0 nothing is written, so the layout object can stand inside a document that is already
// open. The attributes must follow the start of the root directly, before a child element is
// opened.
int32_t InXMLLayObjWriteDriver::BeginDocument(int32_t flag) {
    if (!flag || !m_writer)
        return 0;
    int32_t r = m_writer->WriteDeclaration(ZTString("1.0"));
    if (r || (r = m_writer->StartElement(ZTString("aic:document"))) != 0)
        return r;
    ZTDiscard(m_writer->WriteAttribute(ZTString("name"), InXMLStoryWriteDriver::AttributeValue(m_documentName), false),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttributeA(ZTString("ver"), ZTString("3.0"), true, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttributeA(ZTString("page"), ZTString("0"), true, 0),
              "a failed attribute is not reported; the element's own result stands");
    ZTDiscard(m_writer->WriteAttribute(
                  ZTString("xmlns:aic"),
                  InXMLStoryWriteDriver::AttributeValue(InXMLStoryWriteDriver::NamespaceText(m_namespace)), false),
              "a failed attribute is not reported; the element's own result stands");
    return 0;
}

// Needs the same flag as BeginDocument: a nonzero flag here alone would end an element that this
// driver did not open. The writer is closed only after the root has ended without error.
int32_t InXMLLayObjWriteDriver::EndDocument(int32_t flag) {
    if (!flag || !m_writer)
        return 0;
    // A flush that fails leaves the document short on its target: that is the walk's result.
    const int32_t r = m_writer->EndElement();
    return r == 0 ? m_writer->Close() : r;
}

int32_t InXMLLayObjWriteDriver::Open(const char *element) {
    return m_writer ? m_writer->StartElement(ZTString(element)) : 0;
}

// The walker's balanced calls make the innermost element the right one.
int32_t InXMLLayObjWriteDriver::Close() {
    return m_writer ? m_writer->EndElement() : 0;
}

int32_t InXMLLayObjWriteDriver::BeginLayObj() {
    return Open("aic:layobj");
}

int32_t InXMLLayObjWriteDriver::EndLayObj() {
    return Close();
}

// InXMLPIStory::Start calls this before GetStoryDriver, and its End calls ReleaseStoryDriver
// before EndStory, so the story's text falls inside this element.
int32_t InXMLLayObjWriteDriver::BeginStory() {
    return Open("aic:story");
}

int32_t InXMLLayObjWriteDriver::EndStory() {
    return Close();
}

int32_t InXMLLayObjWriteDriver::BeginPageItemList() {
    return Open("aic:pageitemlist");
}

int32_t InXMLLayObjWriteDriver::EndPageItemList() {
    return Close();
}

// A second get without a release returns the same writer, unlike the read driver, which replaces
// its wrapper.
int32_t InXMLLayObjWriteDriver::GetPageItemDriver(IInPageItemDriver *&driver) {
    if (!m_pageItem)
        m_pageItem = new (std::nothrow) InXMLPageItemWriteDriver(m_writer, m_slugConverter, m_markConverter);
    driver = m_pageItem;
    return m_pageItem ? 0 : ZTErr::ALLOCERR;
}

int32_t InXMLLayObjWriteDriver::ReleasePageItemDriver() {
    delete m_pageItem;
    m_pageItem = nullptr;
    return 0;
}

int32_t InXMLLayObjWriteDriver::BeginStoryList() {
    return Open("aic:storylist");
}

int32_t InXMLLayObjWriteDriver::EndStoryList() {
    return Close();
}

// The two makers are set only when the writer is created. Since a release deletes it, the next
// story gets a new writer and the makers again.
int32_t InXMLLayObjWriteDriver::GetStoryDriver(IInStoryDriver *&driver) {
    if (!m_story) {
        m_story = new (std::nothrow) InXMLStoryWriteDriver(m_writer, m_slugConverter, m_markConverter);
        // Tables and layout objects inside these stories are written like the outer ones.
        if (m_story) {
            m_story->SetTableWriterMaker(&InXMLTableWriteDriver::MakeInline);
            m_story->SetLayObjWriterMaker(&InXMLLayObjWriteDriver::MakeInline);
        }
    }
    driver = m_story;
    return m_story ? 0 : ZTErr::ALLOCERR;
}

int32_t InXMLLayObjWriteDriver::ReleaseStoryDriver() {
    delete m_story;
    m_story = nullptr;
    return 0;
}

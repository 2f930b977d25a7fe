#include "interchange/aic/story/InXMLStoryReadDriver.h"

#include <new>

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/ZTXmlParser.h"
#include "interchange/aic/story/InXMLStoryHandler.h"

InXMLStoryReadDriver::InXMLStoryReadDriver(IInStoryDriver *target, IxStorageXMLAttrReader *slugConverter,
                                           IxStorageXMLAttrReader *markConverter)
    : m_target(target), m_slugConverter(slugConverter), m_markConverter(markConverter) {}

InXMLStoryReadDriver::~InXMLStoryReadDriver() = default;

int32_t InXMLStoryReadDriver::ReadFile(const ZTWString &path) {
    return Read(path, true);
}

int32_t InXMLStoryReadDriver::ReadText(const ZTWString &text) {
    return Read(text, false);
}

int32_t InXMLStoryReadDriver::Read(const ZTWString &source, bool file) {
    InXMLStoryHandler handler(this, m_slugConverter, m_markConverter, 1);
    handler.SetInlineTableMaker(m_inlineTableMaker);
    handler.SetInlineLayObjMaker(m_inlineLayObjMaker);
    ZTXmlParser parser(&handler);
    // The readers match "aic:" names literally and never look at the namespace: a document whose
    // "xmlns:aic" is empty or missing reads like any other.
    parser.SetNamespaceProcessing(false);
    int32_t r = file ? parser.ParseFile(source.GetText()) : parser.ParseString(source);
    const ZTWString error = handler.GetErrorText();
    if (!error.IsEmpty()) {
        if (r == 0)
            r = ZTErr::XML_ERR;
        if (SubErrHand *errors = SubErrHand::GetInstance())
            errors->SetErrorText(ZTWideToString(error, ZTCodePageMerged), r);
    }
    return r;
}

// An inline table's elements drive the target's own table driver.
int32_t InXMLStoryReadDriver::GetTableDriver(IInTableDriver *&driver) {
    driver = nullptr;
    return m_target ? m_target->GetTableDriver(driver) : 0;
}

int32_t InXMLStoryReadDriver::ReleaseTableDriver() {
    return m_target ? m_target->ReleaseTableDriver() : 0;
}

// An anchored layout object's elements drive the target's own layout-object driver; its page
// items and stories are the target's too.
int32_t InXMLStoryReadDriver::GetLayObjDriver(IInLayObjDriver *&driver) {
    driver = nullptr;
    return m_target ? m_target->GetLayObjDriver(driver) : 0;
}

int32_t InXMLStoryReadDriver::ReleaseLayObjDriver() {
    return m_target ? m_target->ReleaseLayObjDriver() : 0;
}

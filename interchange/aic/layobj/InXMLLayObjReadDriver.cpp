/*
 * Parses aic layout-object text and replays it as calls on a target driver. ReadFile and ReadText
 * meet in Read, which gives the parser a handler built on this object. The nested drivers for page
 * items and stories are the target's own, wrapped in read drivers that carry the same two
 * converters. One page-item wrapper and one story wrapper exist at a time, owned here, so a
 * pointer handed out is valid only until the matching release or the next get.
 */
#include "interchange/aic/layobj/InXMLLayObjReadDriver.h"

#include <new>

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/ZTXmlParser.h"
#include "interchange/aic/layobj/InXMLLayObjHandler.h"
#include "interchange/aic/layobj/InXMLPageItemReadDriver.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"

InXMLLayObjReadDriver::InXMLLayObjReadDriver(IInLayObjDriver *target, IxStorageXMLAttrReader *slugConverter,
                                             IxStorageXMLAttrReader *markConverter)
    : InLayObjDriverForwarder(target), m_slugConverter(slugConverter), m_markConverter(markConverter) {}

InXMLLayObjReadDriver::~InXMLLayObjReadDriver() {
    delete m_pageItem;
    delete m_story;
}

// A wrapper left from an earlier get is deleted first. A result of 0 with a null driver means that
// the target has nothing to drive; InXMLPageItem::Start then goes on without calls.
int32_t InXMLLayObjReadDriver::GetPageItemDriver(IInPageItemDriver *&driver) {
    delete m_pageItem;
    m_pageItem = nullptr;
    driver = nullptr;
    if (!m_target)
        return 0;
    IInPageItemDriver *inner = nullptr;
    const int32_t r = m_target->GetPageItemDriver(inner);
    if (r || !inner)
        return r;
    m_pageItem = new (std::nothrow) InXMLPageItemReadDriver(inner, m_slugConverter, m_markConverter);
    driver = m_pageItem;
    return m_pageItem ? 0 : ZTErr::ALLOCERR;
}

// The target's result is the one returned, but the wrapper goes even when the target's release
// fails.
int32_t InXMLLayObjReadDriver::ReleasePageItemDriver() {
    const int32_t r = m_target ? m_target->ReleasePageItemDriver() : 0;
    delete m_pageItem;
    m_pageItem = nullptr;
    return r;
}

int32_t InXMLLayObjReadDriver::GetStoryDriver(IInStoryDriver *&driver) {
    delete m_story;
    m_story = nullptr;
    driver = nullptr;
    if (!m_target)
        return 0;
    IInStoryDriver *inner = nullptr;
    const int32_t r = m_target->GetStoryDriver(inner);
    if (r || !inner)
        return r;
    m_story = new (std::nothrow) InXMLStoryReadDriver(inner, m_slugConverter, m_markConverter);
    driver = m_story;
    return m_story ? 0 : ZTErr::ALLOCERR;
}

int32_t InXMLLayObjReadDriver::ReleaseStoryDriver() {
    const int32_t r = m_target ? m_target->ReleaseStoryDriver() : 0;
    delete m_story;
    m_story = nullptr;
    return r;
}

int32_t InXMLLayObjReadDriver::ReadFile(const ZTWString &path) {
    return Read(path, true);
}

int32_t InXMLLayObjReadDriver::ReadText(const ZTWString &text) {
    return Read(text, false);
}

int32_t InXMLLayObjReadDriver::Read(const ZTWString &source, bool file) {
    // The parser is given the handler's address, so the handler is declared first and destroyed
    // last.
    InXMLLayObjHandler handler(this, m_slugConverter, m_markConverter);
    ZTXmlParser parser(&handler);
    // The namespace text is not read: a document of any "xmlns:aic" reads alike.
    parser.SetNamespaceProcessing(false);
    int32_t r = file ? parser.ParseFile(source.GetText()) : parser.ParseString(source);
    const ZTWString error = handler.GetErrorText();
    // Error text turns a result of 0 into XML_ERR, but a code that is already set stays: with a
    // result of 5 and a text, 5 is both stored with the text and returned.
    if (!error.IsEmpty()) {
        if (r == 0)
            r = ZTErr::XML_ERR;
        if (SubErrHand *errors = SubErrHand::GetInstance())
            errors->SetErrorText(ZTWideToString(error, ZTCodePageMerged), r);
    }
    return r;
}

/*
 * Parses a table document from a file or a string, records parse errors with the shared error
 * handler, and wraps the story drivers of the target's cells. Read builds a handler and a parser
 * for one run, and the handler gives this object to the document element as its table driver. A
 * cell's story is bracketed by GetStoryDriver and ReleaseStoryDriver, and at most one wrapper
 * exists at a time.
 */
#include "interchange/aic/table/InXMLTableReadDriver.h"

#include <new>

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/ZTXmlParser.h"
#include "interchange/aic/story/InXMLStoryReadDriver.h"
#include "interchange/aic/table/InXMLTableHandler.h"

InXMLTableReadDriver::InXMLTableReadDriver(IInTableDriver *target, IxStorageXMLAttrReader *slugConverter,
                                           IxStorageXMLAttrReader *markConverter)
    : m_target(target), m_slugConverter(slugConverter), m_markConverter(markConverter) {}

// Frees a wrapper that is still there when a parse stopped before ReleaseStoryDriver.
InXMLTableReadDriver::~InXMLTableReadDriver() {
    delete m_cellStory;
}

int32_t InXMLTableReadDriver::ReadFile(const ZTWString &path) {
    return Read(path, true);
}

int32_t InXMLTableReadDriver::ReadText(const ZTWString &text) {
    return Read(text, false);
}

int32_t InXMLTableReadDriver::Read(const ZTWString &source, bool file) {
    InXMLTableHandler handler(this, m_slugConverter, m_markConverter, 1);
    handler.SetInlineLayObjMaker(m_inlineLayObjMaker);
    ZTXmlParser parser(&handler);
    // Elements are matched by their prefixed names, such as "aic:document", so the parser has to
    // leave the prefixes alone.
    parser.SetNamespaceProcessing(false);
    m_reading = 1;
    int32_t r = file ? parser.ParseFile(source.GetText()) : parser.ParseString(source);
    const ZTWString error = handler.GetErrorText();
    if (!error.IsEmpty()) {
        // An error text turns a result of 0 into XML_ERR, while an earlier failure code is kept
        // and stored with the text.
        if (r == 0)
            r = ZTErr::XML_ERR;
        if (SubErrHand *errors = SubErrHand::GetInstance())
            errors->SetErrorText(ZTWideToString(error, ZTCodePageMerged), r);
    }
    return r;
}

int32_t InXMLTableReadDriver::GetStoryDriver(IInStoryDriver *&driver) {
    driver = nullptr;
    // The old wrapper goes first, so a repeated call does not leak it, and each early return below
    // leaves both the member and driver null.
    delete m_cellStory;
    m_cellStory = nullptr;
    if (!m_target)
        return 0;
    IInStoryDriver *story = nullptr;
    const int32_t r = m_target->GetStoryDriver(story);
    // The target may return 0 without a story; driver then stays null, so a caller has to look at
    // the pointer as well as the result.
    if (r || !story)
        return r;
    m_cellStory = new (std::nothrow) InXMLStoryReadDriver(story, m_slugConverter, m_markConverter);
    if (!m_cellStory)
        return ZTErr::ALLOCERR;
    driver = m_cellStory;
    return 0;
}

int32_t InXMLTableReadDriver::ReleaseStoryDriver() {
    // The target releases its story while the wrapper still exists; the wrapper is then deleted
    // even if that release failed.
    const int32_t r = m_target ? m_target->ReleaseStoryDriver() : 0;
    delete m_cellStory;
    m_cellStory = nullptr;
    return r;
}

/*
 * Routes parser events to the innermost open element and owns the elements on the stack. Elements
 * push themselves when constructed; EndElement or the destructor pops and deletes them.
 */
#include "interchange/aic/story/InXMLHandler.h"

#include "base/core/object/ZTErrors.h"
#include "interchange/aic/story/IXMLElement.h"

InXMLHandler::~InXMLHandler() {
    while (m_current) {
        IXMLElement *element = m_current;
        m_current = element->GetParent();
        delete element;
    }
}

int32_t InXMLHandler::StartRoot(const ZTString &, ZTXmlAttributes &) {
    return 0;
}

// When CreateChild makes no object, the current element stays the same and also receives the
// children of the skipped tag: an unknown tag inside "aic:ptabr" still lets an "aic:tbstp" within
// it reach the "aic:ptabr".
int32_t InXMLHandler::StartElement(ZTString name, ZTXmlAttributes &attributes) {
    if (m_current)
        return m_current->CreateChild(name, attributes);
    return StartRoot(name, attributes);
}

int32_t InXMLHandler::EndElement(ZTString name) {
    // The end tag of a skipped element normally differs from the current name and is ignored here.
    if (!m_current || m_current->GetName() != name)
        return 0;
    IXMLElement *element = m_current;
    // Popped before End runs, so End sees the parent as current; the element is deleted even when
    // End fails.
    m_current = element->GetParent();
    const int32_t r = element->End();
    delete element;
    return r;
}

int32_t InXMLHandler::ProcessingInstruction(ZTString target, ZTString data) {
    return m_current ? m_current->ProcessingInstruction(target, data) : 0;
}

int32_t InXMLHandler::Characters(ZTWString text) {
    return m_current ? m_current->Characters(text) : 0;
}

int32_t InXMLHandler::Error(ZTWString message) {
    m_errorText = message;
    return 0;
}

int32_t InXMLHandler::FatalError(ZTWString message) {
    m_errorText = message;
    return 0;
}

int32_t InXMLHandler::StartTable(IInTableDriver *, ZTXmlAttributes &) {
    return 0;
}

int32_t InXMLHandler::StartLayObj(IInLayObjDriver *, ZTXmlAttributes &) {
    return 0;
}

int32_t InXMLHandler::StartInlineLayObj(IInStoryDriver *story, ZTXmlAttributes &attributes) {
    if (!m_inlineLayObjMaker)
        return 0;
    // The maker's element has joined the stack through its constructor, so it is not deleted here,
    // even if Start fails.
    IXMLElement *layObj = m_inlineLayObjMaker(this, story);
    return layObj ? layObj->Start(attributes) : ZTErr::ALLOCERR;
}

int32_t InXMLHandler::StartInlineTable(IInStoryDriver *story, ZTXmlAttributes &attributes) {
    if (!m_inlineTableMaker)
        return 0;
    IXMLElement *table = m_inlineTableMaker(this, story);
    return table ? table->Start(attributes) : ZTErr::ALLOCERR;
}

/*
 * Passes parser events to the innermost open element, which is the head of a chain linked through
 * GetParent. A matching end tag takes that element off the chain, runs its OnEnd and deletes it,
 * so this handler owns the elements on the chain.
 */
#include "base/io/xml/ZTXmlEleParserHandler.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/IZTXmlElement.h"

ZTXmlEleParserHandler::~ZTXmlEleParserHandler() {
    while (m_current) {
        // The parent is read first because the link is gone once the element is deleted.
        IZTXmlElement *parent = m_current->GetParent();
        delete m_current;
        m_current = parent;
    }
}

int32_t ZTXmlEleParserHandler::StartElement(ZTWString name, ZTXmlAttributes &attributes) {
    if (m_current)
        return m_current->OnChild(name, attributes);
    if (SubErrHand *errors = SubErrHand::GetInstance())
        errors->SetErrorText(ZTWideToString(name, ZTCodePageMerged), ZTErr::XML_TAGUNKNOWN);
    return ZTErr::XML_TAGUNKNOWN;
}

int32_t ZTXmlEleParserHandler::EndElement(ZTWString name) {
    if (!m_current || m_current->GetName() != name)
        return 0;
    IZTXmlElement *element = m_current;
    // The parent becomes current before OnEnd runs, so GetCurrent already returns it there; the
    // element is deleted even when OnEnd fails.
    m_current = element->GetParent();
    const int32_t r = element->OnEnd();
    delete element;
    return r;
}

int32_t ZTXmlEleParserHandler::ProcessingInstruction(ZTWString target, ZTWString data) {
    return m_current ? m_current->OnProcessingInstruction(target, data) : 0;
}

int32_t ZTXmlEleParserHandler::Characters(ZTWString text) {
    return m_current ? m_current->OnText(text) : 0;
}

int32_t ZTXmlEleParserHandler::Error(ZTWString message) {
    m_errorText = message;
    return 0;
}

int32_t ZTXmlEleParserHandler::FatalError(ZTWString message) {
    m_errorText = message;
    return ZTErr::XML_FATALERROR;
}

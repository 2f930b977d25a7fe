#include "base/io/xml/_ZTXercesHandler.h"

#include <xercesc/sax/SAXParseException.hpp>

#include "base/core/object/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/ZTXmlParser.h"

#include <string>

namespace {

ZTWString NameOf(const XMLCh *localname, const XMLCh *qname) {
    return (qname && *qname) ? ZTXmlToWString(qname) : ZTXmlToWString(localname);
}

ZTWString MessageOf(const xercesc::SAXParseException &exc, const char16_t *fallback) {
    const XMLCh *message = exc.getMessage();
    return (message && *message) ? ZTXmlToWString(message) : ZTWString(fallback);
}

} // namespace

// --- _ZTXercesAttributes ---

bool _ZTXercesAttributes::InRange(int32_t i) const {
    return i >= 0 && static_cast<XMLSize_t>(i) < m_attributes->getLength();
}

int32_t _ZTXercesAttributes::GetLength() {
    return static_cast<int32_t>(m_attributes->getLength());
}

ZTWString _ZTXercesAttributes::GetName(int32_t i) {
    if (!InRange(i))
        return ZTWString();
    return NameOf(m_attributes->getLocalName(i), m_attributes->getQName(i));
}

ZTWString _ZTXercesAttributes::GetValue(int32_t i) {
    if (!InRange(i))
        return ZTWString();
    return ZTXmlToWString(m_attributes->getValue(i));
}

int32_t _ZTXercesAttributes::IndexOf(const ZTWString &name) {
    int index = m_attributes->getIndex(name.GetText());
    if (index < 0)
        index = m_attributes->getIndex(u"", name.GetText());
    return index < 0 ? -1 : index;
}

int32_t _ZTXercesAttributes::IndexOf(const char *name) {
    return IndexOf(ZTStringToWide(name, ZTCodePageWestern));
}

bool _ZTXercesAttributes::GetValue(ZTWString name, ZTWString &value) {
    value.Empty();
    const int32_t i = IndexOf(name);
    if (i < 0)
        return false;
    value = GetValue(i);
    return true;
}

bool _ZTXercesAttributes::GetValue(const char *name, ZTWString &value) {
    value.Empty();
    const int32_t i = IndexOf(name);
    if (i < 0)
        return false;
    value = GetValue(i);
    return true;
}

bool _ZTXercesAttributes::GetValue(const char *name, ZTString &value) {
    value.Empty();
    const int32_t i = IndexOf(name);
    if (i < 0)
        return false;
    value = ZTXmlToString(m_attributes->getValue(i));
    return true;
}

// --- _ZTXercesHandler ---

ZTWString _ZTXercesHandler::GetElementPath() const {
    ZTWString path;
    for (int32_t i = 0; i < m_openElements.GetCount(); ++i) {
        if (i > 0)
            path.AppendChar(u'/');
        path.Append(m_openElements.GetAt(i));
    }
    return path;
}

void _ZTXercesHandler::Refuse(const char *text) {
    m_result = ZTErr::XML_FATALERROR;
    if (SubErrHand *errors = SubErrHand::GetInstance())
        errors->SetErrorText(ZTString(text), m_result);
    throw _ZTXercesStop();
}

void _ZTXercesHandler::startDocument() {
    if (m_result)
        return;
    m_result = m_handler->StartDocument();
    StopOnResult();
}

void _ZTXercesHandler::endDocument() {
    // The handler always hears of the end, even after it stopped the delivery.
    m_endSent = true;
    const int32_t r = m_handler->EndDocument();
    if (!m_result)
        m_result = r;
}

void _ZTXercesHandler::EndAfterStop() {
    if (!m_endSent)
        endDocument();
}

void _ZTXercesHandler::startElement(const XMLCh *const, const XMLCh *const localname, const XMLCh *const qname,
                                    const xercesc::Attributes &attrs) {
    if (m_result)
        return;
    // The parser's cost grows with the square of the depth; no document of the system comes
    // near the limit.
    if (m_depth >= m_maxDepth) {
        const std::string text = "XML elements nested deeper than " + std::to_string(m_maxDepth) + " levels";
        Refuse(text.c_str());
    }
    ++m_depth;
    const ZTWString name = NameOf(localname, qname);
    _ZTXercesAttributes attributes(attrs);
    m_result = m_handler->StartElement(name, attributes);
    const int32_t pushed = m_openElements.Add(name);
    if (pushed && !m_result)
        m_result = pushed;
    StopOnResult();
}

void _ZTXercesHandler::endElement(const XMLCh *const, const XMLCh *const localname, const XMLCh *const qname) {
    if (m_result)
        return;
    --m_depth;
    const ZTWString name = NameOf(localname, qname);
    m_result = m_handler->EndElement(name);
    const int32_t last = m_openElements.GetCount() - 1;
    if (last >= 0 && m_openElements.GetAt(last) == name)
        m_openElements.RemoveAt(last);
    StopOnResult();
}

void _ZTXercesHandler::characters(const XMLCh *const chars, const XMLSize_t length) {
    if (m_result)
        return;
    m_result = m_handler->Characters(ZTXmlToWString(chars, static_cast<int32_t>(length)));
    StopOnResult();
}

void _ZTXercesHandler::ignorableWhitespace(const XMLCh *const, const XMLSize_t) {}

void _ZTXercesHandler::processingInstruction(const XMLCh *const target, const XMLCh *const data) {
    if (m_result)
        return;
    m_result = m_handler->ProcessingInstruction(ZTXmlToWString(target), ZTXmlToWString(data));
    StopOnResult();
}

void _ZTXercesHandler::warning(const xercesc::SAXParseException &exc) {
    if (m_result)
        return;
    m_result = m_handler->Warning(MessageOf(exc, u"XML warning (no text available)"));
    StopOnResult();
}

void _ZTXercesHandler::error(const xercesc::SAXParseException &exc) {
    if (m_result)
        return;
    m_result = m_handler->Error(MessageOf(exc, u"XML error (no error text available)"));
    StopOnResult();
}

void _ZTXercesHandler::fatalError(const xercesc::SAXParseException &exc) {
    if (m_result)
        return;
    ZTWString message = MessageOf(exc, u"XML fatal error (no error text available)");
    m_result = m_handler->FatalError(message);
    if (!m_result)
        m_result = ZTErr::XML_FATALERROR;
    if (m_openElements.GetCount() > 0) {
        message.Append(u" [");
        message.Append(GetElementPath());
        message.AppendChar(u']');
    }
    if (SubErrHand *errors = SubErrHand::GetInstance())
        errors->SetErrorText(ZTWideToString(message, ZTCodePageMerged), m_result);
}

void _ZTXercesHandler::internalEntityDecl(const XMLCh *const, const XMLCh *const) {
    Refuse("XML documents with entity declarations are not accepted");
}

void _ZTXercesHandler::externalEntityDecl(const XMLCh *const, const XMLCh *const, const XMLCh *const) {
    Refuse("XML documents with entity declarations are not accepted");
}

void _ZTXercesHandler::unparsedEntityDecl(const XMLCh *const, const XMLCh *const, const XMLCh *const,
                                          const XMLCh *const) {
    Refuse("XML documents with entity declarations are not accepted");
}

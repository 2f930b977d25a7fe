// The adapter between the SAX2 callbacks of the parser and a ZTXmlParserHandler. Used only by
// the parse entry points; nothing else sees the parser's own types.
#pragma once

#include <cstdint>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXmlParserHandler.h"

// The parser's attribute list of the current start tag, not owned.
class _ZTXercesAttributes : public ZTXmlAttributes {
public:
    explicit _ZTXercesAttributes(const xercesc::Attributes &attributes) : m_attributes(&attributes) {}

    int32_t GetLength() override;
    ZTWString GetName(int32_t i) override;
    bool GetValue(ZTWString name, ZTWString &value) override;
    bool GetValue(const char *name, ZTWString &value) override;
    bool GetValue(const char *name, ZTString &value) override;
    ZTWString GetValue(int32_t i) override;
    int32_t IndexOf(const char *name) override;
    int32_t IndexOf(const ZTWString &name) override;

private:
    bool InRange(int32_t i) const;

    const xercesc::Attributes *m_attributes;
};

class _ZTXercesHandler : public xercesc::DefaultHandler {
public:
    explicit _ZTXercesHandler(ZTXmlParserHandler *handler) : m_handler(handler) {}

    int32_t GetResult() const { return m_result; }

    void startDocument() override;
    void endDocument() override;
    void startElement(const XMLCh *const uri, const XMLCh *const localname, const XMLCh *const qname,
                      const xercesc::Attributes &attrs) override;
    void endElement(const XMLCh *const uri, const XMLCh *const localname, const XMLCh *const qname) override;
    void characters(const XMLCh *const chars, const XMLSize_t length) override;
    void ignorableWhitespace(const XMLCh *const chars, const XMLSize_t length) override;
    void processingInstruction(const XMLCh *const target, const XMLCh *const data) override;
    void warning(const xercesc::SAXParseException &exc) override;
    void error(const xercesc::SAXParseException &exc) override;
    void fatalError(const xercesc::SAXParseException &exc) override;

private:
    // The names of the open elements joined with "/".
    ZTWString GetElementPath() const;

    int32_t m_result = 0;
    ZTXmlParserHandler *m_handler;
    ZTWStrArr m_openElements;
};

// The adapter between the SAX2 callbacks of the parser and a ZTXmlParserHandler. Used only by
// the parse entry points; nothing else sees the parser's own types.
#pragma once

#include <cstdint>
#include <vector>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXmlParserHandler.h"
#include "base/io/xml/_ZTXercesStop.h"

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
    // Start tags nested deeper than maxDepth end the parse with 0x700B4.
    _ZTXercesHandler(ZTXmlParserHandler *handler, int32_t maxDepth) : m_handler(handler), m_maxDepth(maxDepth) {}

    int32_t GetResult() const { return m_result; }
    // After a stop the parser sends no end of document; the handler still hears of it.
    void EndAfterStop();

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

    // The system's documents declare no entities; a declaration ends the parse, so that no
    // expansion, however large, can follow.
    void internalEntityDecl(const XMLCh *const name, const XMLCh *const value) override;
    void externalEntityDecl(const XMLCh *const name, const XMLCh *const publicId, const XMLCh *const systemId) override;
    void unparsedEntityDecl(const XMLCh *const name, const XMLCh *const publicId, const XMLCh *const systemId,
                            const XMLCh *const notationName) override;

private:
    // Names and blank runs recur all through a document: short texts are kept and shared
    // rather than allocated anew for every event.
    ZTWString Shared(const XMLCh *units, int32_t n);
    // The same for a zero-terminated element name.
    ZTWString SharedName(const XMLCh *name);

    // Throws _ZTXercesStop when the result is set.
    void StopOnResult() const {
        if (m_result)
            throw _ZTXercesStop();
    }
    [[noreturn]] void Refuse(const char *text);

    // The names of the open elements joined with "/".
    ZTWString GetElementPath() const;

    int32_t m_result = 0;
    ZTXmlParserHandler *m_handler;
    // An open element: its name, and where the parser wrote it (its end tag names it from
    // the same place).
    struct OpenElement {
        const XMLCh *written;
        ZTWString name;
    };
    // A plain vector: an element costs a push and a pop, not a generic array cell.
    std::vector<OpenElement> m_openElements;
    int32_t m_maxDepth;
    int32_t m_depth = 0;
    static constexpr int32_t kSharedSlots = 64;
    static constexpr int32_t kSharedLength = 32;
    ZTWString m_shared[kSharedSlots];
    ZTWString m_lastBlank;
    bool m_endSent = false;
};

// The parse behind every entry point, over any input source; the parser platform must be up.
int32_t _ZTXmlParseSource(ZTXmlParserHandler *handler, const xercesc::InputSource &source, bool namespaces = true);

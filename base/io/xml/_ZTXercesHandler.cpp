/*
 * Turns the parser's SAX2 callbacks into events of a ZTXmlParserHandler. The shared state is
 * m_result: once an event sets it, StopOnResult leaves the parser by throwing _ZTXercesStop, and
 * later content events return at once. The end of the document is still delivered, by EndAfterStop
 * if the parser did not send it, and GetResult then gives the outcome. Open elements are kept on a
 * stack that supplies end tag names and the path in fatal error texts, while short names and blank
 * runs are reused from a small table of slots.
 */
#include "base/io/xml/_ZTXercesHandler.h"

#include <xercesc/sax/SAXParseException.hpp>

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/ZTXmlParser.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <utility>

namespace {

// The name as written, prefix included, wins; the local name serves only when the parser gives no
// qualified name.
ZTWString NameOf(const XMLCh *localname, const XMLCh *qname) {
    return (qname && *qname) ? ZTXmlToWString(qname) : ZTXmlToWString(localname);
}

// Space, line feed, tab and carriage return, one bit each: one test a unit.
constexpr uint64_t kBlankUnits = (1ull << u' ') | (1ull << u'\n') | (1ull << u'\t') | (1ull << u'\r');

bool IsBlank(const XMLCh *units, int32_t n) {
    // The comparison with the space must come first: it keeps the shift at 32 or less, since
    // shifting a 64-bit value by 64 or more is undefined. A tab tests bit 9; "A" (65) never
    // reaches the shift. A run of no units counts as blank.
    for (int32_t i = 0; i < n; ++i)
        if (units[i] > u' ' || ((kBlankUnits >> units[i]) & 1u) == 0)
            return false;
    return true;
}

// Whether n units are the same.
bool SameUnits(const char16_t *a, const XMLCh *b, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Whether the zero-terminated units are the text (null reads as empty).
bool SameText(const ZTWString &text, const XMLCh *units) {
    // The final test for 0 rejects longer names: "row" against "rows" matches three units and then
    // finds "s".
    const int32_t n = text.GetLength();
    if (!units)
        return n == 0;
    // A shorter text ends in a 0 unit, which no unit of `text` matches.
    return SameUnits(text.GetText(), units, n) && units[n] == 0;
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
    // An index out of range and an empty attribute both give an empty string; the forms returning
    // bool tell a missing attribute from an empty one.
    if (!InRange(i))
        return ZTWString();
    return ZTXmlToWString(m_attributes->getValue(i));
}

int32_t _ZTXercesAttributes::IndexOf(const ZTWString &name) {
    // The name is looked up first as written, then as a local name in no namespace.
    int index = m_attributes->getIndex(name.GetText());
    if (index < 0)
        index = m_attributes->getIndex(u"", name.GetText());
    return index < 0 ? -1 : index;
}

int32_t _ZTXercesAttributes::IndexOf(const char *name) {
    return IndexOf(ZTStringToWide(name, ZTCodePageWestern));
}

bool _ZTXercesAttributes::GetValue(ZTWString name, ZTWString &value) {
    // Emptied before the lookup, so a missing attribute does not leave the caller's old text
    // behind.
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
    // The 8-bit value can be shorter than the wide one: units without a byte in code page 1000 are
    // dropped, and reading ends after 65523 units.
    value = ZTXmlToString(m_attributes->getValue(i));
    return true;
}

// --- _ZTXercesHandler ---

ZTWString _ZTXercesHandler::Shared(const XMLCh *units, int32_t n) {
    if (!units || n <= 0)
        return ZTWString();
    if (n > kSharedLength)
        return ZTWString(units, n);
    // The parser hands a recurring name over from one place; the place picks the slot, the
    // units decide.
    const uint32_t hash = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(units) >> 3) ^ static_cast<uint32_t>(n);
    // For units at address 0x1000 and n = 5, 512 ^ 5 is 517, and 517 % 64 picks slot 5.
    ZTWString &slot = m_shared[hash % kSharedSlots];
    // The lengths are compared first, so memcmp stays inside both texts.
    if (slot.GetLength() == n && std::memcmp(slot.GetText(), units, static_cast<size_t>(n) * sizeof(XMLCh)) == 0)
        return slot;
    slot = ZTWString(units, n);
    return slot;
}

ZTWString _ZTXercesHandler::SharedName(const XMLCh *name) {
    // Sorting out the empty name here means an unused slot, whose text is empty, cannot match
    // below.
    if (!name || !*name)
        return ZTWString();
    // A recurring name comes from one place; comparing it to the slot's text also finds its end.
    ZTWString &slot = m_shared[static_cast<uint32_t>(reinterpret_cast<uintptr_t>(name) >> 3) % kSharedSlots];
    if (SameText(slot, name))
        return slot;
    const int32_t n = ZTXmlStrLen(name);
    // A long name leaves the slot as it was, so the short name kept there can still be found.
    if (n > kSharedLength)
        return ZTWString(name, n);
    slot = ZTWString(name, n);
    return slot;
}

ZTWString _ZTXercesHandler::GetElementPath() const {
    ZTWString path;
    // Runs from the outermost element inwards, for example "root/list/item".
    for (size_t i = 0; i < m_openElements.size(); ++i) {
        if (i > 0)
            path.AppendChar(u'/');
        path.Append(m_openElements[i].name);
    }
    return path;
}

void _ZTXercesHandler::Refuse(const char *text) {
    // Set before the throw, so that the end of document sent after the stop cannot replace the
    // code with its own result.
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
    // An earlier error outranks what the handler returns here. Nothing is thrown, as no events are
    // left to hold back.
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
    // Counted only after the check: with a limit of 2, a second nested element raises the depth to
    // 2, and a third is refused before the handler hears of it.
    ++m_depth;
    const XMLCh *written = (qname && *qname) ? qname : localname;
    ZTWString name = SharedName(written);
    // Only points at the parser's list, so a handler must copy the values it needs before
    // StartElement returns.
    _ZTXercesAttributes attributes(attrs);
    m_result = m_handler->StartElement(name, attributes);
    try {
        m_openElements.push_back({written, std::move(name)});
    } catch (const std::bad_alloc &) {
        // An error from the handler is kept in preference to the failed allocation.
        if (!m_result)
            m_result = ZTErr::ALLOCERR;
    }
    StopOnResult();
}

void _ZTXercesHandler::endElement(const XMLCh *const, const XMLCh *const localname, const XMLCh *const qname) {
    if (m_result)
        return;
    --m_depth;
    // The end tag names the innermost open element; its stored name is shared, not copied.
    const XMLCh *written = (qname && *qname) ? qname : localname;
    ZTWString name;
    // Equal addresses settle the match without reading the name; otherwise the text decides. If
    // neither fits, the stack stays as it is and the name is taken from the tag.
    if (!m_openElements.empty() &&
        (m_openElements.back().written == written || SameText(m_openElements.back().name, written))) {
        // Moved out before the pop, which destroys the entry.
        name = std::move(m_openElements.back().name);
        m_openElements.pop_back();
    } else {
        name = SharedName(written);
    }
    m_result = m_handler->EndElement(std::move(name));
    StopOnResult();
}

void _ZTXercesHandler::characters(const XMLCh *const chars, const XMLSize_t length) {
    if (m_result)
        return;
    const int32_t n = static_cast<int32_t>(length);
    // Text over 32 units is passed on without a blank test, as it would not fit a slot anyway.
    if (n > kSharedLength) {
        m_result = m_handler->Characters(ZTXmlToWString(chars, n));
    } else if (n > 0 && n == m_lastBlank.GetLength() && SameUnits(m_lastBlank.GetText(), chars, n)) {
        // Indentation repeats: most blank runs are the one before.
        m_result = m_handler->Characters(m_lastBlank);
    } else if (IsBlank(chars, n)) {
        // An empty run also ends up here and reaches the handler as an empty string. Remembering
        // the run lets the next equal one skip both the blank test and the slot lookup.
        m_lastBlank = Shared(chars, n);
        m_result = m_handler->Characters(m_lastBlank);
    } else {
        m_result = m_handler->Characters(ZTXmlToWString(chars, n));
    }
    StopOnResult();
}

// Whitespace the parser itself reports as ignorable is not passed on; blank runs reach the handler
// only through characters.
void _ZTXercesHandler::ignorableWhitespace(const XMLCh *const, const XMLSize_t) {}

void _ZTXercesHandler::processingInstruction(const XMLCh *const target, const XMLCh *const data) {
    if (m_result)
        return;
    // An instruction without data arrives with an empty string, since the conversion gives that
    // for null.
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
    // A handler cannot turn a fatal error into success by returning 0; a code of its own is kept.
    if (!m_result)
        m_result = ZTErr::XML_FATALERROR;
    // The path is added after the handler's call, so the handler gets the plain message. The
    // detail text set below replaces the one its FatalError may have left, and reads like "message
    // [root/list]".
    if (!m_openElements.empty()) {
        message.Append(u" [");
        message.Append(GetElementPath());
        message.AppendChar(u']');
    }
    if (SubErrHand *errors = SubErrHand::GetInstance())
        errors->SetErrorText(ZTWideToString(message, ZTCodePageMerged), m_result);
}

void _ZTXercesHandler::internalEntityDecl(const XMLCh *const, const XMLCh *const) {
    // Refuse does not return, so the parse stops at the declaration, before any content could use
    // the entity.
    Refuse("XML documents with entity declarations are not accepted");
}

void _ZTXercesHandler::externalEntityDecl(const XMLCh *const, const XMLCh *const, const XMLCh *const) {
    Refuse("XML documents with entity declarations are not accepted");
}

void _ZTXercesHandler::unparsedEntityDecl(const XMLCh *const, const XMLCh *const, const XMLCh *const,
                                          const XMLCh *const) {
    Refuse("XML documents with entity declarations are not accepted");
}

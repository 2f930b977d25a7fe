/*
 * Supplies the default behaviour of every event. A wide event converts its text to code page 1000
 * and calls the 8-bit form of the same event, which returns 0, so whatever a reader does not
 * override is ignored and the parse goes on. Warnings and errors have only a wide form and also
 * return 0; a fatal error returns its code. Short names and blank runs pass through the table
 * m_recurring, so a repeated text is converted once while its slot lasts.
 */
#include "base/io/xml/ZTXmlParserHandler.h"

#include <cstdint>

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/_ZTXmlText.h"

namespace {

// The 8-bit form handed to the 8-bit events: code page 1000, "?" for a unit without a byte.
ZTString Merged(const ZTWString &text) {
    return _ZTXmlUnitsToMerged(text.GetText(), text.GetLength(), '?');
}

bool IsBlank(const ZTWString &text) {
    const char16_t *units = text.GetText();
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (units[i] != u' ' && units[i] != u'\n' && units[i] != u'\t' && units[i] != u'\r')
            return false;
    return true;
}

} // namespace

ZTXmlParserHandler::~ZTXmlParserHandler() = default;

// The kept wide copy holds the reading layer's shared buffer unchanged (copies share a buffer
// only until one of them is written to), so the same buffer means the same text.
ZTString ZTXmlParserHandler::MergedRecurring(const ZTWString &text) {
    const int32_t n = text.GetLength();
    // Empty and longer texts bypass the table, so a slot never holds more than 32 units.
    if (n == 0 || n > 32)
        return Merged(text);
    // The slot comes from the buffer address: 0x1230 >> 4 is 291, and 291 % 64 gives slot 35.
    // Buffers 1024 bytes apart share a slot and replace each other.
    RecurringText &slot = m_recurring[(reinterpret_cast<uintptr_t>(text.GetText()) >> 4) % 64];
    if (slot.wide.GetText() != text.GetText() || slot.wide.GetLength() != n) {
        // The wide copy is set last: if the conversion throws, the slot still holds its old
        // matching pair.
        slot.narrow = Merged(text);
        slot.wide = text;
    }
    return slot.narrow;
}

int32_t ZTXmlParserHandler::StartDocument() {
    return 0;
}

int32_t ZTXmlParserHandler::EndDocument() {
    return 0;
}

int32_t ZTXmlParserHandler::StartElement(ZTString, ZTXmlAttributes &) {
    return 0;
}

int32_t ZTXmlParserHandler::StartElement(ZTWString name, ZTXmlAttributes &attributes) {
    // The narrow argument selects the 8-bit overload; passing the wide name on would call this
    // method again without end.
    return StartElement(MergedRecurring(name), attributes);
}

int32_t ZTXmlParserHandler::EndElement(ZTString) {
    return 0;
}

int32_t ZTXmlParserHandler::EndElement(ZTWString name) {
    return EndElement(MergedRecurring(name));
}

int32_t ZTXmlParserHandler::ProcessingInstruction(ZTString, ZTString) {
    return 0;
}

int32_t ZTXmlParserHandler::ProcessingInstruction(ZTWString target, ZTWString data) {
    return ProcessingInstruction(Merged(target), Merged(data));
}

int32_t ZTXmlParserHandler::Characters(ZTString) {
    return 0;
}

int32_t ZTXmlParserHandler::Characters(ZTWString text) {
    // Only short blank runs use the table; other text would push the names out of their slots.
    return Characters(text.GetLength() <= 32 && IsBlank(text) ? MergedRecurring(text) : Merged(text));
}

int32_t ZTXmlParserHandler::Warning(ZTWString) {
    return 0;
}

int32_t ZTXmlParserHandler::Error(ZTWString) {
    return 0;
}

int32_t ZTXmlParserHandler::FatalError(ZTWString message) {
    if (SubErrHand *errors = SubErrHand::GetInstance())
        errors->SetErrorText(ZTWideToString(message, ZTCodePageMerged), ZTErr::XML_FATALERROR);
    return ZTErr::XML_FATALERROR;
}

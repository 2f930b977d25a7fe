#include "base/core/stream/TextWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstring>

// --- TextWriter --------------------------------------------------------------------------

TextWriter::~TextWriter() = default;

int32_t TextWriter::Open() {
    return 0;
}

int32_t TextWriter::Close() {
    return 0;
}

int32_t TextWriter::Abort() {
    return 0;
}

int32_t TextWriter::WriteString(const ZTString &text) {
    return WriteText(text.GetText(), text.GetLength());
}

// --- ZTWTextWriter -----------------------------------------------------------------------

ZTWTextWriter::~ZTWTextWriter() = default;

int32_t ZTWTextWriter::Open() {
    return 0;
}

int32_t ZTWTextWriter::Close() {
    return 0;
}

int32_t ZTWTextWriter::Abort() {
    return 0;
}

int32_t ZTWTextWriter::WriteText(const char16_t *text, int32_t count) {
    return WriteString(ZTWString(text, count == 0 ? -1 : count));
}

int32_t ZTWTextWriter::WriteString(const ZTWString &text) {
    const char16_t *units = text.GetText();
    for (int32_t i = 0, n = text.GetLength(); i < n; ++i) {
        int32_t rc = WriteChar(units[i]);
        if (rc != 0)
            return rc;
    }
    return 0;
}

// --- StringWriter ------------------------------------------------------------------------

int32_t StringWriter::Open() {
    m_target->Empty();
    return 0;
}

int32_t StringWriter::WriteChar(char ch) {
    if (ch == '\0')
        return 0;
    uint16_t before = m_target->GetLength();
    m_target->AppendChar(ch);
    // An 8-bit string stops growing at its maximum length or when memory runs out.
    return m_target->GetLength() > before ? 0 : ZTErr::ALLOCERR;
}

int32_t StringWriter::WriteText(const char *text, uint16_t) {
    if (!text)
        return 0;
    std::size_t wanted = std::size_t(m_target->GetLength()) + std::strlen(text);
    m_target->AppendText(text);
    return m_target->GetLength() < wanted ? ZTErr::ALLOCERR : 0;
}

int32_t StringWriter::WriteString(const ZTString &text) {
    std::size_t wanted = std::size_t(m_target->GetLength()) + text.GetLength();
    m_target->Append(text);
    return m_target->GetLength() < wanted ? ZTErr::ALLOCERR : 0;
}

// --- ZTWStringWriter ---------------------------------------------------------------------

int32_t ZTWStringWriter::Open() {
    m_target->Empty();
    return 0;
}

int32_t ZTWStringWriter::WriteChar(char16_t unit) {
    m_target->AppendChar(unit);
    return 0;
}

int32_t ZTWStringWriter::WriteText(const char16_t *text, int32_t count) {
    m_target->Append(ZTWString(text, count));
    return 0;
}

int32_t ZTWStringWriter::WriteString(const ZTWString &text) {
    m_target->Append(text);
    return 0;
}

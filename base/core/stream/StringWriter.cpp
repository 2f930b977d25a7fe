/*
 * Appends text to the target string and detects failure by its length, since a string that could
 * not grow stays shorter than expected.
 */
#include "base/core/stream/StringWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"

#include <cstring>

int32_t StringWriter::Open() {
    m_target->Empty();
    return 0;
}

int32_t StringWriter::WriteChar(char ch) {
    // A zero character is dropped and counts as success.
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
    // Taken before the append and in size_t, because the sum can exceed 16 bits.
    std::size_t wanted = std::size_t(m_target->GetLength()) + std::strlen(text);
    m_target->AppendText(text);
    return m_target->GetLength() < wanted ? ZTErr::ALLOCERR : 0;
}

int32_t StringWriter::WriteString(const ZTString &text) {
    std::size_t wanted = std::size_t(m_target->GetLength()) + text.GetLength();
    m_target->Append(text);
    return m_target->GetLength() < wanted ? ZTErr::ALLOCERR : 0;
}

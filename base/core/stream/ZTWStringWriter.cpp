/*
 * Passes each write straight on to the target string, which therefore holds the text without a
 * Close and must outlive the writer.
 */
#include "base/core/stream/ZTWStringWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"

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

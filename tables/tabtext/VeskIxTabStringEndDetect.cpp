/*
 * Recognises a separator one character at a time, keeping the count of matched characters in
 * m_matched between calls until a mismatch, a full match or Reset returns it to zero.
 */
#include "tables/tabtext/VeskIxTabStringEndDetect.h"

VeskIxTabStringEndDetect::VeskIxTabStringEndDetect(const char16_t *endString) {
    if (endString)
        m_endString = ZTWString(endString);
}

void VeskIxTabStringEndDetect::SetEndString(const ZTWString &endString) {
    m_endString = endString;
}

int32_t VeskIxTabStringEndDetect::IsLineEnd(char16_t c) {
    // With the end string "ab", a gives 0 and b then gives 1.
    const char16_t expected = m_matched < m_endString.GetLength() ? m_endString.GetAt(m_matched) : 0;
    if (c != expected) {
        m_matched = 0;
        return 0;
    }
    // An empty end string never completes: the count passes its length without reaching it.
    if (++m_matched != m_endString.GetLength())
        return 0;
    m_matched = 0;
    return 1;
}

int32_t VeskIxTabStringEndDetect::Reset() {
    m_matched = 0;
    return 0;
}

/*
 * Reads a string's characters from a position that Open resets, asking for the string's length
 * afresh on each call.
 */
#include "base/core/stream/StringReader.h"

#include "base/core/string/ZTString.h"

#include <cstring>

// Only the address is kept, so the string must outlive the reader.
StringReader::StringReader(const ZTString &text) : m_text(&text) {}

int32_t StringReader::Open() {
    m_status = 0;
    m_position = 0;
    return 0;
}

int16_t StringReader::Read(void *dest, int16_t count) {
    m_status = 0;
    uint16_t length = m_text->GetLength();
    uint16_t left = m_position < length ? uint16_t(length - m_position) : uint16_t(0);
    uint16_t n = count > 0 ? static_cast<uint16_t>(count) : uint16_t(0);
    if (n > left)
        n = left;
    if (n > 0) {
        std::memcpy(dest, m_text->GetText() + m_position, n);
        m_position = static_cast<uint16_t>(m_position + n);
    }
    // Status 1 arrives together with the last bytes here, whereas ReadByte sets it on the call
    // after them.
    if (m_position >= length)
        m_status = 1;
    return n > 0 ? static_cast<int16_t>(n) : int16_t(-1);
}

int32_t StringReader::ReadByte() {
    if (m_position >= m_text->GetLength()) {
        m_status = 1;
        return -1;
    }
    m_status = 0;
    return m_text->GetAt(m_position++);
}

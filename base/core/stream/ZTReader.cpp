#include "base/core/stream/ZTReader.h"

#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTString.h"

#include <cstring>

// --- ZTReader ----------------------------------------------------------------------------

ZTReader::~ZTReader() = default;

int32_t ZTReader::Open() {
    return 0;
}

int32_t ZTReader::Close() {
    return 0;
}

int32_t ZTReader::ReadByte() {
    uint8_t byte = 0;
    return Read(&byte, 1) == 1 ? int32_t(byte) : -1;
}

int32_t ZTReader::GetStatus() const {
    return m_status;
}

// --- PtrReader ---------------------------------------------------------------------------

PtrReader::PtrReader(const void *data, uint32_t size) {
    Init(data, size);
}

void PtrReader::Init(const void *data, uint32_t size) {
    m_data = static_cast<const uint8_t *>(data);
    m_window = m_data;
    m_windowEnd = m_data ? m_data + size : m_data;
}

int32_t PtrReader::Open() {
    m_status = 0;
    m_window = m_data;
    return 0;
}

int16_t PtrReader::Read(void *dest, int16_t count) {
    m_status = 0;
    int32_t n = count;
    const uint32_t left = static_cast<uint32_t>(m_windowEnd - m_window);
    if (n > 0 && uint32_t(n) > left) {
        // A short read already reports the end.
        m_status = 1;
        n = static_cast<int32_t>(left);
    }
    if (n <= 0)
        return -1;
    std::memcpy(dest, m_window, static_cast<std::size_t>(n));
    m_window += n;
    return static_cast<int16_t>(n);
}

int32_t PtrReader::ReadByte() {
    if (m_window >= m_windowEnd) {
        m_status = 1;
        return -1;
    }
    return *m_window++;
}

// --- StringReader ------------------------------------------------------------------------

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

// --- ZTBufferReader ----------------------------------------------------------------------

int32_t ZTBufferReader::Open() {
    m_position = 0;
    return 0;
}

int16_t ZTBufferReader::Read(void *dest, int16_t count) {
    if (!m_buffer) {
        m_status = 1;
        return -1;
    }
    int32_t size = m_buffer->GetSize();
    if (m_position >= size) {
        m_status = 1;
        return 0;
    }
    if (count <= 0)
        return -1;
    int32_t left = size - m_position;
    int32_t n = count < left ? count : left;
    m_buffer->Read(dest, m_position, n);
    m_position += n;
    return static_cast<int16_t>(n);
}

// --- _SubReader --------------------------------------------------------------------------

int16_t _SubReader::Read(void *dest, int16_t count) {
    m_status = 0;
    int32_t n = count;
    uint32_t left = m_limit > m_consumed ? m_limit - m_consumed : 0;
    if (n > 0 && uint32_t(n) > left) {
        m_status = 1;
        n = static_cast<int32_t>(left);
    }
    if (n <= 0)
        return -1;
    int16_t got = m_inner->Read(dest, static_cast<int16_t>(n));
    if (got < 1)
        m_status = m_inner->GetStatus();
    else
        m_consumed += static_cast<uint32_t>(got);
    return got;
}

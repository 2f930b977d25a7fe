/*
 * Reads a memory block through a window whose start advances as bytes are taken and whose end
 * stays put, so Open rewinds by resetting the start alone.
 */
#include "base/core/stream/PtrReader.h"

#include <cstring>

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
    // Covers a count of zero or less as well as an empty window; in the first case the status
    // stays 0.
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

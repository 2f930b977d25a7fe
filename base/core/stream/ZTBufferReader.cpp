/*
 * Hands out a buffer's bytes from a running position and asks for the size on each Read, so a
 * buffer that has grown can be read further.
 */
#include "base/core/stream/ZTBufferReader.h"

#include "base/core/stream/ZTBuffer.h"

#include <cstring>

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
    // Tested before the count: at the end even a count of 0 returns 0 and sets the status, while
    // earlier it returns -1.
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

/*
 * Appends at a running position that moves only after a successful write; without a buffer, Write
 * drops the bytes and returns 0. After Open, the first write cuts the buffer behind its own bytes.
 */
#include "base/core/stream/ZTBufferWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"

#include <cstring>

int32_t ZTBufferWriter::Open() {
    m_position = 0;
    return 0;
}

int32_t ZTBufferWriter::Write(const void *src, uint16_t count) {
    if (!m_buffer)
        return 0;
    int32_t rc = m_buffer->Write(src, m_position, count);
    if (rc == 0)
        m_position += count;
    return rc;
}

/*
 * Moves bytes between a caller's memory and the ZTBuffer, with one position shared by reading,
 * writing and seeking. A successful transfer advances the position by the count it returns. Write
 * grows the buffer when the data would pass its size and keeps the fill mark at the furthest
 * written byte. A refused write returns 0 and sets the failure state, while a read at or past the
 * end just returns 0.
 */
#include "host/core/InBufferRW.h"

#include <cstring>
#include <limits>

uint32_t InBufferRW::Read(void *buffer, uint32_t count) {
    const int64_t size = m_buffer.GetSize();
    if (!buffer || m_position >= size)
        return 0;
    const int64_t available = size - m_position;
    const uint32_t n = static_cast<uint32_t>(count < available ? count : available);
    m_buffer.Read(buffer, static_cast<int32_t>(m_position), static_cast<int32_t>(n));
    m_position += n;
    return n;
}

uint32_t InBufferRW::Write(const void *buffer, uint32_t count) {
    if (count == 0)
        return 0;
    const int64_t end = m_position + count;
    // The margin keeps the grown size below within int32_t: position, count and 1024 together stay
    // under the limit. A count of 0 has already returned, so a null buffer with nothing to write
    // is no failure.
    if (!buffer || end > std::numeric_limits<int32_t>::max() - 2048 - static_cast<int64_t>(count)) {
        m_state = kStreamStateFailure;
        return 0;
    }
    // At position 0, 100 bytes grow an empty buffer to 1024, and 2000 bytes grow it to 3024.
    if (end > m_buffer.GetSize()) {
        // Grow ahead of the data, so that a run of small writes resizes seldom.
        const int64_t size = m_position + 1024 + (count > 1024 ? count : 0);
        const int32_t fill = m_buffer.GetFill();
        if (m_buffer.SetSize(static_cast<int32_t>(size)) != 0) {
            m_state = kStreamStateFailure;
            return 0;
        }
        // Growing alone writes nothing, so the fill mark goes back to where it was before the
        // resize.
        m_buffer.SetFill(fill);
    }
    if (m_buffer.MakeUnique() != 0 || !m_buffer.GetData()) {
        m_state = kStreamStateFailure;
        return 0;
    }
    std::memcpy(m_buffer.GetData() + m_position, buffer, count);
    if (m_buffer.GetFill() < end)
        m_buffer.SetFill(static_cast<int32_t>(end));
    m_position = end;
    return count;
}

int64_t InBufferRW::Seek(int64_t offset, SeekMode mode) {
    int64_t next = m_position;
    switch (mode) {
    case kSeekFromStart:
        next = offset;
        break;
    case kSeekFromCurrent:
        next = m_position + offset;
        break;
    case kSeekFromEnd:
        // The offset counts backwards here: size 1024 and offset 24 give position 1000.
        next = m_buffer.GetSize() - offset;
        break;
    default:
        break;
    }
    if (next < 0)
        return -1;
    m_position = next;
    return m_position;
}

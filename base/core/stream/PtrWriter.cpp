/*
 * Appends bytes to a caller's block and, when a write does not fit, reports the size to enlarge
 * to.
 */
#include "base/core/stream/PtrWriter.h"

#include "base/core/object/ZTErrors.h"

#include <cstring>

void PtrWriter::Init(void *data, uint32_t limit) {
    m_data = static_cast<uint8_t *>(data);
    m_limit = limit;
    m_needed = limit;
}

int32_t PtrWriter::Open() {
    // Only the fill count restarts; block, limit and needed size stay as they were.
    m_written = 0;
    return 0;
}

int32_t PtrWriter::WriteByte(uint8_t byte) {
    if (!m_data || (m_limit != 0 && m_written >= m_limit)) {
        m_needed = m_written + 1;
        return ZTErr::ALLOCERR;
    }
    m_data[m_written++] = byte;
    return 0;
}

int32_t PtrWriter::Write(const void *src, uint16_t count) {
    // Summed in 64 bits, so the limit test sees the true end even past the 32-bit range.
    uint64_t end = uint64_t(m_written) + count;
    if ((!m_data && count > 0) || (m_limit != 0 && end > m_limit)) {
        // Callers enlarge their block to `needed` and write again.
        m_needed = static_cast<uint32_t>(end);
        return ZTErr::ALLOCERR;
    }
    if (count > 0)
        std::memcpy(m_data + m_written, src, count);
    m_written = static_cast<uint32_t>(end);
    return 0;
}

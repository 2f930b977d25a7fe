/*
 * Supplies the default behaviour of a byte source and the reading side of a length-limited view of
 * another reader.
 */
#include "base/core/stream/ZTReader.h"

#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/_SubReader.h"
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
    // Widening the unsigned byte keeps the data byte 0xFF (255) distinct from the failure value
    // -1.
    return Read(&byte, 1) == 1 ? int32_t(byte) : -1;
}

int32_t ZTReader::GetStatus() const {
    return m_status;
}

// --- _SubReader --------------------------------------------------------------------------

int16_t _SubReader::Read(void *dest, int16_t count) {
    m_status = 0;
    int32_t n = count;
    uint32_t left = m_limit > m_consumed ? m_limit - m_consumed : 0;
    if (n > 0 && uint32_t(n) > left) {
        // A request beyond the limit is cut down and flagged as end of data although bytes may
        // still arrive: with 3 left, a read of 10 can return 3 with status 1.
        m_status = 1;
        n = static_cast<int32_t>(left);
    }
    if (n <= 0)
        return -1;
    int16_t got = m_inner->Read(dest, static_cast<int16_t>(n));
    // Only delivered bytes count against the limit, so after a short read the rest can still be
    // asked for. When nothing came, the inner reader's status replaces the one set above.
    if (got < 1)
        m_status = m_inner->GetStatus();
    else
        m_consumed += static_cast<uint32_t>(got);
    return got;
}

/*
 * Folds each written block into a running CRC-32 that Open sets back to 0, so one writer can serve
 * several checksums in turn.
 */
#include "base/core/stream/ZTCheckSumWriter.h"

#include "base/core/stream/ZTCrc32.h"

int32_t ZTCheckSumWriter::Open() {
    m_crc = 0;
    return 0;
}

int32_t ZTCheckSumWriter::Write(const void *src, uint16_t count) {
    m_crc = ZTCrc32(src, count, m_crc);
    return 0;
}

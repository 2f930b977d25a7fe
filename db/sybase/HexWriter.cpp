/*
 * Turns bytes into hexadecimal digits in the caller's memory; no terminator is added.
 */
#include "db/sybase/HexWriter.h"

#include "base/core/object/ZTErrors.h"

int32_t HexWriter::WriteByte(uint8_t byte) {
    static const char kDigits[] = "0123456789ABCDEF";
    // Both digits must fit or neither is written: with a limit of 5 the third byte fails.
    if (m_count + 2 > m_limit)
        return ZTErr::ALLOCERR;
    m_dest[m_count] = kDigits[byte >> 4];
    m_dest[m_count + 1] = kDigits[byte & 15];
    m_count += 2;
    return 0;
}

int32_t HexWriter::Write(const void *src, uint16_t count) {
    const auto *bytes = static_cast<const uint8_t *>(src);
    for (uint16_t i = 0; i < count; ++i) {
        const int32_t rc = WriteByte(bytes[i]);
        if (rc)
            return rc;
    }
    return 0;
}

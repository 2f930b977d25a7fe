#pragma once

#include "base/core/stream/ZTWriter.h"

#include <cstdint>

// Writes each byte as two upper-case hexadecimal digits at the current position, never past the
// limit it was given (a write that would fail with 0x70019).
class HexWriter : public ZTWriter {
public:
    HexWriter(char *dest, uint32_t limit) : m_dest(dest), m_limit(limit) {}

    int32_t WriteByte(uint8_t byte) override;
    int32_t Write(const void *src, uint16_t count) override;

    uint32_t GetCount() const { return m_count; }

private:
    char *m_dest;
    uint32_t m_limit;
    uint32_t m_count = 0;
};

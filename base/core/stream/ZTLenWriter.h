/*
 * Declares a byte sink that stores no data, only a running total.
 */
#pragma once

#include "base/core/stream/ZTWriter.h"

#include <cstdint>

class ZTString;

// Counts the bytes written to it.
class ZTLenWriter : public ZTWriter {
public:
    int32_t Open() override;
    int32_t WriteByte(uint8_t byte) override;
    int32_t Write(const void *src, uint16_t count) override;
    int32_t WriteString(const ZTString &text) override;

    // Total since the last Open; it is 32 bits wide and wraps beyond that.
    uint32_t GetCount() const { return m_count; }

private:
    uint32_t m_count = 0;
};

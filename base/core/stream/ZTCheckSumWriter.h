#pragma once

#include "base/core/stream/ZTWriter.h"

#include <cstdint>

// Computes the CRC-32 of the bytes written to it.
class ZTCheckSumWriter : public ZTWriter {
public:
    int32_t Open() override;
    int32_t Write(const void *src, uint16_t count) override;

    uint32_t GetChecksum() const { return m_crc; }

private:
    uint32_t m_crc = 0;
};

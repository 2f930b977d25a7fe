#pragma once

#include "base/core/stream/ZTReader.h"

#include <cstdint>

class ZTBuffer;

// Reads a byte buffer it does not own.
class ZTBufferReader : public ZTReader {
public:
    explicit ZTBufferReader(const ZTBuffer *buffer = nullptr) : m_buffer(buffer) {}
    explicit ZTBufferReader(const ZTBuffer &buffer) : m_buffer(&buffer) {}

    // Rewinds; the status is left as it is.
    int32_t Open() override;
    int16_t Read(void *dest, int16_t count) override;

    int32_t GetPosition() const { return m_position; }

private:
    const ZTBuffer *m_buffer;
    int32_t m_position = 0;
};

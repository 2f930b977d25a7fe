#pragma once

#include "base/core/stream/ZTWriter.h"

#include <cstdint>

class ZTBuffer;

// Writes into a byte buffer at a running position.
class ZTBufferWriter : public ZTWriter {
public:
    explicit ZTBufferWriter(ZTBuffer *buffer = nullptr) : m_buffer(buffer) {}
    explicit ZTBufferWriter(ZTBuffer &buffer) : m_buffer(&buffer) {}

    // Rewinds; the buffer is not emptied.
    int32_t Open() override;
    int32_t Write(const void *src, uint16_t count) override;

    int32_t GetPosition() const { return m_position; }

private:
    ZTBuffer *m_buffer;
    int32_t m_position = 0;
};

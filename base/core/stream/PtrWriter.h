#pragma once

#include "base/core/stream/ZTWriter.h"

#include <cstdint>

// Writes into a caller's memory block. With a limit, a write that does not fit writes
// nothing, records the size that would have been needed and fails with "Insufficient RAM".
class PtrWriter : public ZTWriter {
public:
    PtrWriter(void *data = nullptr, uint32_t limit = 0) { Init(data, limit); }
    void Init(void *data, uint32_t limit);

    int32_t Open() override;
    int32_t WriteByte(uint8_t byte) override;
    int32_t Write(const void *src, uint16_t count) override;

    uint32_t GetWritten() const { return m_written; }
    uint32_t GetNeeded() const { return m_needed; }

private:
    uint32_t m_written = 0;
    uint32_t m_limit = 0; // 0: no limit
    uint32_t m_needed = 0;
    uint8_t *m_data = nullptr;
};

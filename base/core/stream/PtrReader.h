#pragma once

#include "base/core/stream/ZTReader.h"

#include <cstdint>

// Reads a memory block it does not own.
class PtrReader : public ZTReader {
public:
    PtrReader(const void *data = nullptr, uint32_t size = 0);
    void Init(const void *data, uint32_t size);

    int32_t Open() override;
    int16_t Read(void *dest, int16_t count) override;
    int32_t ReadByte() override;

    uint32_t GetPosition() const { return static_cast<uint32_t>(m_window - m_data); }

private:
    // The position is the window's start, so direct takes and reads stay in step.
    const uint8_t *m_data = nullptr;
};

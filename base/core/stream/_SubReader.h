// A bounded view of another reader.
#pragma once

#include "base/core/stream/ZTReader.h"

#include <cstdint>

// Delivers at most `limit` bytes of another reader, which it neither opens nor closes.
class _SubReader : public ZTReader {
public:
    _SubReader(ZTReader &inner, uint32_t limit) : m_inner(&inner), m_limit(limit) {}

    int16_t Read(void *dest, int16_t count) override;

    uint32_t GetConsumed() const { return m_consumed; }

private:
    ZTReader *m_inner;
    uint32_t m_limit;
    uint32_t m_consumed = 0;
};

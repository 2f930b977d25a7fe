#pragma once

#include "base/core/stream/ZTReader.h"

#include <cstdint>

class ZTString;

// Reads the characters of an 8-bit string it does not own.
class StringReader : public ZTReader {
public:
    explicit StringReader(const ZTString &text);

    int32_t Open() override;
    int16_t Read(void *dest, int16_t count) override;
    int32_t ReadByte() override;

private:
    const ZTString *m_text;
    uint16_t m_position = 0;
};

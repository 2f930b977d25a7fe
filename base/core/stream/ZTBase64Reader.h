#pragma once

#include "base/core/stream/ZTReader.h"

#include <cstdint>

// Decodes Base64 text read from a source reader it does not own. A character outside the
// alphabet, or anything but "=", line ends and blanks after the padding, stops reading with
// 0x70056.
class ZTBase64Reader : public ZTReader {
public:
    explicit ZTBase64Reader(ZTReader *source);

    int32_t Open() override;
    int32_t Close() override;
    // The count when all were decoded, or when the text ended after at least one byte; else -1.
    int16_t Read(void *dest, int16_t count) override;
    int32_t ReadByte() override;

private:
    int32_t m_padding = 0;
    int16_t m_bits = 0;
    uint16_t m_bitCount = 0;
    ZTReader *m_source;
};

#pragma once

#include "base/core/stream/ZTWriter.h"

#include <cstdint>

class TextWriter;

// Encodes the bytes written to it as Base64 text into a text writer it does not own. Line mode
// gives mail-style text: lines of 76 characters ending with CR LF and "=" padding; without it
// the text has no breaks and no padding and reaches the target in pieces of 76 characters.
class ZTBase64Writer : public ZTWriter {
public:
    ZTBase64Writer(TextWriter *target, int32_t lineMode);

    int32_t Open() override;
    // Emits the remaining bits and the padding and flushes the last line.
    int32_t Close() override;
    int32_t WriteByte(uint8_t byte) override;
    int32_t Write(const void *src, uint16_t count) override;

private:
    int32_t EmitChar(char ch);
    int32_t FlushLine();

    int16_t m_bits = 0;
    uint16_t m_bitCount = 0;
    int32_t m_lineMode;
    char m_line[80] = {};
    uint16_t m_lineLength = 0;
    uint16_t m_group = 0;
    TextWriter *m_target;
};

// Base64 as streams (a writer into a text sink, a reader over a byte source) and a text form
// with its own symbols for packing short values into one parameter.
#pragma once

#include <cstdint>

#include "base/core/stream/ZTReader.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"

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

// Base64 with "*" and "-" for the values 62 and 63 and "!" as padding.
ZTString ZTBase64EncodeText(const ZTString &bytes);
// The bytes back (a 0 byte ends the string). A character outside the alphabet gives an empty
// string rather than half-decoded data.
ZTString ZTBase64DecodeText(const ZTString &text);

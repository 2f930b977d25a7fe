// Decoding of BinHex 4.0 text into the file of its data fork.
#pragma once

#include <cstdint>

// Fills up to *count bytes (4096 are asked) and sets *count to the number read; returns 0, 38
// at the end of the input, or another non-zero status that stops the decoding.
using ZTBinHexReadProc = int32_t (*)(uint8_t *buffer, int32_t *count, void *userData);
// Handed the name buffer (ZTBINHEX_NAME_BUFFER bytes) holding the header's file name as a
// length byte followed by the characters; writes the output file's path into it as a
// zero-terminated 8-bit text. A non-zero result stops the decoding with that status.
using ZTBinHexNameProc = int32_t (*)(char *nameBuffer, uint16_t *out16, uint32_t *out32, void *userData);

constexpr int32_t ZTBINHEX_NAME_BUFFER = 1024;

// Statuses besides 0 and the callbacks' own.
constexpr int16_t ZTBINHEX_NOMEMORY = 25;
constexpr int16_t ZTBINHEX_CRC = 2;
constexpr int16_t ZTBINHEX_END = 38;
constexpr int16_t ZTBINHEX_SHORTWRITE = 123;

// Decodes the data fork into the file the name callback names. Without a name callback the
// header's name is used in the current folder, but only as one plain name (no separators, not
// "." or ".."); any other name is refused as an invalid name (123) before anything is written.
// deleteFirst removes an existing file first; scanForHeader skips everything up to the line
// "(This file must be converted with BinHex 4.0)". A partly written file is removed.
int16_t ZTBinHexDecode(ZTBinHexReadProc read, ZTBinHexNameProc name, int32_t deleteFirst, int32_t scanForHeader,
                       void *userData);

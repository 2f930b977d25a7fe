// Steps the image header readers share: reading blocks whose length comes from the file,
// hexadecimal sections, and the parsing of Photoshop resources into a bitmap's list.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/HeaderBytes.h"

struct ByteStream;
class IRBList;

// Reads up to `count` bytes from the stream into out, never allocating more than the bytes
// that really arrive: a stream that knows its size is asked first, any other one is read in
// growing pieces. 0 (out.length may be below count at the end of the stream) or 0x70019.
int32_t HeaderReadUpTo(ByteStream &stream, int64_t count, HeaderBytes &out);

// Decodes hexadecimal digit pairs (everything else between the digits is skipped) until
// `count` bytes are complete or the stream ends. 0 or 0x70019.
int32_t HeaderDecodeHex(ByteStream &stream, int64_t count, HeaderBytes &out);

// Parses the bytes as a run of image resources: ids 2000 to 2999 are appended to the list
// (made when there is none), a resolution resource sets the two values when they are given,
// the others are dropped. A resource that cannot be read gives readError; 0x70019.
int32_t HeaderParseResources(IRBList *&list, const uint8_t *bytes, int32_t length, int32_t readError,
                             int32_t *resolutionX, int32_t *resolutionY);

// 8-bit text of code table 0 as UTF-16 (at most 65534 bytes are taken).
ZTWString HeaderText(const char *text, int64_t length);

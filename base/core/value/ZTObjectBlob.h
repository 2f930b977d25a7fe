// Serialisable objects stored in binary columns: an object written into a binary value and
// read back, optionally compressed with zlib. Reading recognises compressed values by their
// zlib header, so values written in either form can always be read.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTBinary;
class ZTBlob;
class ZTWString;

// Whether WriteObjectToBlob compresses; off until the application sets it at login.
void SetBlobCompression(int32_t on);
int32_t GetBlobCompression();
// The blob compaction switch, set from the central configuration at login.
void SetBlobCompact(int32_t on);
int32_t GetBlobCompact();

// 1 when the two bytes at `data` are the zlib header 0x78 0x9C.
int32_t IsZlibHeader(const uint8_t *data);
// 1 when the value is at least 3 bytes long and starts with the zlib header.
int32_t IsCompressedBlob(const ZTBinary &value);

// WriteObjectToBlobMode with the session's compression switch.
int32_t WriteObjectToBlob(const ZTBlob &object, ZTBinary &value);
// The value afterwards holds the object's serialised bytes (compressed when asked); an
// empty object gives an empty value, and a binary object is shared, never compressed.
int32_t WriteObjectToBlobMode(const ZTBlob &object, int32_t compress, ZTBinary &value);
// Clears the object and lets it read itself from the value (decompressing when the value
// is compressed); a binary object shares the value. After a failed read the object holds
// what it had read so far.
int32_t ReadObjectFromBlob(const ZTBinary &value, ZTBlob &object);
// The source's bytes deflated into the target.
int32_t CompressBlob(const ZTBinary &source, ZTBinary &target);

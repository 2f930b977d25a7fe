// Big-endian value helpers over readers and writers: the external form of integers and
// 8-bit strings in storage data, the remote database protocol and the tagged stream.
//
// A read that delivers fewer bytes than the value needs zeroes the value (strings are
// emptied) and returns the reader's status when that is an error, else "Structure of
// binary object is incorrect".
#pragma once

#include <cstdint>

class ZTReader;
class ZTWriter;
class ZTString;

int32_t ZTStreamReadByte(ZTReader &reader, uint8_t &value);
int32_t ZTStreamReadInt16(ZTReader &reader, int16_t &value);
int32_t ZTStreamReadUInt16(ZTReader &reader, uint16_t &value);
int32_t ZTStreamReadInt32(ZTReader &reader, int32_t &value);
int32_t ZTStreamReadUInt32(ZTReader &reader, uint32_t &value);
int32_t ZTStreamReadInt64(ZTReader &reader, int64_t &value);
int32_t ZTStreamReadUInt64(ZTReader &reader, uint64_t &value);

int32_t ZTStreamWriteUInt16(ZTWriter &writer, uint16_t value);
int32_t ZTStreamWriteInt32(ZTWriter &writer, int32_t value);
int32_t ZTStreamWriteInt64(ZTWriter &writer, int64_t value);

// A 16-bit length, then that many characters without terminator; 0xFFFF is invalid.
int32_t ZTStreamReadString(ZTReader &reader, ZTString &text);
int32_t ZTStreamWriteString(ZTWriter &writer, const ZTString &text);
// Reads n characters into text; the text is empty after any failure.
int32_t ZTStreamReadChars(ZTReader &reader, uint16_t n, ZTString &text);

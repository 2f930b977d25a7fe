// The tagged binary value stream: the self-describing stored form of records. A record is a
// sequence of members, each a 16-bit big-endian tag word (value type in bits 12-15, member id
// in bits 0-11) followed by its value, ended by the end marker 0x6FFF. The bytes live in
// database blobs, page-item data and files, so the writer's output is fixed byte for byte;
// the reader accepts every form any writer ever produced.
#pragma once

#include <cstdint>

// Value types as they appear in the tag word.
namespace ZTTagType {
constexpr int32_t None = 0;
constexpr int32_t Byte = 1;          // unsigned 8-bit
constexpr int32_t Short = 2;         // 16-bit
constexpr int32_t Long = 3;          // 32-bit
constexpr int32_t DoubleText = 4;    // 16-bit count, then the number's text
constexpr int32_t Chars = 5;         // 16-bit count, then 8-bit text
constexpr int32_t Struct = 6;        // nested members, then the end marker
constexpr int32_t Bytes = 7;         // 32-bit count, then the bytes
constexpr int32_t Unused = 8;        // never written
constexpr int32_t WString = 9;       // 32-bit unit count, then UTF-16 units
constexpr int32_t WStringUtf8 = 10;  // 16-bit count, then UTF-8 bytes
constexpr int32_t DoubleFixed = 11;  // 16.16 fixed point
constexpr int32_t DoublePacked = 12; // 1-byte count, then the text packed in 4-bit codes
constexpr int32_t Zero = 13;         // no bytes: 0, 0.0, empty text or empty blob
constexpr int32_t Int64 = 14;        // 64-bit
} // namespace ZTTagType

constexpr int16_t ZTTagEndId = 4095;
constexpr uint16_t ZTTagEndMarker = 0x6FFF;

// Version that new structures, tag readers and tag writers start with.
int32_t ZTTagStreamGetDefaultVersion();
// The compact switch: zero values, small integers, short wide texts and doubles take their
// short forms. Off at start; the application sets it from its central configuration.
int32_t ZTTagStreamGetCompactMode();
void ZTTagStreamSetCompactMode(int32_t on);
// Doubles as 16.16 fixed point; only together with the compact switch.
int32_t ZTTagStreamGetFixedDoubles();
void ZTTagStreamSetFixedDoubles(int32_t on);

// 16.16 fixed point, rounded half away from zero. A value that does not fit 32 bits (or NaN)
// gives INT32_MIN, the result the original hardware conversion gave.
int32_t DoubleToFixed(double x);
double FixedToDouble(int32_t v);

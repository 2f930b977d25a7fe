// Big-endian stream forms of the value types: decimal numbers and doubles as their text,
// dates as day number and seconds, binary values as their length and their own bytes.
// A value that is cut short is left zeroed (number cleared, 0.0, null date, blob cleared) and
// gives the reader's own error, or "Structure of binary object is incorrect".
#pragma once

#include <cstdint>

class ZTBlob;
class ZTDatum;
class ZTNumber;
class ZTReader;
class ZTWriter;

// The number's text as a 16-bit length and its characters.
int32_t ZTStreamReadNumber(ZTReader &reader, ZTNumber &number);
int32_t ZTStreamWriteNumber(ZTWriter &writer, const ZTNumber &number);
// The text of a decimal number made from the double.
int32_t ZTStreamReadDouble(ZTReader &reader, double &value);
int32_t ZTStreamWriteDouble(ZTWriter &writer, double value);
// 32-bit day number, then 32-bit seconds since midnight.
int32_t ZTStreamReadDatum(ZTReader &reader, ZTDatum &date);
int32_t ZTStreamWriteDatum(ZTWriter &writer, const ZTDatum &date);
// 32-bit serialised length, then the value's own bytes; length 0 clears the value.
int32_t ZTStreamReadBlob(ZTReader &reader, ZTBlob &blob);
int32_t ZTStreamWriteBlob(ZTWriter &writer, ZTBlob &blob);

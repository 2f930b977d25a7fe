// The strict readers of the value elements, in the signatures the value element body takes.
#pragma once

#include <cstdint>

class ZTXmlAttributes;

int32_t XpXMLReadDouble(ZTXmlAttributes &attributes, int32_t i, double &value);
int32_t XpXMLReadInt64(ZTXmlAttributes &attributes, int32_t i, int64_t &value);
int32_t XpXMLReadLong(ZTXmlAttributes &attributes, int32_t i, int32_t &value);
int32_t XpXMLReadShort(ZTXmlAttributes &attributes, int32_t i, int16_t &value);
// A number from -128 to 127.
int32_t XpXMLReadSmall(ZTXmlAttributes &attributes, int32_t i, int8_t &value);
// Exactly one character that code page 1000 has; "0" is false.
int32_t XpXMLReadBool(ZTXmlAttributes &attributes, int32_t i, bool &value);

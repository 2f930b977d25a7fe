#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTDatum;
class ZTNumber;

// The original interface has two 32-bit integer slots; both take the same type here, so there
// is one.
class IXMLAttrReader {
public:
    virtual ~IXMLAttrReader();

    // Free-form date text.
    virtual int32_t ReadDate(const ZTString &name, ZTDatum &value) = 0;
    virtual int32_t ReadWString(const ZTString &name, ZTWString &value) = 0;
    // The value in code page 1000.
    virtual int32_t ReadString(const ZTString &name, ZTString &value) = 0;
    virtual int32_t ReadNumber(const ZTString &name, ZTNumber &value) = 0;
    // Any form the C library's atof reads.
    virtual int32_t ReadDouble(const ZTString &name, double &value) = 0;
    // atoi: blanks, a sign and the digits up to the first other character.
    virtual int32_t ReadLong(const ZTString &name, int32_t &value) = 0;
    // atoi cut to 16 bits.
    virtual int32_t ReadShort(const ZTString &name, int16_t &value) = 0;
    virtual int32_t ReadShort(const ZTString &name, uint16_t &value) = 0;
    // The character when the value is exactly one character long, else 0.
    virtual int32_t ReadChar(const ZTString &name, char &value) = 0;
    virtual int32_t ReadChar(const ZTString &name, unsigned char &value) = 0;
};

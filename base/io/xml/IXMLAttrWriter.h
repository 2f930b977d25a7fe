#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTDatum;
class ZTNumber;

// Each operation writes one attribute and returns 0 or the XML writer's code. The original
// interface has two 32-bit integer slots; both take the same type here, so there is one.
class IXMLAttrWriter {
public:
    virtual ~IXMLAttrWriter();

    // "%x %X" of the date.
    virtual int32_t WriteDate(const ZTString &name, const ZTDatum &value) = 0;
    virtual int32_t WriteWString(const ZTString &name, const ZTWString &value) = 0;
    virtual int32_t WriteString(const ZTString &name, const ZTString &value) = 0;
    // The number's text in normal form.
    virtual int32_t WriteNumber(const ZTString &name, const ZTNumber &value) = 0;
    // "%e".
    virtual int32_t WriteDouble(const ZTString &name, const double &value) = 0;
    virtual int32_t WriteLong(const ZTString &name, const int32_t &value) = 0;
    virtual int32_t WriteUShort(const ZTString &name, const uint16_t &value) = 0;
    virtual int32_t WriteShort(const ZTString &name, const int16_t &value) = 0;
    // The character itself; the character 0 gives an empty value.
    virtual int32_t WriteChar(const ZTString &name, const char &value) = 0;
    virtual int32_t WriteChar(const ZTString &name, const unsigned char &value) = 0;
};

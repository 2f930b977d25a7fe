#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>
#include <string>
#include <vector>

class ZTDatum;
class ZTKeyArr;
class ZTStrArr;
class ZTWStrArr;
class ZTWString;

// One call parameter: its element name, type code and an owned copy of its value, kind by
// type code (1 byte, 2 short, 3 zt_int32, 4 double, 5 8-bit text, 6 UTF-16 text, 7 the text
// "true" or "false", 8 ZTKeyArr, 9 ZTStrArr, 10 ZTWStrArr, 11 ZTDatum).
class ZTSoapParam {
public:
    explicit ZTSoapParam(const ZTString &paramName) : name(paramName) {}
    ~ZTSoapParam() { FreeValue(); }
    ZTSoapParam(const ZTSoapParam &) = delete;
    ZTSoapParam &operator=(const ZTSoapParam &) = delete;

    // Each frees the old value by its type code, then keeps a private copy; 0x70019 when
    // memory runs out (the parameter then has no value).
    int32_t SetByte(int8_t v);
    int32_t SetShort(int16_t v);
    int32_t SetInt(int32_t v);
    int32_t SetDouble(double v);
    int32_t SetString(const ZTString &v);
    int32_t SetWString(const ZTWString &v);
    int32_t SetBool(int32_t v);
    int32_t SetInts(const ZTKeyArr &v);
    int32_t SetStrings(const ZTStrArr &v);
    int32_t SetWStrings(const ZTWStrArr &v);
    int32_t SetDate(const ZTDatum &v);
    void FreeValue();

    // The texts that go on the wire, one per element (none for an empty array or no value);
    // 8-bit texts stay in their code page, wide texts become UTF-8.
    std::vector<std::string> WireTexts() const;
    // The parameter's part of the call-parameter trace; values only when asked.
    std::string TraceText(bool withValues) const;

    ZTString name;
    int32_t type = 0;
    void *value = nullptr;
    int32_t length = 0;

private:
    int32_t SetBlock(int32_t code, const void *bytes, int32_t n);
    // Takes an owned copy (null: memory ran out).
    int32_t SetObject(int32_t code, void *copy, int32_t size);
};

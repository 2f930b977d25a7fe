// The section/key configuration in UTF-16: values addressed by the current section and a key,
// read through typed getters that take a default and written through typed setters. The
// derived classes supply the raw read and write of the current section and the listings.
//
// 8-bit keys are decoded in code page 0. A getter's result is the found flag of its raw read
// (non-zero when the key has a value), also when the value was not usable and the out value
// kept its default; a setter's result is that of the raw write.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class LBArray;
class LBArray2;
class ZTWStrArr;

class ZTWConfig {
public:
    ZTWConfig() = default;
    ZTWConfig(const ZTWConfig &) = delete;
    ZTWConfig &operator=(const ZTWConfig &) = delete;

    virtual ~ZTWConfig();                                                                         // slot 0
    virtual int32_t GetSections(ZTWStrArr &out) = 0;                                              // slot 1
    virtual int32_t GetEntries(const ZTWString &section, ZTWStrArr &keys, ZTWStrArr &values) = 0; // slot 2
    virtual int32_t GetKeys(const ZTWString &section, ZTWStrArr &keys) = 0;                       // slot 3
    // Slot 4: the key decoded, then slot 7.
    virtual int32_t GetString(const char *key, ZTWString &out, const char16_t *fallback);
    // Slots 5 and 6: key and default decoded in the code page, slot 7, the value encoded back.
    virtual int32_t GetStringA(const char *key, ZTString &out, int32_t codePage, const char *fallback);
    virtual int32_t GetStringA(const ZTWString &key, ZTString &out, int32_t codePage, const char *fallback);
    // Slot 7: the raw read of the current section.
    virtual int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) = 0;
    // Slot 8: the value decoded in the code page, then slot 9.
    virtual int32_t SetStringA(const ZTWString &key, const ZTString &value, int32_t codePage);
    // Slot 9: the raw write into the current section.
    virtual int32_t SetString(const ZTWString &key, const ZTWString &value) = 0;
    virtual int32_t SetSection(const ZTWString &section); // slot 10
    virtual ZTWString GetSection() const;                 // slot 11
    // Slots 12 to 15: out = default; a found value read as a decimal number, cut to the width.
    virtual int32_t GetShort(const char *key, int16_t &out, int16_t fallback);
    virtual int32_t GetShort(const ZTWString &key, int16_t &out, int16_t fallback);
    virtual int32_t GetLong(const char *key, int32_t &out, int32_t fallback);
    virtual int32_t GetLong(const ZTWString &key, int32_t &out, int32_t fallback);
    // Slots 16 and 17: out = default; the key of the first entry whose text equals the value
    // ignoring case.
    virtual int32_t GetEnum(const char *key, int32_t &out, const LBArray &table, int32_t fallback);
    virtual int32_t GetEnum(const ZTWString &key, int32_t &out, const LBArray2 &table, int32_t fallback);
    // Slots 18 and 19: out = default; a value starting with 1, J or Y (any case) gives 1, with 0
    // or N gives 0; any other value keeps the default.
    virtual int32_t GetBool(const char *key, int32_t &out, int32_t fallback);
    virtual int32_t GetBool(const ZTWString &key, int32_t &out, int32_t fallback);
    virtual int32_t SetShort(const ZTWString &key, int16_t value); // slot 20
    virtual int32_t SetLong(const ZTWString &key, int32_t value);  // slot 21
    // Slot 22: "y" or "n".
    virtual int32_t SetBool(const ZTWString &key, int32_t flag);

    // The name decoded in the code page, then slot 10.
    int32_t SetSectionA(const char *name, int32_t codePage);

protected:
    ZTWString m_section;
};

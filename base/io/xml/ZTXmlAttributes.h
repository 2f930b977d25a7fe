#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

// The attributes of one start tag; valid only during the StartElement call that passes them.
class ZTXmlAttributes {
public:
    virtual ~ZTXmlAttributes();

    virtual int32_t GetLength() = 0;
    // Empty when i is not below GetLength.
    virtual ZTWString GetName(int32_t i) = 0;
    // The value is emptied first; true when the attribute exists.
    virtual bool GetValue(ZTWString name, ZTWString &value) = 0;
    virtual bool GetValue(const char *name, ZTWString &value) = 0;
    virtual bool GetValue(const char *name, ZTString &value) = 0;
    // Empty when i is not below GetLength.
    virtual ZTWString GetValue(int32_t i) = 0;
    // The name decoded with code page 0, then the UTF-16 form.
    virtual int32_t IndexOf(const char *name);
    // The last attribute with exactly that name, -1 when there is none.
    virtual int32_t IndexOf(const ZTWString &name);
};

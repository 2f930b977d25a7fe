#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

// Where the text goes and how it is encoded. Every write returns 0 or an error code.
class ZTXMLWriterOutputStream {
public:
    virtual ~ZTXMLWriterOutputStream();

    // The encoding name the XML declaration states.
    virtual ZTString GetEncoding() = 0;
    virtual int32_t WriteWString(const ZTWString &text) = 0;
    // 8-bit text in code page 0.
    virtual int32_t WriteString(const ZTString &text) = 0;
    virtual int32_t WriteChar(char ch) = 0;
    virtual int32_t WriteStringCP(const ZTString &text, int32_t codePage) = 0;
    virtual int32_t Close() = 0;
};

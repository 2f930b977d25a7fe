// Text sinks: the 8-bit and UTF-16 text writer interfaces and the writers that append to
// a string.
#pragma once

#include <cstdint>

class ZTString;
class ZTWString;

// A sink of 8-bit text.
class TextWriter {
public:
    TextWriter() = default;
    virtual ~TextWriter();

    virtual int32_t Open();
    virtual int32_t Close();
    virtual int32_t Abort();
    virtual int32_t WriteChar(char ch) = 0;
    // The count is a hint; the writers here take the text up to its terminating zero.
    virtual int32_t WriteText(const char *text, uint16_t count) = 0;
    virtual int32_t WriteString(const ZTString &text);
};

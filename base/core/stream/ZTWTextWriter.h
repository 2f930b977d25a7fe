#pragma once

#include <cstdint>

class ZTWString;

// A sink of UTF-16 text.
class ZTWTextWriter {
public:
    ZTWTextWriter() = default;
    virtual ~ZTWTextWriter();

    virtual int32_t Open();
    virtual int32_t Close();
    virtual int32_t Abort();
    virtual int32_t WriteChar(char16_t unit) = 0;
    // The first count units (0: up to the terminating zero).
    virtual int32_t WriteText(const char16_t *text, int32_t count);
    // Each unit in order through WriteChar; stops at the first failure.
    virtual int32_t WriteString(const ZTWString &text);
};

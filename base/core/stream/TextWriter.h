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

// Appends to an 8-bit string it does not own.
class StringWriter : public TextWriter {
public:
    explicit StringWriter(ZTString &target) : m_target(&target) {}

    // Empties the string.
    int32_t Open() override;
    int32_t WriteChar(char ch) override;
    int32_t WriteText(const char *text, uint16_t count) override;
    int32_t WriteString(const ZTString &text) override;

private:
    ZTString *m_target;
};

// Appends to a wide string it does not own.
class ZTWStringWriter : public ZTWTextWriter {
public:
    explicit ZTWStringWriter(ZTWString &target) : m_target(&target) {}

    // Empties the string.
    int32_t Open() override;
    int32_t WriteChar(char16_t unit) override;
    // count -1: up to the terminating zero.
    int32_t WriteText(const char16_t *text, int32_t count) override;
    int32_t WriteString(const ZTWString &text) override;

private:
    ZTWString *m_target;
};

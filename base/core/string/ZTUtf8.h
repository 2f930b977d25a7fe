// UTF-8 encoding and decoding of UTF-16 text, and the unit readers the conversions use.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

// Delivers UTF-16 units one at a time.
class _UniReader {
public:
    virtual ~_UniReader() = default;
    // 0 and the next unit while there is one; 1 and unit 0 at the end.
    virtual int32_t Next(char16_t &unit) = 0;
    // Number of units the reader delivers in all.
    virtual int32_t Count() = 0;
};

// Reads UTF-8 bytes. Malformed bytes vanish; a four-byte sequence gives a surrogate pair, and
// surrogates written as three-byte sequences each (older files) come back as they were.
class _UTF8Reader : public _UniReader {
public:
    explicit _UTF8Reader(const ZTString &text) : m_text(text) {}
    int32_t Next(char16_t &unit) override;
    int32_t Count() override;

private:
    ZTString m_text;
    uint16_t m_pos = 0;
    char16_t m_pendingLow = 0; // second half of a pair already decoded
};

// Reads the units of a wide string, a 0 unit inside the text included.
class _WStrReader : public _UniReader {
public:
    explicit _WStrReader(const ZTWString &text) : m_text(text) {}
    int32_t Next(char16_t &unit) override;
    int32_t Count() override { return m_text.GetLength(); }

private:
    ZTWString m_text;
    int32_t m_pos = 0;
};

// UTF-8 text to the code page; a question mark where the code page has no byte.
ZTString ZTUTF8ToCodePage(const ZTString &utf8, int32_t codePage);
// Code-page text to UTF-8.
ZTString ZTCodePageToUTF8(const ZTString &text, int32_t codePage);
ZTWString ZTWStringFromUTF8(const ZTString &utf8);
// A valid surrogate pair becomes one four-byte sequence; any other unit 1 to 3 bytes. The
// result is cut before a sequence that would not fit into an 8-bit string.
ZTString ZTWStringToUTF8(const ZTWString &text);
// Bytes ZTWStringToUTF8 writes for the whole text (without the 8-bit string's limit).
int32_t ZTUTF8Length(const ZTWString &text);
// Appends one unit as 1 to 3 bytes (a 0 unit appends nothing). A lone surrogate is written
// as a three-byte sequence of its own.
void ZTAppendUTF8(char16_t unit, ZTString &out);
// Appends a code point (up to U+10FFFF) as 1 to 4 bytes; for callers that join pairs first.
void ZTAppendUTF8CodePoint(uint32_t codePoint, ZTString &out);
// Bytes of the UTF-8 form of one code point (1 to 4).
int32_t ZTUTF8CodePointLength(uint32_t codePoint);

// 8-bit text with a 16-bit length: bytes in a code page or in UTF-8. The buffer is shared
// by reference count and copied on the first change, like the wide string's.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "base/core/string/ZTStringData.h"

// Longest text a ZTString can hold: the block size is limited to 65,535 bytes.
constexpr uint16_t ZTStringMaxLength = 65523;

// Block size for a wanted capacity: capacity + 12 rounded up to 16, or 65,535 at the top.
// 0 for capacity 0 (no block at all).
uint32_t ZTStringBlockSize(uint32_t capacity);

// New buffer with `count` characters of `text` (65,535: up to the terminator; a null text
// counts 0) and room for at least `capacity`. An embedded 0 cuts the text. Capacity 0 or
// exhausted memory give the shared empty buffer with its count raised.
ZTStringData *ZTStringBufferNew(const char *text, uint16_t count, uint16_t capacity);

class ZTString {
public:
    // Position and count meaning "not found" or "up to the end".
    static constexpr uint16_t npos = 0xFFFF;

    ZTString();
    ZTString(const char *text);
    ZTString(const char *text, uint16_t count, uint16_t capacity = 0);
    ZTString(const ZTString &other);
    ZTString(ZTString &&other) noexcept;
    ~ZTString();

    ZTString &operator=(const ZTString &other);
    ZTString &operator=(ZTString &&other) noexcept;
    ZTString &operator=(const char *text);
    ZTString &operator+=(const ZTString &other);
    ZTString &operator+=(const char *text);
    ZTString &operator+=(char ch);

    void Assign(const ZTString &other);
    void AssignText(const char *text);
    void AssignCount(const char *text, uint16_t count);
    // First byte is the length, the characters follow.
    void AssignPascal(const uint8_t *bytes);
    void Empty();

    void Append(const ZTString &other);
    void Append(const char *text);
    void AppendText(const char *text);
    void AppendChar(char ch);

    void Insert(const ZTString &other, uint16_t pos);
    void InsertChar(char ch, uint16_t pos);
    void Overwrite(const ZTString &other, uint16_t pos);
    void SetAt(char ch, uint16_t pos);
    void Fill(uint16_t n, char ch);

    void Delete(uint16_t pos, uint16_t count);
    ZTString Mid(uint16_t start, uint16_t count = npos) const;
    ZTString Extract(uint16_t pos, uint16_t count);
    void TrimLeft(char ch = ' ');
    void TrimRight(char ch = ' ');
    void Reverse();

    // Casing of Western (code page 0) text through the platform's case mapping.
    void MakeUpper();
    void MakeLower();
    ZTString Upper() const;
    ZTString Lower() const;

    void ReplaceLineBreaks(const char *text);
    void ReplaceLineBreaks(const ZTString &text);
    // An empty find text changes nothing.
    void Replace(const char *find, const ZTString &replacement, int all, uint16_t start = 0, uint16_t end = npos);

    // Calls pred for each unsigned byte until one returns 0; the last result, 1 when empty.
    int AllChars(int (*pred)(int)) const;
    int IsDigits() const;
    int IsUpper() const;
    int IsAlpha() const;
    int IsVisibleAscii() const;

    // Locale order of the texts read as Western: -1, 0, 1 (-2 on a platform failure).
    int32_t Compare(const char *text) const;
    int32_t Compare(const ZTString &other) const;
    int32_t CompareN(const char *text, uint16_t n) const;
    int32_t CompareNoCase(const char *text) const;
    int32_t CompareNoCase(const ZTString &other) const;
    // Exact bytes up to the terminator.
    int EqualsText(const char *text) const;
    bool operator==(const ZTString &other) const;
    bool operator!=(const ZTString &other) const { return !(*this == other); }

    // npos when absent or when start >= length.
    uint16_t Find(const char *text, uint16_t start = 0) const;
    uint16_t Find(const ZTString &text, uint16_t start = 0) const;
    uint16_t FindChar(char ch, uint16_t start = 0) const;
    uint16_t FindLastChar(char ch) const;
    // The character as an unsigned value, 0 at or beyond the length.
    uint8_t GetAt(uint16_t pos) const;
    uint16_t GetFieldCount(char separator) const;
    ZTString GetField(uint16_t index, char separator) const;

    bool IsEmpty() const { return m_data->length == 0; }
    uint16_t GetLength() const { return m_data->length; }
    uint16_t GetCapacity() const { return m_data->capacity; }
    const char *GetText() const { return m_data->text; }

    // printf-style (the platform's formatter) into one static buffer of 8,192 bytes; output
    // beyond 8,191 characters is cut.
    void Format(const char *format, ...);
    void FormatV(const char *format, va_list args);

    // Copy-on-write step: afterwards the buffer is private and holds at least n characters,
    // or the string is empty when that failed. Requests beyond the maximum are clamped.
    void Reserve(uint16_t n);

    // Whether two strings share one buffer (tests and fast paths).
    bool SharesBufferWith(const ZTString &other) const { return m_data == other.m_data; }
    bool IsOnSharedEmpty() const;

private:
    void Release();
    void SetLength(uint16_t length);

    ZTStringData *m_data;
};

ZTString ZTStringConcat(const ZTString &a, const ZTString &b);
ZTString ZTStringConcatText(const ZTString &a, const char *b);
ZTString ZTStringConcatTextFirst(const char *a, const ZTString &b);
ZTString ZTStringFromInt(int value);
ZTString ZTStringFromShort(int16_t value);
ZTString ZTStringFromUShort(uint16_t value);
ZTString ZTStringFromLong(int32_t value);
ZTString ZTStringFromULong(uint32_t value);
ZTString ZTStringFromInt64(int64_t value);
// "%f" when the format is null or empty.
ZTString ZTStringFromDouble(double value, const char *format = nullptr);
bool ZTStringEqual(const ZTString &a, const ZTString &b);
// h = 1, then h += byte << (i mod 4) with wrap-around; equals ZTWStringHash on ASCII text.
int32_t ZTStringHash(const ZTString &text);

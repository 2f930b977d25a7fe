// ZTWString: the UTF-16 text value of the library. Copies share one reference-counted buffer
// until one of them changes it; an empty string points at one shared static buffer.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "base/core/string/ZTWStringBuffer.h"

class ZTString;

// Largest capacity a buffer can have (the block size is capped just below 2 GiB).
constexpr int32_t ZTWSTRING_MAX_CAPACITY = (2147483647 - 16) / 2;

// Bytes of the block that holds `capacity` units (0 for a capacity of 0 or less).
int32_t ZTWStringBlockSize(int32_t capacity);

// A new buffer holding `count` units of `text` (-1: up to its terminator; null text: none),
// with room for at least `capacity` units. The length stops at the first 0 unit. Gives the
// shared empty buffer (counted) when nothing has to be or can be allocated.
ZTWStringBuffer *ZTWStringBufferNew(const char16_t *text, int32_t count, int32_t capacity);

// The shared empty buffer (never freed).
ZTWStringBuffer *ZTWStringEmptyBuffer();

class ZTWString {
public:
    // Unit test used by AllChars: non-zero when the unit passes.
    using UnitPredicate = int32_t (*)(char16_t unit);

    ZTWString() : m_buf(ZTWStringEmptyBuffer()) { ++m_buf->count; }
    ZTWString(const char16_t *text);
    ZTWString(const char16_t *text, int32_t count, int32_t capacity = 0);
    // Copying and dropping a string are the commonest operations of all: inline, so that only
    // the last holder of a buffer calls out to free it.
    ZTWString(const ZTWString &other) : m_buf(other.m_buf) { ++m_buf->count; }
    ZTWString(ZTWString &&other) noexcept : m_buf(other.m_buf) {
        other.m_buf = ZTWStringEmptyBuffer();
        ++other.m_buf->count;
    }
    virtual ~ZTWString() { Release(); }

    ZTWString &operator=(const ZTWString &other) { return Assign(other); }
    ZTWString &operator=(ZTWString &&other) noexcept {
        ZTWStringBuffer *mine = m_buf;
        m_buf = other.m_buf;
        other.m_buf = mine;
        return *this;
    }
    ZTWString &operator=(const char16_t *text) { return AssignText(text); }

    // Copy on write: makes the buffer private and able to hold n units.
    void Reserve(int32_t n);

    // Assignment
    ZTWString &Assign(const ZTWString &other);
    ZTWString &AssignText(const char16_t *text);
    ZTWString &AssignCount(const char16_t *text, int32_t n);
    ZTWString &AssignFromString(const ZTString &text, int32_t codePage);
    void Empty();

    // Appending and inserting
    void Append(const ZTWString &other);
    void Append(const char16_t *text);
    void AppendText(const char16_t *text) { Append(text); }
    ZTWString &operator+=(const ZTWString &other) {
        Append(other);
        return *this;
    }
    ZTWString &operator+=(const char16_t *text) {
        Append(text);
        return *this;
    }
    void AppendChar(char16_t unit);
    void AppendByte(uint8_t byte, int32_t codePage);
    void AppendString(const ZTString &text, int32_t codePage);
    void Insert(const ZTWString &other, int32_t pos);
    void InsertChar(char16_t unit, int32_t pos);
    void Overwrite(const ZTWString &other, int32_t pos);
    void SetAt(char16_t unit, int32_t index);
    void Fill(int32_t n, char16_t unit);

    // Removing and extracting
    void Delete(int32_t pos, int32_t count);
    ZTWString Mid(int32_t start, int32_t count = -1) const;
    ZTWString Extract(int32_t pos, int32_t count);
    void TrimLeft(char16_t unit = u' ');
    void TrimRight(char16_t unit = u' ');
    void ReplaceLineBreaks(const ZTWString &text);
    void ReplaceLineBreaks(const char16_t *text);
    void ReplaceLineBreaks(const char *text, int32_t codePage);
    // Replaces the first (all = 0) or every match of `find` whose position lies in [start, end)
    // (end < 0: no end). Replacements are not searched again. An empty find text does nothing.
    void Replace(const ZTWString &find, const ZTWString &replacement, int32_t all, int32_t start = 0, int32_t end = -1);
    void Replace(const char16_t *find, const char16_t *replacement, int32_t all, int32_t start = 0, int32_t end = -1);

    // Case, tests and comparison
    void MakeUpper();
    void MakeLower();
    ZTWString Upper() const;
    ZTWString Lower() const;
    int32_t AllChars(UnitPredicate predicate) const;
    int32_t IsDigits() const;
    // User-locale order: -1, 0, 1 (-2 when the locale comparison fails).
    int32_t Compare(const char16_t *text) const;
    int32_t Compare(const ZTWString &other) const;
    int32_t Compare(const char *text, int32_t codePage) const;
    int32_t CompareN(const char16_t *text, int32_t n) const;
    int32_t CompareNoCase(const char16_t *text) const;
    int32_t CompareNoCase(const ZTWString &other) const { return CompareNoCase(other.GetText()); }
    // 1 when the units are identical up to the terminator, else 0.
    int32_t EqualsText(const char16_t *text) const;

    // Searching and fields
    int32_t Find(const char16_t *text, int32_t start = 0) const;
    int32_t Find(const ZTWString &text, int32_t start = 0) const { return Find(text.GetText(), start); }
    int32_t FindChar(char16_t unit, int32_t start = 0) const;
    int32_t FindLastChar(char16_t unit) const;
    int32_t GetFieldCount(char16_t separator) const;
    ZTWString GetField(int32_t index, char16_t separator) const;

    // Formatting (printf-style with the library's conventions, see platform/sys/Format.h);
    // output is limited to 8,191 units.
    void Format(const char16_t *format, ...);
    void FormatV(const char16_t *format, std::va_list args);

    // Access
    int32_t GetLength() const { return m_buf->length; }
    int32_t GetCapacity() const { return m_buf->capacity; }
    bool IsEmpty() const { return m_buf->length == 0; }
    const char16_t *GetText() const { return m_buf->Units(); }
    // The unit at pos, 0 outside the text.
    char16_t GetAt(int32_t pos) const { return pos >= 0 && pos < m_buf->length ? m_buf->Units()[pos] : u'\0'; }
    const ZTWStringBuffer *GetBuffer() const { return m_buf; }

private:
    void Release() {
        if (m_buf->count-- == 1)
            FreeLast(m_buf);
    }
    // Frees a buffer no string holds any more (the shared empty one never).
    static void FreeLast(ZTWStringBuffer *buf);
    void ReplaceBuffer(ZTWStringBuffer *buf);

    ZTWStringBuffer *m_buf;
};

ZTWString ZTWStringConcat(const ZTWString &a, const ZTWString &b);
inline ZTWString operator+(const ZTWString &a, const ZTWString &b) {
    return ZTWStringConcat(a, b);
}

// Same length and same units.
bool ZTWStringEqual(const ZTWString &a, const ZTWString &b);
inline bool ZTWStringNotEqual(const ZTWString &a, const ZTWString &b) {
    return !ZTWStringEqual(a, b);
}
inline bool operator==(const ZTWString &a, const ZTWString &b) {
    return ZTWStringEqual(a, b);
}
inline bool operator!=(const ZTWString &a, const ZTWString &b) {
    return !ZTWStringEqual(a, b);
}

ZTWString ZTWStringFromInt(int32_t value);
ZTWString ZTWStringFromShort(int16_t value);
ZTWString ZTWStringFromUShort(uint16_t value);
ZTWString ZTWStringFromLong(int32_t value);
ZTWString ZTWStringFromULong(uint32_t value);
ZTWString ZTWStringFromInt64(int64_t value);
// "%f" when the format is null or empty.
ZTWString ZTWStringFromDouble(double value, const char16_t *format = nullptr);
ZTWString ZTWStringFromDouble(double value, const ZTWString &format);
ZTWString ZTWStringFromDouble(double value, const char *format, int32_t codePage);

// h = 1, then h += unit << (i mod 4) for each unit, wrapping at 32 bits.
int32_t ZTWStringHash(const ZTWString &text);

// 16-bit units in a buffer of their own type: the bind and fetch buffers of the database
// client and the story writers convert through it. Shared by reference count like ZTWString.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/core/string/ZTString16Data.h"

class ZTWString;

// New buffer with `count` units of `text` (-1: up to the terminator; null text: none) and room
// for at least `capacity`; the shared empty buffer (counted) for capacity 0 or exhausted memory.
ZTString16Data *ZTString16BufferNew(const char16_t *text, int32_t count, int32_t capacity);

class ZTString16 {
public:
    ZTString16();
    ZTString16(const ZTString16 &other);
    ZTString16(ZTString16 &&other) noexcept;
    virtual ~ZTString16();

    ZTString16 &operator=(const ZTString16 &other);
    ZTString16 &operator=(ZTString16 &&other) noexcept;

    // A null other empties the string; an empty other leaves this on the shared empty buffer.
    void Assign(const ZTString16 *other);
    void Assign(const ZTString16 &other) { Assign(&other); }
    void AssignCount(const char16_t *units, int32_t count, int32_t capacity = 0);
    void AppendChar(char16_t unit);
    void Empty();

    // Copy-on-write step: afterwards the buffer is private with room for n units, or the
    // string is empty when memory ran out.
    void Reserve(int32_t n);

    int32_t GetLength() const { return m_data->length; }
    int32_t GetCapacity() const { return m_data->capacity; }
    bool IsEmpty() const { return m_data->length == 0; }
    const char16_t *GetText() const { return m_data->Units(); }
    bool SharesBufferWith(const ZTString16 &other) const { return m_data == other.m_data; }
    bool IsOnSharedEmpty() const;

private:
    void Release();

    ZTString16Data *m_data;
};

// The same units in the other string type (count -1: up to the terminator; null or count 0
// give an empty string).
ZTString16 ZTString16FromWString(const ZTWString &text);
ZTString16 ZTString16FromWString(const char16_t *units, int32_t count);
ZTWString ZTWStringFromString16(const ZTString16 &text);

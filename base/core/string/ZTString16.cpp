/*
 * Keeps 16-bit text in counted blocks: copying a string shares the block and raises its count, and
 * the last release frees it. Strings without a block point at one static empty buffer, which is
 * counted too but not freed. A string changes its units only after Reserve has given it a private
 * block. Release leaves m_data pointing at a block that may be gone, so its callers, the
 * destructor aside, must store a new pointer right after it.
 */
#include "base/core/string/ZTString16.h"
#include "base/core/string/ZTStringGrowth.h"

#include "base/core/string/ZTWString.h"
#include "platform/sys/Memory.h"

#include <cstring>

namespace {

// The starting count of 1 belongs to no string, so balanced releases never bring it to 0.
ZTString16Data g_emptyBuffer16 = {0, 0, 1, 32, 0};

ZTString16Data *ShareEmpty16() {
    ++g_emptyBuffer16.count;
    return &g_emptyBuffer16;
}

int32_t UnitLength(const char16_t *text) {
    int32_t n = 0;
    while (text[n] != 0 && n < ZTWSTRING_MAX_CAPACITY)
        ++n;
    return n;
}

} // namespace

ZTString16Data *ZTString16BufferNew(const char16_t *text, int32_t count, int32_t capacity) {
    if (!text || count < -1)
        count = 0;
    else if (count == -1)
        count = UnitLength(text);
    if (capacity < count)
        capacity = count;
    const int32_t block = ZTWStringBlockSize(capacity);
    if (block <= 0)
        return ShareEmpty16();
    auto *data = static_cast<ZTString16Data *>(psys::Alloc(static_cast<std::size_t>(block)));
    if (!data)
        return ShareEmpty16();
    // The room follows from the block, not from the request: 14 bytes of header and 2 of
    // terminator go off, so a 32-byte block holds 8 units.
    data->capacity = static_cast<int32_t>((static_cast<std::size_t>(block) - 16) / 2);
    data->count = 1;
    data->marker = 32;
    if (count > data->capacity)
        count = data->capacity;
    char16_t *units = data->Units();
    int32_t length = 0;
    // An embedded 0 unit cuts the text.
    while (length < count && text[length] != 0) {
        units[length] = text[length];
        ++length;
    }
    units[length] = 0;
    data->length = length;
    return data;
}

ZTString16::ZTString16() : m_data(ShareEmpty16()) {}

ZTString16::ZTString16(const ZTString16 &other) : m_data(other.m_data) {
    ++m_data->count;
}

ZTString16::ZTString16(ZTString16 &&other) noexcept : m_data(other.m_data) {
    other.m_data = ShareEmpty16();
}

ZTString16::~ZTString16() {
    Release();
}

void ZTString16::Release() {
    if (m_data == &g_emptyBuffer16) {
        --g_emptyBuffer16.count;
        return;
    }
    if (--m_data->count <= 0)
        psys::Free(m_data);
}

bool ZTString16::IsOnSharedEmpty() const {
    return m_data == &g_emptyBuffer16;
}

ZTString16 &ZTString16::operator=(const ZTString16 &other) {
    Assign(&other);
    return *this;
}

ZTString16 &ZTString16::operator=(ZTString16 &&other) noexcept {
    // Without this test a self-move would release the block and then go on using it.
    if (this != &other) {
        Release();
        m_data = other.m_data;
        other.m_data = ShareEmpty16();
    }
    return *this;
}

void ZTString16::Assign(const ZTString16 *other) {
    if (!other) {
        Empty();
        return;
    }
    if (m_data == other->m_data)
        return;
    ZTString16Data *data = other->m_data;
    if (data->length > 0)
        ++data->count;
    else
        data = ShareEmpty16();
    Release();
    m_data = data;
}

void ZTString16::AssignCount(const char16_t *units, int32_t count, int32_t capacity) {
    // Filled before the old buffer is released, so units may point into this string's own text.
    ZTString16Data *data = ZTString16BufferNew(units, count, capacity);
    Release();
    m_data = data;
}

void ZTString16::Empty() {
    if (m_data == &g_emptyBuffer16)
        return;
    Release();
    m_data = ShareEmpty16();
}

void ZTString16::Reserve(int32_t n) {
    if (m_data->capacity >= n && (m_data->count <= 1 || m_data == &g_emptyBuffer16))
        return;
    const int32_t length = m_data->length;
    // A full buffer of 8 asked for 9 gets room for at least 12; a shared one of 20 with length 4,
    // asked for 5, is copied into room for at least 5.
    const int32_t wanted = ZTGrownCapacity<int32_t>(m_data->capacity, length, n, ZTWSTRING_MAX_CAPACITY);
    ZTString16Data *data = ZTString16BufferNew(nullptr, 0, wanted);
    if (data != &g_emptyBuffer16) {
        // Copies marker, units and terminator, for 3 units 2 + 6 + 2 = 10 bytes; the new block
        // keeps its own capacity and count.
        std::memcpy(&data->marker, &m_data->marker, static_cast<std::size_t>(length) * 2 + 4);
        data->marker = 32;
        data->length = length;
    }
    Release();
    m_data = data;
}

void ZTString16::AppendChar(char16_t unit) {
    if (unit == 0)
        return;
    const int32_t length = m_data->length;
    if (length >= ZTWSTRING_MAX_CAPACITY)
        return;
    Reserve(length + 1);
    // At least one unit was asked for, so the empty buffer here means memory ran out. Writing to
    // it would change every empty string.
    if (m_data == &g_emptyBuffer16)
        return;
    m_data->Units()[length] = unit;
    m_data->Units()[length + 1] = 0;
    m_data->length = length + 1;
}

ZTString16 ZTString16FromWString(const ZTWString &text) {
    return ZTString16FromWString(text.GetText(), text.GetLength());
}

ZTString16 ZTString16FromWString(const char16_t *units, int32_t count) {
    ZTString16 result;
    if (units && count != 0)
        result.AssignCount(units, count);
    return result;
}

ZTWString ZTWStringFromString16(const ZTString16 &text) {
    return ZTWString(text.GetText(), text.GetLength());
}

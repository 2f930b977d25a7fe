#include "host/values/text/InAttributeFont.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueWriter.h"
#include "platform/sys/Memory.h"

#include <cstring>
#include <new>

namespace InAttributeFontStream {
enum : uint16_t { kName = 101, kCount = 102, kValue = 103, kExtra = 104 };
// Room for this many values at first; more as the stream really holds them.
constexpr int32_t kFirstRoom = 64;

// The sign of a difference that does not fit 32 bits.
int32_t Difference(int64_t a, int64_t b) {
    const int64_t d = a - b;
    if (d > INT32_MAX || d < INT32_MIN)
        return d < 0 ? -1 : 1;
    return static_cast<int32_t>(d);
}
} // namespace InAttributeFontStream

InAttributeFont::InAttributeFont(int32_t id) : IxAttribute(IxAttributeType::Font, id) {}

InAttributeFont::~InAttributeFont() {
    FreeValues();
}

void InAttributeFont::FreeValues() {
    psys::Free(m_values);
    m_values = nullptr;
    m_valueCount = 0;
    m_valuesRead = 0;
    m_valuesRoom = 0;
}

int32_t InAttributeFont::Clear() {
    FreeValues();
    m_extraValue = 0;
    return 0;
}

bool InAttributeFont::IsEmpty() const {
    return Compare(InAttributeFont(m_id)) == 0;
}

void InAttributeFont::SetValues(const int32_t *values, int32_t count) {
    FreeValues();
    if (count <= 0 || !values)
        return;
    m_values = static_cast<int32_t *>(psys::Alloc(sizeof(int32_t) * static_cast<size_t>(count)));
    if (!m_values)
        return;
    std::memcpy(m_values, values, sizeof(int32_t) * static_cast<size_t>(count));
    m_valueCount = count;
}

// The stored count says how many values follow, but memory is only taken for values that are
// really there: a damaged or hostile count cannot reserve more than the stream's own bytes.
int32_t InAttributeFont::ReadValue(ZTTagReader &reader) {
    if (m_valuesRead >= m_valueCount) {
        ZTDiscard(reader.SkipValue(), "the value is refused already; that code is returned");
        return ZTErr::SQL_BLSTRUCT;
    }
    if (m_valuesRead == m_valuesRoom) {
        int64_t room = m_valuesRoom == 0 ? InAttributeFontStream::kFirstRoom : int64_t{m_valuesRoom} * 2;
        if (room > m_valueCount)
            room = m_valueCount;
        void *grown = psys::Realloc(m_values, sizeof(int32_t) * static_cast<size_t>(room));
        if (!grown)
            return ZTErr::ALLOCERR;
        m_values = static_cast<int32_t *>(grown);
        m_valuesRoom = static_cast<int32_t>(room);
    }
    int32_t value = 0;
    const int32_t rc = reader.ReadLong(value);
    if (rc == 0)
        m_values[m_valuesRead++] = value;
    return rc;
}

int32_t InAttributeFont::ReadValues(ZTTagReader &reader) {
    using namespace InAttributeFontStream;
    m_error = 0;
    // A read replaces the whole value: a name the stream leaves out is empty.
    m_fontName.Empty();
    int32_t rc = ReadTags(reader, [this](int16_t tag, ZTTagReader &tags) -> int32_t {
        switch (tag) {
        case kName:
            return tags.ReadWString(m_fontName);
        case kCount: {
            FreeValues();
            int32_t count = 0;
            int32_t result = tags.ReadLong(count);
            if (result == 0 && count < 0)
                result = ZTErr::SQL_BLSTRUCT;
            if (result == 0)
                m_valueCount = count;
            return result;
        }
        case kValue:
            return ReadValue(tags);
        case kExtra:
            return tags.ReadShort(m_extraValue);
        default:
            return tags.SkipValue();
        }
    });
    // Fewer values than announced: the count is more than the stream holds.
    if (rc == 1 && m_valuesRead != m_valueCount) {
        Clear();
        rc = ZTErr::SQL_BLSTRUCT;
    }
    if (rc != 1)
        m_fontName.Empty();
    m_valuesRead = m_valuesRoom = 0;
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t InAttributeFont::WriteValues(ZTTagWriter &writer) {
    using namespace InAttributeFontStream;
    m_error = IxAttribute::WriteValues(writer);
    if (m_error != 0)
        return m_error;
    InValueWriter out(writer);
    out.WString(kName, m_fontName);
    out.Long(kCount, m_valueCount, m_valueCount != 0);
    for (int32_t i = 0; i < m_valueCount; ++i)
        out.Long(kValue, m_values[i], true);
    out.Short(kExtra, m_extraValue, m_extraValue != 0);
    return m_error = out.GetResult();
}

IxAttribute *InAttributeFont::Clone() const {
    auto *copy = new (std::nothrow) InAttributeFont(m_id);
    if (!copy)
        return nullptr;
    copy->m_fontName = m_fontName;
    copy->SetValues(m_values, m_valueCount);
    if (copy->m_valueCount != m_valueCount) {
        delete copy;
        return nullptr;
    }
    copy->m_extraValue = m_extraValue;
    return copy;
}

int32_t InAttributeFont::Compare(const IxAttribute &other) const {
    using InAttributeFontStream::Difference;
    if (const int32_t head = CompareHead(other))
        return head;
    const auto &font = static_cast<const InAttributeFont &>(other);
    if (const int32_t names = m_fontName.Compare(font.m_fontName))
        return names;
    if (m_valueCount != font.m_valueCount)
        return Difference(m_valueCount, font.m_valueCount);
    for (int32_t i = 0; i < m_valueCount; ++i)
        if (m_values[i] != font.m_values[i])
            return Difference(m_values[i], font.m_values[i]);
    return 0;
}

IxAttribute *MakeInAttributeFont(int32_t id) {
    return new (std::nothrow) InAttributeFont(id);
}

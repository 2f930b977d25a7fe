/*
 * Stores, copies and orders an attribute made of a number and a name. Values at their defaults are
 * not written, which works because ReadTags clears both members before reading.
 */
#include "ix/objects/IxAttributeIdName.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

#include <new>

IxAttributeIdName::IxAttributeIdName(int32_t id) : IxAttribute(IxAttributeType::IdName, id) {}

IxAttributeIdName::~IxAttributeIdName() = default;

int32_t IxAttributeIdName::Clear() {
    m_name.Empty();
    m_number = 0;
    return m_error = 0;
}

bool IxAttributeIdName::IsEmpty() const {
    return m_number == 0 && m_name.IsEmpty();
}

int32_t IxAttributeIdName::ReadValues(ZTTagReader &reader) {
    return ReadTags(reader, [this](int16_t tag, ZTTagReader &tags) -> int32_t {
        if (tag == 101)
            return tags.ReadLong(m_number);
        if (tag == 102)
            return tags.ReadWString(m_name);
        // Skipping unknown tags lets a record with additional members still load.
        return tags.SkipValue();
    });
}

int32_t IxAttributeIdName::WriteValues(ZTTagWriter &writer) {
    int32_t rc = IxAttribute::WriteValues(writer);
    if (rc == 0 && m_number != 0)
        rc = writer.WriteLong(101, m_number);
    if (rc == 0 && !m_name.IsEmpty())
        rc = writer.WriteWString(102, m_name);
    return rc;
}

IxAttribute *IxAttributeIdName::Clone() const {
    auto *copy = new (std::nothrow) IxAttributeIdName(m_id);
    if (copy) {
        copy->m_name = m_name;
        copy->m_number = m_number;
    }
    return copy;
}

// The number takes no part: the same id and name with numbers 1 and 2 compare as 0, so list
// comparisons treat the two as equal.
int32_t IxAttributeIdName::Compare(const IxAttribute &other) const {
    if (int32_t head = CompareHead(other))
        return head;
    return m_name.Compare(static_cast<const IxAttributeIdName &>(other).m_name);
}

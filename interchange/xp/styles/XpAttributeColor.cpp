/*
 * Wraps one colour definition so that it can be stored, cloned and compared as an attribute. The
 * definition is nested under a tag of its own, after what the base class writes, and clearing, the
 * empty test and comparing pass on to it.
 */
#include "interchange/xp/styles/XpAttributeColor.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

#include <new>

XpAttributeColor::XpAttributeColor(int32_t id) : IxAttribute(IxAttributeType::XpColor, id) {}

XpAttributeColor::~XpAttributeColor() = default;

int32_t XpAttributeColor::Clear() {
    m_color.Clear();
    return m_error = 0;
}

bool XpAttributeColor::IsEmpty() const {
    return m_color.IsEmpty();
}

int32_t XpAttributeColor::ReadValues(ZTTagReader &reader) {
    return ReadTags(reader, [&](int16_t tag, ZTTagReader &tags) -> int32_t {
        if (tag == kTagContent)
            return tags.ReadStruct(m_color);
        // Tags other than the content are passed over and are no error by themselves.
        return tags.SkipValue();
    });
}

int32_t XpAttributeColor::WriteValues(ZTTagWriter &writer) {
    int32_t rc = IxAttribute::WriteValues(writer);
    if (rc == 0)
        rc = writer.WriteStruct(kTagContent, m_color);
    return rc;
}

// The copy takes the id and the definition; null when memory runs out.
IxAttribute *XpAttributeColor::Clone() const {
    auto *copy = new (std::nothrow) XpAttributeColor(m_id);
    if (copy)
        copy->m_color.Assign(m_color);
    return copy;
}

int32_t XpAttributeColor::Compare(const IxAttribute &other) const {
    if (int32_t head = CompareHead(other))
        return head;
    // Equal heads mean equal kinds, so the other is a colour attribute too and the cast holds.
    return m_color.Compare(static_cast<const XpAttributeColor &>(other).m_color);
}

IxAttribute *MakeXpAttributeColor(int32_t id) {
    return new (std::nothrow) XpAttributeColor(id);
}

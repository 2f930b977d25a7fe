/*
 * Carries a paragraph's tab stops as one attribute. The id and kind are handled by the IxAttribute
 * base, and each operation on the stops is passed on to the contained XpTabSpec. The base part is
 * written first, then the stops.
 */
#include "interchange/xp/attributes/XpAttributeTabSpec.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

#include <new>

XpAttributeTabSpec::XpAttributeTabSpec(int32_t id) : IxAttribute(IxAttributeType::XpTabSpec, id) {}

XpAttributeTabSpec::~XpAttributeTabSpec() = default;

int32_t XpAttributeTabSpec::Clear() {
    m_tabs.Clear();
    return m_error = 0;
}

bool XpAttributeTabSpec::IsEmpty() const {
    return m_tabs.IsEmpty();
}

int32_t XpAttributeTabSpec::ReadValues(ZTTagReader &reader) {
    // A tag other than 101 is skipped rather than reported, which keeps the reader in step.
    return ReadTags(reader, [this](int16_t tag, ZTTagReader &tags) -> int32_t {
        return tag == 101 ? tags.ReadStruct(m_tabs) : tags.SkipValue();
    });
}

int32_t XpAttributeTabSpec::WriteValues(ZTTagWriter &writer) {
    int32_t rc = IxAttribute::WriteValues(writer);
    if (rc == 0)
        rc = writer.WriteStruct(101, m_tabs);
    return rc;
}

IxAttribute *XpAttributeTabSpec::Clone() const {
    auto *copy = new (std::nothrow) XpAttributeTabSpec(m_id);
    if (copy)
        copy->m_tabs.Assign(m_tabs);
    return copy;
}

int32_t XpAttributeTabSpec::Compare(const IxAttribute &other) const {
    if (const int32_t head = CompareHead(other))
        return head;
    // The cast relies on CompareHead having returned non-zero for an attribute of another kind.
    return m_tabs.Compare(static_cast<const XpAttributeTabSpec &>(other).m_tabs);
}

IxAttribute *MakeXpAttributeTabSpec(int32_t id) {
    return new (std::nothrow) XpAttributeTabSpec(id);
}

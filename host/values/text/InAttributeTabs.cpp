/*
 * Keeps a paragraph's tab stops as one attribute by passing each operation on to a single nested
 * table, which travels in the stream as one struct under one tag.
 */
#include "host/values/text/InAttributeTabs.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

#include <new>

InAttributeTabs::InAttributeTabs(int32_t id) : IxAttribute(IxAttributeType::Tabs, id) {}

InAttributeTabs::~InAttributeTabs() = default;

int32_t InAttributeTabs::Clear() {
    m_tabs.Clear();
    return m_error = 0;
}

bool InAttributeTabs::IsEmpty() const {
    return m_tabs.IsEmpty();
}

int32_t InAttributeTabs::ReadValues(ZTTagReader &reader) {
    const int32_t rc = ReadTags(reader, [&](int16_t tag, ZTTagReader &tags) -> int32_t {
        return tag == kTabs ? tags.ReadStruct(m_tabs) : tags.SkipValue();
    });
    // A result of 1 goes back to the caller but is not recorded as an error.
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t InAttributeTabs::WriteValues(ZTTagWriter &writer) {
    int32_t rc = IxAttribute::WriteValues(writer);
    if (rc == 0 && !m_tabs.IsEmpty())
        rc = writer.WriteStruct(kTabs, m_tabs);
    return m_error = rc;
}

IxAttribute *InAttributeTabs::Clone() const {
    auto *copy = new (std::nothrow) InAttributeTabs(m_id);
    // A copy that could not take the stops is deleted, so the caller gets a complete clone or
    // null.
    if (copy && copy->SetStops(GetStops()) != 0) {
        delete copy;
        copy = nullptr;
    }
    return copy;
}

int32_t InAttributeTabs::Compare(const IxAttribute &other) const {
    if (int32_t head = CompareHead(other))
        return head;
    // The cast is reached only once the heads have compared equal.
    return m_tabs.Compare(static_cast<const InAttributeTabs &>(other).m_tabs);
}

IxAttribute *MakeInAttributeTabs(int32_t id) {
    return new (std::nothrow) InAttributeTabs(id);
}

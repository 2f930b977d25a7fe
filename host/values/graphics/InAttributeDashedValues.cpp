#include "host/values/graphics/InAttributeDashedValues.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/InValueOrder.h"
#include "host/values/scheme/InValueWriter.h"

#include <cmath>
#include <new>

InAttributeDashedValues::InAttributeDashedValues(int32_t id) : IxAttribute(IxAttributeType::DashedValues, id) {}

InAttributeDashedValues::~InAttributeDashedValues() = default;

int32_t InAttributeDashedValues::Clear() {
    m_value = 0.0;
    m_option = 0;
    m_values.SetSize(0);
    return m_error = 0;
}

bool InAttributeDashedValues::IsEmpty() const {
    return Compare(InAttributeDashedValues(m_id)) == 0;
}

int32_t InAttributeDashedValues::ReadValues(ZTTagReader &reader) {
    const int32_t rc = ReadTags(reader, [&](int16_t tag, ZTTagReader &tags) -> int32_t {
        switch (tag) {
        case kValue:
            return tags.ReadDouble(m_value);
        case kOption:
            return tags.ReadShort(m_option);
        case kDashValue:
            return InReadListValue(tags, m_values);
        default:
            return tags.SkipValue();
        }
    });
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t InAttributeDashedValues::WriteValues(ZTTagWriter &writer) {
    int32_t rc = IxAttribute::WriteValues(writer);
    if (rc != 0)
        return m_error = rc;
    InValueWriter out(writer);
    out.Double(kValue, m_value, m_value != 0.0);
    out.Short(kOption, m_option, m_option != 0);
    for (int32_t i = 0; i < m_values.GetCount(); ++i)
        out.Double(kDashValue, m_values.GetAt(i), true);
    return m_error = out.GetResult();
}

IxAttribute *InAttributeDashedValues::Clone() const {
    auto *copy = new (std::nothrow) InAttributeDashedValues(m_id);
    if (!copy)
        return nullptr;
    copy->m_value = m_value;
    copy->m_option = m_option;
    if (copy->m_values.CopyFrom(m_values) != 0) {
        delete copy;
        return nullptr;
    }
    return copy;
}

int32_t InAttributeDashedValues::Compare(const IxAttribute &other) const {
    if (int32_t head = CompareHead(other))
        return head;
    const auto &dashed = static_cast<const InAttributeDashedValues &>(other);
    // Whole parts, each truncated before they are compared.
    if (int32_t c = InValueOrder(std::trunc(m_value), std::trunc(dashed.m_value)))
        return c;
    if (int32_t c = InValueOrder(m_option, dashed.m_option))
        return c;
    return InValueListOrder(m_values, dashed.m_values);
}

IxAttribute *MakeInAttributeDashedValues(int32_t id) {
    return new (std::nothrow) InAttributeDashedValues(id);
}

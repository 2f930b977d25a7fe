#include "host/values/graphics/InAttributeStripeStroke.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/InValueOrder.h"
#include "host/values/scheme/InValueWriter.h"

#include <new>

InAttributeStripeStroke::InAttributeStripeStroke(int32_t id) : IxAttribute(IxAttributeType::StripeStroke, id) {}

InAttributeStripeStroke::~InAttributeStripeStroke() = default;

int32_t InAttributeStripeStroke::Clear() {
    m_number = 0;
    m_name.Empty();
    m_stripes.SetSize(0);
    m_widths.SetSize(0);
    return m_error = 0;
}

bool InAttributeStripeStroke::IsEmpty() const {
    return Compare(InAttributeStripeStroke(m_id)) == 0;
}

int32_t InAttributeStripeStroke::ReadValues(ZTTagReader &reader) {
    const int32_t rc = ReadTags(reader, [&](int16_t tag, ZTTagReader &tags) -> int32_t {
        switch (tag) {
        case kName:
            return tags.ReadWString(m_name);
        case kStripe:
            return InReadListValue(tags, m_stripes);
        case kWidth:
            return InReadListValue(tags, m_widths);
        case kNumber:
            return tags.ReadLong(m_number);
        default:
            return tags.SkipValue();
        }
    });
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t InAttributeStripeStroke::WriteValues(ZTTagWriter &writer) {
    int32_t rc = IxAttribute::WriteValues(writer);
    if (rc != 0)
        return m_error = rc;
    InValueWriter out(writer);
    out.WString(kName, m_name);
    for (int32_t i = 0; i < m_stripes.GetCount(); ++i)
        out.Double(kStripe, m_stripes.GetAt(i), true);
    for (int32_t i = 0; i < m_widths.GetCount(); ++i)
        out.Double(kWidth, m_widths.GetAt(i), true);
    out.Long(kNumber, m_number, m_number != 0);
    return m_error = out.GetResult();
}

IxAttribute *InAttributeStripeStroke::Clone() const {
    auto *copy = new (std::nothrow) InAttributeStripeStroke(m_id);
    if (!copy)
        return nullptr;
    copy->m_number = m_number;
    copy->m_name = m_name;
    if (copy->m_stripes.CopyFrom(m_stripes) != 0 || copy->m_widths.CopyFrom(m_widths) != 0) {
        delete copy;
        return nullptr;
    }
    return copy;
}

int32_t InAttributeStripeStroke::Compare(const IxAttribute &other) const {
    if (int32_t head = CompareHead(other))
        return head;
    const auto &stroke = static_cast<const InAttributeStripeStroke &>(other);
    if (int32_t c = m_name.Compare(stroke.m_name))
        return c;
    if (int32_t c = InValueOrder(m_number, stroke.m_number))
        return c;
    if (int32_t c = InValueListOrder(m_stripes, stroke.m_stripes))
        return c;
    return InValueListOrder(m_widths, stroke.m_widths);
}

IxAttribute *MakeInAttributeStripeStroke(int32_t id) {
    return new (std::nothrow) InAttributeStripeStroke(id);
}

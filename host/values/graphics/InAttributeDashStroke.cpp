#include "host/values/graphics/InAttributeDashStroke.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/InValueOrder.h"
#include "host/values/scheme/InValueWriter.h"

#include <new>

InAttributeDashStroke::InAttributeDashStroke(int32_t id) : IxAttribute(IxAttributeType::DashStroke, id) {}

InAttributeDashStroke::~InAttributeDashStroke() = default;

int32_t InAttributeDashStroke::Clear() {
    m_number = 0;
    m_name.Empty();
    m_dashes.SetSize(0);
    m_shortOption = 0;
    m_longOption = 0;
    return m_error = 0;
}

bool InAttributeDashStroke::IsEmpty() const {
    return Compare(InAttributeDashStroke(m_id)) == 0;
}

int32_t InAttributeDashStroke::ReadValues(ZTTagReader &reader) {
    const int32_t rc = ReadTags(reader, [&](int16_t tag, ZTTagReader &tags) -> int32_t {
        switch (tag) {
        case kName:
            return tags.ReadWString(m_name);
        case kDash:
            return InReadListValue(tags, m_dashes);
        case kShortOption:
            return tags.ReadShort(m_shortOption);
        case kLongOption:
            return tags.ReadLong(m_longOption);
        case kNumber:
            return tags.ReadLong(m_number);
        default:
            return tags.SkipValue();
        }
    });
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t InAttributeDashStroke::WriteValues(ZTTagWriter &writer) {
    int32_t rc = IxAttribute::WriteValues(writer);
    if (rc != 0)
        return m_error = rc;
    InValueWriter out(writer);
    out.WString(kName, m_name);
    for (int32_t i = 0; i < m_dashes.GetCount(); ++i)
        out.Double(kDash, m_dashes.GetAt(i), true);
    out.Short(kShortOption, m_shortOption, m_shortOption != 0);
    out.Long(kLongOption, m_longOption, m_longOption != 0);
    out.Long(kNumber, m_number, m_number != 0);
    return m_error = out.GetResult();
}

IxAttribute *InAttributeDashStroke::Clone() const {
    auto *copy = new (std::nothrow) InAttributeDashStroke(m_id);
    if (!copy)
        return nullptr;
    copy->m_number = m_number;
    copy->m_name = m_name;
    copy->m_shortOption = m_shortOption;
    copy->m_longOption = m_longOption;
    if (copy->m_dashes.CopyFrom(m_dashes) != 0) {
        delete copy;
        return nullptr;
    }
    return copy;
}

int32_t InAttributeDashStroke::Compare(const IxAttribute &other) const {
    if (int32_t head = CompareHead(other))
        return head;
    const auto &stroke = static_cast<const InAttributeDashStroke &>(other);
    if (int32_t c = m_name.Compare(stroke.m_name))
        return c;
    if (int32_t c = InValueOrder(m_shortOption, stroke.m_shortOption))
        return c;
    if (int32_t c = InValueOrder(m_longOption, stroke.m_longOption))
        return c;
    if (int32_t c = InValueOrder(m_number, stroke.m_number))
        return c;
    return InValueListOrder(m_dashes, stroke.m_dashes);
}

IxAttribute *MakeInAttributeDashStroke(int32_t id) {
    return new (std::nothrow) InAttributeDashStroke(id);
}

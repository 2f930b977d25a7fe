#include "host/values/graphics/InAttributeGradient.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueWriter.h"

#include <new>

InAttributeGradient::InAttributeGradient(int32_t id) : IxAttribute(IxAttributeType::Gradient, id) {}

InAttributeGradient::~InAttributeGradient() = default;

int32_t InAttributeGradient::Clear() {
    m_name.Empty();
    m_gradientData.Clear();
    return m_error = 0;
}

bool InAttributeGradient::IsEmpty() const {
    return m_name.IsEmpty() && m_gradientData.IsEmpty();
}

int32_t InAttributeGradient::ReadValues(ZTTagReader &reader) {
    const int32_t rc = ReadTags(reader, [&](int16_t tag, ZTTagReader &tags) -> int32_t {
        switch (tag) {
        case kName:
            return tags.ReadWString(m_name);
        case kGradientData:
            return tags.ReadStruct(m_gradientData);
        default:
            return tags.SkipValue();
        }
    });
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t InAttributeGradient::WriteValues(ZTTagWriter &writer) {
    int32_t rc = IxAttribute::WriteValues(writer);
    if (rc != 0)
        return m_error = rc;
    InValueWriter out(writer);
    out.WString(kName, m_name);
    out.Struct(kGradientData, m_gradientData);
    return m_error = out.GetResult();
}

IxAttribute *InAttributeGradient::Clone() const {
    auto *copy = new (std::nothrow) InAttributeGradient(m_id);
    if (copy) {
        copy->m_name = m_name;
        copy->m_gradientData = m_gradientData;
        // A gradient whose copy ran out of memory is cleared; a clone must not be that.
        if (copy->m_gradientData.GetColors().GetCount() != m_gradientData.GetColors().GetCount() ||
            copy->m_gradientData.GetLocations().GetCount() != m_gradientData.GetLocations().GetCount()) {
            delete copy;
            copy = nullptr;
        }
    }
    return copy;
}

int32_t InAttributeGradient::Compare(const IxAttribute &other) const {
    if (int32_t head = CompareHead(other))
        return head;
    const auto &gradient = static_cast<const InAttributeGradient &>(other);
    if (int32_t c = m_name.Compare(gradient.m_name))
        return c;
    return m_gradientData.Compare(gradient.m_gradientData);
}

IxAttribute *MakeInAttributeGradient(int32_t id) {
    return new (std::nothrow) InAttributeGradient(id);
}

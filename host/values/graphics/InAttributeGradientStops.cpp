#include "host/values/graphics/InAttributeGradientStops.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"

#include <new>

InAttributeGradientStops::InAttributeGradientStops(int32_t id) : IxAttribute(IxAttributeType::GradientStops, id) {}

InAttributeGradientStops::~InAttributeGradientStops() = default;

int32_t InAttributeGradientStops::Clear() {
    m_stops.Clear();
    return m_error = 0;
}

bool InAttributeGradientStops::IsEmpty() const {
    return m_stops.IsEmpty();
}

int32_t InAttributeGradientStops::ReadValues(ZTTagReader &reader) {
    const int32_t rc = ReadTags(reader, [&](int16_t tag, ZTTagReader &tags) -> int32_t {
        return tag == kStops ? tags.ReadStruct(m_stops) : tags.SkipValue();
    });
    m_error = rc == 1 ? 0 : rc;
    return rc;
}

int32_t InAttributeGradientStops::WriteValues(ZTTagWriter &writer) {
    int32_t rc = IxAttribute::WriteValues(writer);
    if (rc == 0 && !m_stops.IsEmpty())
        rc = writer.WriteStruct(kStops, m_stops);
    return m_error = rc;
}

IxAttribute *InAttributeGradientStops::Clone() const {
    auto *copy = new (std::nothrow) InAttributeGradientStops(m_id);
    if (copy) {
        copy->m_stops = m_stops;
        if (copy->m_stops.GetStopCount() != m_stops.GetStopCount()) {
            delete copy;
            copy = nullptr;
        }
    }
    return copy;
}

int32_t InAttributeGradientStops::Compare(const IxAttribute &other) const {
    if (int32_t head = CompareHead(other))
        return head;
    return m_stops.Compare(static_cast<const InAttributeGradientStops &>(other).m_stops);
}

IxAttribute *MakeInAttributeGradientStops(int32_t id) {
    return new (std::nothrow) InAttributeGradientStops(id);
}

#include "host/values/graphics/InGradientData.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/InValueOrder.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "platform/sys/Memory.h"

namespace {
int32_t InGradientDataReadList(ZTTagReader &reader, DoubleArr &list) {
    double value = 0.0;
    int32_t rc = reader.ReadDouble(value);
    return rc == 0 ? list.Add(value) : rc;
}
} // namespace

InGradientData::InGradientData() = default;

InGradientData::InGradientData(const InGradientData &other) : ZTStruct() {
    *this = other;
}

InGradientData::~InGradientData() = default;

InGradientData &InGradientData::operator=(const InGradientData &other) {
    if (this == &other)
        return *this;
    m_gradientType = other.m_gradientType;
    int32_t rc = m_locations.CopyFrom(other.m_locations);
    if (rc == 0)
        rc = m_midpoints.CopyFrom(other.m_midpoints);
    m_colors.DeleteAll();
    for (int32_t i = 0; rc == 0 && i < other.m_colors.GetCount(); ++i)
        rc = m_colors.AddCopy(*other.m_colors.GetAt(i));
    // Half a gradient would pair stops with the wrong colours.
    if (rc != 0)
        Clear();
    return *this;
}

int32_t InGradientData::Clear() {
    m_gradientType = 0;
    m_locations.SetSize(0);
    m_midpoints.SetSize(0);
    m_colors.DeleteAll();
    return 0;
}

bool InGradientData::IsEmpty() const {
    return *this == InGradientData();
}

int32_t InGradientData::Compare(const InGradientData &other) const {
    if (int32_t c = InValueOrder(m_gradientType, other.m_gradientType))
        return c;
    if (int32_t c = InValueOrder(m_locations.GetCount(), other.m_locations.GetCount()))
        return c;
    if (int32_t c = InValueOrder(m_midpoints.GetCount(), other.m_midpoints.GetCount()))
        return c;
    if (int32_t c = InValueOrder(m_colors.GetCount(), other.m_colors.GetCount()))
        return c;
    for (int32_t i = 0; i < m_locations.GetCount(); ++i) {
        if (int32_t c = InTruncatedOrder(m_locations.GetAt(i), other.m_locations.GetAt(i)))
            return c;
    }
    for (int32_t i = 0; i < m_midpoints.GetCount(); ++i) {
        if (int32_t c = InTruncatedOrder(m_midpoints.GetAt(i), other.m_midpoints.GetAt(i)))
            return c;
    }
    for (int32_t i = 0; i < m_colors.GetCount(); ++i) {
        if (int32_t c = m_colors.GetAt(i)->Compare(*other.m_colors.GetAt(i)))
            return c;
    }
    return 0;
}

int32_t InGradientData::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kGradientType:
            return reader.ReadShort(m_gradientType);
        case kLocation:
            return InGradientDataReadList(reader, m_locations);
        case kMidpoint:
            return InGradientDataReadList(reader, m_midpoints);
        case kColor: {
            InColorData *color = psys::New<InColorData>();
            if (!color)
                return ZTErr::ALLOCERR;
            int32_t rc = reader.ReadStruct(*color);
            if (rc == 0)
                rc = m_colors.Add(color);
            if (rc != 0)
                psys::Delete(color);
            return rc;
        }
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InGradientData::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Short(kGradientType, m_gradientType, m_gradientType != 0);
    for (int32_t i = 0; i < m_locations.GetCount(); ++i)
        out.Double(kLocation, m_locations.GetAt(i), true);
    for (int32_t i = 0; i < m_midpoints.GetCount(); ++i)
        out.Double(kMidpoint, m_midpoints.GetAt(i), true);
    int32_t rc = out.GetResult();
    for (int32_t i = 0; rc == 0 && i < m_colors.GetCount(); ++i)
        rc = writer.WriteStruct(kColor, *m_colors.GetAt(i));
    return m_error = rc;
}

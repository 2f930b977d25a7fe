#include "host/values/graphics/InColorData.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/InValueOrder.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

InColorData::InColorData() = default;

InColorData::InColorData(const InColorData &other) : ZTStruct() {
    *this = other;
}

InColorData::~InColorData() = default;

InColorData &InColorData::operator=(const InColorData &other) {
    if (this != &other) {
        m_colorSpace = other.m_colorSpace;
        (void)m_values.CopyFrom(other.m_values);
    }
    return *this;
}

int32_t InColorData::SetValues(const DoubleArr &values) {
    return m_values.CopyFrom(values);
}

int32_t InColorData::Clear() {
    m_colorSpace = 0;
    m_values.SetSize(0);
    return 0;
}

bool InColorData::IsEmpty() const {
    return *this == InColorData();
}

int32_t InColorData::Compare(const InColorData &other) const {
    if (int32_t c = InValueOrder(m_colorSpace, other.m_colorSpace))
        return c;
    const int32_t n = m_values.GetCount() < other.m_values.GetCount() ? m_values.GetCount() : other.m_values.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        if (int32_t c = InValueOrder(m_values.GetAt(i), other.m_values.GetAt(i)))
            return c;
    }
    return 0;
}

int32_t InColorData::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kColorSpace:
            return reader.ReadLong(m_colorSpace);
        case kValue: {
            double value = 0.0;
            const int32_t rc = reader.ReadDouble(value);
            return rc == 0 ? m_values.Add(value) : rc;
        }
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InColorData::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Long(kColorSpace, m_colorSpace, m_colorSpace != 0);
    for (int32_t i = 0; i < m_values.GetCount(); ++i)
        out.Double(kValue, m_values.GetAt(i), true);
    return m_error = out.GetResult();
}

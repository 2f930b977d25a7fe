#include "host/values/graphics/InGradientStop.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/graphics/InValueOrder.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

InGradientStop::InGradientStop() = default;

InGradientStop::InGradientStop(double value1, double value2, double value3)
    : m_stopValue1(value1), m_stopValue2(value2), m_stopValue3(value3) {}

InGradientStop::InGradientStop(const InGradientStop &other) : ZTStruct() {
    *this = other;
}

InGradientStop::~InGradientStop() = default;

InGradientStop &InGradientStop::operator=(const InGradientStop &other) {
    if (this != &other) {
        m_stopValue1 = other.m_stopValue1;
        m_stopValue2 = other.m_stopValue2;
        m_stopValue3 = other.m_stopValue3;
    }
    return *this;
}

int32_t InGradientStop::Clear() {
    m_stopValue1 = m_stopValue2 = m_stopValue3 = 0.0;
    return 0;
}

bool InGradientStop::IsEmpty() const {
    return *this == InGradientStop();
}

int32_t InGradientStop::Compare(const InGradientStop &other) const {
    if (int32_t c = InValueOrder(m_stopValue1, other.m_stopValue1))
        return c;
    if (int32_t c = InValueOrder(m_stopValue2, other.m_stopValue2))
        return c;
    return InValueOrder(m_stopValue3, other.m_stopValue3);
}

int32_t InGradientStop::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kValue1:
            return reader.ReadDouble(m_stopValue1);
        case kValue2:
            return reader.ReadDouble(m_stopValue2);
        case kValue3:
            return reader.ReadDouble(m_stopValue3);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InGradientStop::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Double(kValue1, m_stopValue1, true);
    out.Double(kValue2, m_stopValue2, true);
    out.Double(kValue3, m_stopValue3, true);
    return m_error = out.GetResult();
}

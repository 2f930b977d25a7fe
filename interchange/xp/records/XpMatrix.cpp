#include "interchange/xp/records/XpMatrix.h"

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

XpMatrix::XpMatrix(double a, double b, double c, double d, double e, double f, int16_t type)
    : m_values{a, b, c, d, e, f}, m_type(type) {}

XpMatrix::XpMatrix(const XpMatrix &other) : ZTStruct() {
    Assign(other);
}

XpMatrix::~XpMatrix() = default;

XpMatrix &XpMatrix::Assign(const XpMatrix &other) {
    if (this != &other) {
        for (int32_t i = 0; i < kValueCount; ++i)
            m_values[i] = other.m_values[i];
        m_type = other.m_type;
    }
    return *this;
}

void XpMatrix::SetValues(double a, double b, double c, double d, double e, double f) {
    m_values[0] = a;
    m_values[1] = b;
    m_values[2] = c;
    m_values[3] = d;
    m_values[4] = e;
    m_values[5] = f;
}

int32_t XpMatrix::Clear() {
    SetValues(1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
    m_type = 0;
    return m_error = 0;
}

bool XpMatrix::IsEmpty() const {
    return Equals(XpMatrix());
}

bool XpMatrix::Equals(const XpMatrix &other) const {
    if (m_type != other.m_type)
        return false;
    for (int32_t i = 0; i < kValueCount; ++i) {
        if (m_values[i] != other.m_values[i])
            return false;
    }
    return true;
}

void XpMatrix::TransformPoint(ZTRealPoint &point) const {
    const double x = point.x;
    const double y = point.y;
    point.x = x * m_values[0] + y * m_values[2] + m_values[4];
    point.y = x * m_values[1] + y * m_values[3] + m_values[5];
}

int32_t XpMatrix::ReadValues(ZTTagReader &reader) {
    // The values come as one repeated tag; their order says which member each is.
    int32_t count = 0;
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        switch (tag) {
        case kTagValue: {
            double value = 0.0;
            int32_t rc = reader.ReadDouble(value);
            if (rc == 0 && count >= kValueCount)
                rc = ZTErr::SQL_BLSTRUCT;
            if (rc == 0)
                m_values[count++] = value;
            return rc;
        }
        case kTagType:
            return reader.ReadShort(m_type);
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
}

int32_t XpMatrix::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    for (int32_t i = 0; i < kValueCount; ++i)
        out.Double(kTagValue, m_values[i]);
    out.Short(kTagType, m_type);
    return out.Finish(*this);
}

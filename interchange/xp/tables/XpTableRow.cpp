/*
 * Holds the copying, comparing and tagged storage of one row's height, type and auto-fit flag; a
 * new member would have to be added to each of these operations to survive a copy or a round trip.
 */
#include "interchange/xp/tables/XpTableRow.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

XpTableRow::XpTableRow(double height, uint8_t type) : m_height(height), m_type(type) {}

XpTableRow::XpTableRow(const XpTableRow &other)
    : ZTStruct(), m_height(other.m_height), m_type(other.m_type), m_autoFit(other.m_autoFit) {}

XpTableRow::~XpTableRow() = default;

XpTableRow &XpTableRow::Assign(const XpTableRow &other) {
    // Plain values only, so assigning a row to itself is harmless and needs no check.
    m_height = other.m_height;
    m_type = other.m_type;
    m_autoFit = other.m_autoFit;
    return *this;
}

bool XpTableRow::Equals(const XpTableRow &other) const {
    return m_height == other.m_height && m_type == other.m_type && m_autoFit == other.m_autoFit;
}

int32_t XpTableRow::Clear() {
    // IsEmpty compares with a default-built row, so these values have to stay equal to the
    // constructor's defaults.
    m_height = 20.0;
    m_type = 0;
    m_autoFit = 0;
    return m_error = 0;
}

bool XpTableRow::IsEmpty() const {
    return Equals(XpTableRow());
}

int32_t XpTableRow::ReadValues(ZTTagReader &reader) {
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        switch (tag) {
        case 1:
            return reader.ReadDouble(m_height);
        case 2:
            return reader.ReadByteValue(m_type);
        case 3:
            return reader.ReadByteValue(m_autoFit);
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
}

int32_t XpTableRow::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    out.Double(1, m_height);
    out.Byte(2, m_type);
    // Auto-fit is tag 3 here because tag 2 holds the row's type, whereas a column stores auto-fit
    // under 2.
    out.Byte(3, m_autoFit);
    return out.Finish(*this);
}

/*
 * Holds the copying, comparing and tagged storage of one grid line, whose width exists both as a
 * member and as attribute 1, with SetWidth updating the two together.
 */
#include "interchange/xp/tables/XpTableGrid.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

XpTableGrid::XpTableGrid(double width) : m_width(width) {}

XpTableGrid::XpTableGrid(const XpTableGrid &other)
    : ZTStruct(), m_width(other.m_width), m_attributes(other.m_attributes) {}

XpTableGrid::~XpTableGrid() = default;

XpTableGrid &XpTableGrid::Assign(const XpTableGrid &other) {
    if (this != &other) {
        m_width = other.m_width;
        m_attributes.Assign(other.m_attributes);
    }
    return *this;
}

bool XpTableGrid::Equals(const XpTableGrid &other) const {
    return m_width == other.m_width && m_attributes.IsEqual(other.m_attributes);
}

int32_t XpTableGrid::Clear() {
    m_width = 1.0;
    m_attributes.Clear();
    return m_error = 0;
}

bool XpTableGrid::IsEmpty() const {
    // The 1.0 is repeated in Clear and in the constructor's default, and the three must change
    // together. A line of width 1 that carries any attribute is not empty.
    return m_width == 1.0 && m_attributes.IsEmpty();
}

int32_t XpTableGrid::SetWidth(double width) {
    // The member is set before the attribute, so it has the new width even when the attribute's
    // error is returned.
    m_width = width;
    return m_attributes.SetDouble(1, width);
}

int32_t XpTableGrid::ReadValues(ZTTagReader &reader) {
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        switch (tag) {
        case 1:
            return reader.ReadDouble(m_width);
        case 2:
            return reader.ReadStruct(m_attributes);
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
}

int32_t XpTableGrid::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    out.Double(1, m_width);
    // Empty attributes are left out, so a plain line stores its width alone.
    out.Struct(2, m_attributes, !m_attributes.IsEmpty());
    return out.Finish(*this);
}

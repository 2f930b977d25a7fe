/*
 * Holds the copying, comparing and tagged storage of one column's width and auto-fit flag, where
 * being empty means being equal to a column built with the defaults.
 */
#include "interchange/xp/tables/XpTableCol.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

XpTableCol::XpTableCol(double width) : m_width(width) {}

XpTableCol::XpTableCol(const XpTableCol &other) : ZTStruct(), m_width(other.m_width), m_autoFit(other.m_autoFit) {}

XpTableCol::~XpTableCol() = default;

XpTableCol &XpTableCol::Assign(const XpTableCol &other) {
    m_width = other.m_width;
    m_autoFit = other.m_autoFit;
    return *this;
}

bool XpTableCol::Equals(const XpTableCol &other) const {
    // The widths are compared exactly, without tolerance, so 20.0 and 20.001 are different
    // columns.
    return m_width == other.m_width && m_autoFit == other.m_autoFit;
}

int32_t XpTableCol::Clear() {
    // Has to match the constructor's default width, because IsEmpty compares with a default
    // column; otherwise a cleared column would not count as empty.
    m_width = 20.0;
    m_autoFit = 0;
    return m_error = 0;
}

bool XpTableCol::IsEmpty() const {
    return Equals(XpTableCol());
}

int32_t XpTableCol::ReadValues(ZTTagReader &reader) {
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        switch (tag) {
        case 1:
            return reader.ReadDouble(m_width);
        case 2:
            return reader.ReadByteValue(m_autoFit);
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
}

int32_t XpTableCol::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    // The tag numbers have to agree with the cases in ReadValues, which skips a number it does not
    // know.
    out.Double(1, m_width);
    out.Byte(2, m_autoFit);
    return out.Finish(*this);
}

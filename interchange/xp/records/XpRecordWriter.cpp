/*
 * Funnels each member of a record through one test, so that callers can list members without
 * checking results in between. The typed methods ask Next before touching the stream; when the
 * third of five members fails, its code stays in m_rc and the last two are skipped. Finish then
 * hands that code to the record.
 */
#include "interchange/xp/records/XpRecordWriter.h"

#include "base/core/value/ZTTagWriter.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

void XpRecordWriter::Byte(uint16_t tag, uint8_t value, bool when) {
    if (Next(when))
        m_rc = m_writer.WriteByte(tag, value);
}

void XpRecordWriter::Short(uint16_t tag, int16_t value, bool when) {
    if (Next(when))
        m_rc = m_writer.WriteShort(tag, value);
}

void XpRecordWriter::Long(uint16_t tag, int32_t value, bool when) {
    if (Next(when))
        m_rc = m_writer.WriteLong(tag, value);
}

void XpRecordWriter::Int64(uint16_t tag, int64_t value, bool when) {
    if (Next(when))
        m_rc = m_writer.WriteInt64(tag, value);
}

void XpRecordWriter::Double(uint16_t tag, double value, bool when) {
    if (Next(when))
        m_rc = m_writer.WriteDouble(tag, value);
}

void XpRecordWriter::WString(uint16_t tag, const ZTWString &text, bool when) {
    if (Next(when))
        m_rc = m_writer.WriteWString(tag, text);
}

void XpRecordWriter::Bytes(uint16_t tag, const void *data, uint32_t n, bool when) {
    if (Next(when))
        m_rc = m_writer.WriteBytes(tag, data, n);
}

void XpRecordWriter::Struct(uint16_t tag, ZTStruct &value, bool when) {
    if (Next(when))
        m_rc = m_writer.WriteStruct(tag, value);
}

// The checksum test is folded into the condition, so an id left out counts as a member not due:
// m_rc stays as it was and later members still go out.
void XpRecordWriter::IdShort(uint16_t tag, int16_t value, bool when) {
    Short(tag, value, when && !IsChecksumPass());
}

void XpRecordWriter::IdLong(uint16_t tag, int32_t value, bool when) {
    Long(tag, value, when && !IsChecksumPass());
}

void XpRecordWriter::IdInt64(uint16_t tag, int64_t value, bool when) {
    Int64(tag, value, when && !IsChecksumPass());
}

bool XpRecordWriter::IsChecksumPass() const {
    return m_writer.GetChecksumPass() != 0;
}

// Belongs after the last member, since a failure after it would not reach the record.
int32_t XpRecordWriter::Finish(ZTStruct &record) const {
    record.SetError(m_rc);
    return m_rc;
}

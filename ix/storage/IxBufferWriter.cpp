/*
 * Encodes typed values for a record and passes them to the byte stream. Integers, lengths and
 * counts go through WriteBigEndian, while doubles and numbers become text and go through
 * WriteString. Each public write sets the written flag before it touches the stream. Composite
 * values stop at the first error, which is returned, and bytes already sent stay in the stream.
 * Any change of width or order here must be matched in IxBufferReader.
 */
#include "ix/storage/IxBufferWriter.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"
#include "ix/objects/IxUIDRef.h"

// The count must lie between 1 and 8, the size of the local buffer. The loop fills from the last
// byte back: 0x0102 in two bytes puts 02 at index 1 and then 01 at index 0. Higher bytes of the
// value are dropped.
int32_t IxBufferWriter::WriteBigEndian(uint64_t value, int32_t bytes) {
    // Byte by byte: the record's order is fixed, the processor's is not.
    uint8_t out[8];
    for (int32_t i = bytes - 1; i >= 0; --i) {
        out[i] = static_cast<uint8_t>(value & 0xFF);
        value >>= 8;
    }
    return m_writer.Write(out, static_cast<uint16_t>(bytes));
}

int32_t IxBufferWriter::WriteByte(uint8_t value) {
    m_written = true;
    return WriteBigEndian(value, 1);
}

int32_t IxBufferWriter::WriteChar(char value) {
    m_written = true;
    return WriteBigEndian(static_cast<uint8_t>(value), 1);
}

int32_t IxBufferWriter::WriteShort(int16_t value) {
    m_written = true;
    // The bits pass unchanged, so -2 is written as FF FE and ReadShort casts them back to -2.
    return WriteBigEndian(static_cast<uint16_t>(value), 2);
}

int32_t IxBufferWriter::WriteUShort(uint16_t value) {
    m_written = true;
    return WriteBigEndian(value, 2);
}

int32_t IxBufferWriter::WriteInt(int32_t value) {
    m_written = true;
    return WriteBigEndian(static_cast<uint32_t>(value), 4);
}

int32_t IxBufferWriter::WriteUInt(uint32_t value) {
    m_written = true;
    return WriteBigEndian(value, 4);
}

int32_t IxBufferWriter::WriteInt64(int64_t value) {
    m_written = true;
    return WriteBigEndian(static_cast<uint64_t>(value), 8);
}

int32_t IxBufferWriter::WriteUInt64(uint64_t value) {
    m_written = true;
    return WriteBigEndian(value, 8);
}

int32_t IxBufferWriter::WriteDouble(double value) {
    m_written = true;
    // "%f" (six fraction digits, C locale) normalised by a number of unknown precision and
    // scale: 12.5, 3, -0.25; nothing below a millionth survives.
    ZTNumber number;
    ZTDiscard(number.SetDouble(value), "a double always fits a number");
    // The text carries its length in front, so 12.5 takes six bytes: 00 04 and the four
    // characters.
    return WriteString(number.GetText());
}

int32_t IxBufferWriter::WriteNumber(const ZTNumber &value) {
    m_written = true;
    return WriteString(value.GetText());
}

int32_t IxBufferWriter::WriteString(const ZTString &value) {
    m_written = true;
    int32_t rc = WriteBigEndian(value.GetLength(), 2);
    // An empty string is just its two zero length bytes.
    if (rc == 0 && value.GetLength() > 0)
        rc = m_writer.WriteString(value);
    return rc;
}

int32_t IxBufferWriter::WriteWString(const ZTWString &value) {
    m_written = true;
    const int32_t count = value.GetLength();
    // The count is in 16-bit units, not bytes: "Ab" gives 00 00 00 02, then 00 41 00 62.
    int32_t rc = WriteBigEndian(static_cast<uint32_t>(count), 4);
    const char16_t *units = value.GetText();
    for (int32_t i = 0; rc == 0 && i < count; ++i)
        rc = WriteBigEndian(units[i], 2);
    return rc;
}

int32_t IxBufferWriter::WriteDatum(const ZTDatum &value) {
    m_written = true;
    // The day number comes first and the time second, four bytes each, as ReadDatum expects them.
    int32_t rc = WriteBigEndian(static_cast<uint32_t>(value.GetDayNumber()), 4);
    if (rc == 0)
        rc = WriteBigEndian(value.GetTime(), 4);
    return rc;
}

int32_t IxBufferWriter::WriteBlob(ZTBlob &value) {
    m_written = true;
    const int32_t length = value.GetLength();
    int32_t rc = WriteBigEndian(static_cast<uint32_t>(length), 4);
    // The length in front lets ReadBlob skip what a blob leaves unread, so the following members
    // stay aligned.
    if (rc == 0 && length > 0)
        rc = value.Write(m_writer);
    return rc;
}

int32_t IxBufferWriter::WriteUIDRef(const IxUIDRef &value) {
    m_written = true;
    // The reference writes its own members through this writer; the flag is already set, even if
    // it writes nothing.
    return value.Write(*this);
}

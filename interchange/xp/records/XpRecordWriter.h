// The member writer of the XPress-style records: each member goes into the stream when its
// condition holds, and the first failure stops the rest. Ids and host references are written
// through the Id forms, which leave them out while a checksum is taken, so that a record's
// checksum depends on its content only.
#pragma once

#include <cstdint>

class ZTStruct;
class ZTTagWriter;
class ZTWString;

class XpRecordWriter {
public:
    explicit XpRecordWriter(ZTTagWriter &writer) : m_writer(writer) {}
    XpRecordWriter(const XpRecordWriter &) = delete;
    XpRecordWriter &operator=(const XpRecordWriter &) = delete;

    // Each writes its member when `when` holds and no earlier member failed.
    void Byte(uint16_t tag, uint8_t value, bool when = true);
    void Short(uint16_t tag, int16_t value, bool when = true);
    void Long(uint16_t tag, int32_t value, bool when = true);
    void Int64(uint16_t tag, int64_t value, bool when = true);
    void Double(uint16_t tag, double value, bool when = true);
    void WString(uint16_t tag, const ZTWString &text, bool when = true);
    void Bytes(uint16_t tag, const void *data, uint32_t n, bool when = true);
    // A nested record, in the writer's checksum mode.
    void Struct(uint16_t tag, ZTStruct &value, bool when = true);

    // Ids and references of the host: as above, and never in checksum mode.
    void IdShort(uint16_t tag, int16_t value, bool when = true);
    void IdLong(uint16_t tag, int32_t value, bool when = true);
    void IdInt64(uint16_t tag, int64_t value, bool when = true);

    bool IsChecksumPass() const;
    // 0, or the first failure.
    int32_t GetResult() const { return m_rc; }
    // The result, also kept as the record's result code.
    int32_t Finish(ZTStruct &record) const;
    ZTTagWriter &GetWriter() const { return m_writer; }

private:
    bool Next(bool when) const { return m_rc == 0 && when; }

    ZTTagWriter &m_writer;
    int32_t m_rc = 0;
};

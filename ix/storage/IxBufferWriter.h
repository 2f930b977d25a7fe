// Writes the typed values of a record to a byte stream of the base library, in the encodings
// IxBufferReader reads.
#pragma once

#include "ix/storage/IxWriter.h"

#include <cstdint>

class ZTWriter;

class IxBufferWriter : public IxWriter {
public:
    // The stream stays the caller's.
    explicit IxBufferWriter(ZTWriter &writer) : m_writer(writer) {}
    IxBufferWriter(const IxBufferWriter &) = delete;
    IxBufferWriter &operator=(const IxBufferWriter &) = delete;

    [[nodiscard]] int32_t WriteByte(uint8_t value) override;
    [[nodiscard]] int32_t WriteChar(char value) override;
    [[nodiscard]] int32_t WriteShort(int16_t value) override;
    [[nodiscard]] int32_t WriteUShort(uint16_t value) override;
    [[nodiscard]] int32_t WriteInt(int32_t value) override;
    [[nodiscard]] int32_t WriteUInt(uint32_t value) override;
    [[nodiscard]] int32_t WriteInt64(int64_t value) override;
    [[nodiscard]] int32_t WriteUInt64(uint64_t value) override;
    [[nodiscard]] int32_t WriteDouble(double value) override;
    [[nodiscard]] int32_t WriteNumber(const ZTNumber &value) override;
    [[nodiscard]] int32_t WriteString(const ZTString &value) override;
    [[nodiscard]] int32_t WriteWString(const ZTWString &value) override;
    [[nodiscard]] int32_t WriteDatum(const ZTDatum &value) override;
    [[nodiscard]] int32_t WriteBlob(ZTBlob &value) override;
    [[nodiscard]] int32_t WriteUIDRef(const IxUIDRef &value) override;

    // Set by every write operation before it writes, whether the write succeeds or not; a record
    // whose members wrote nothing keeps the bytes it was read from.
    bool WasWritten() const { return m_written; }
    void ClearWritten() { m_written = false; }

private:
    [[nodiscard]] int32_t WriteBigEndian(uint64_t value, int32_t bytes);

    ZTWriter &m_writer;
    bool m_written = false;
};

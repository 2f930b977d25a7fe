// Reads the typed values of a record from a byte stream of the base library: integers
// big-endian whatever the processor, texts with their length in front, doubles as decimal text.
#pragma once

#include "ix/storage/IxReader.h"

#include <cstdint>

class ZTReader;

class IxBufferReader : public IxReader {
public:
    // The stream stays the caller's.
    explicit IxBufferReader(ZTReader &reader) : m_reader(reader) {}
    IxBufferReader(const IxBufferReader &) = delete;
    IxBufferReader &operator=(const IxBufferReader &) = delete;

    // A value cut short is set to its zero value and gives 0x70035 (or the stream's error).
    [[nodiscard]] int32_t ReadByte(uint8_t &value) override;
    [[nodiscard]] int32_t ReadChar(char &value) override;
    [[nodiscard]] int32_t ReadShort(int16_t &value) override;
    [[nodiscard]] int32_t ReadUShort(uint16_t &value) override;
    [[nodiscard]] int32_t ReadInt(int32_t &value) override;
    [[nodiscard]] int32_t ReadUInt(uint32_t &value) override;
    [[nodiscard]] int32_t ReadInt64(int64_t &value) override;
    [[nodiscard]] int32_t ReadUInt64(uint64_t &value) override;
    [[nodiscard]] int32_t ReadDouble(double &value) override;
    [[nodiscard]] int32_t ReadNumber(ZTNumber &value) override;
    [[nodiscard]] int32_t ReadString(ZTString &value) override;
    [[nodiscard]] int32_t ReadWString(ZTWString &value) override;
    [[nodiscard]] int32_t ReadDatum(ZTDatum &value) override;
    [[nodiscard]] int32_t ReadBlob(ZTBlob &value) override;
    [[nodiscard]] int32_t ReadUIDRef(IxUIDRef &value) override;

private:
    // Exactly n bytes, or the error of a short read.
    [[nodiscard]] int32_t ReadExact(uint8_t *dest, int32_t n);
    int32_t ShortReadError() const;

    ZTReader &m_reader;
};

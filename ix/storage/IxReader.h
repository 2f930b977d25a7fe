// The typed source a record reads its members from. Every operation answers 0 or an error
// code; the encodings are those of the record format (IxBufferReader).
#pragma once

#include <cstdint>

class IxUIDRef;
class ZTBlob;
class ZTDatum;
class ZTNumber;
class ZTString;
class ZTWString;

class IxReader {
public:
    virtual ~IxReader() = default;

    [[nodiscard]] virtual int32_t ReadByte(uint8_t &value) = 0;
    [[nodiscard]] virtual int32_t ReadChar(char &value) = 0;
    [[nodiscard]] virtual int32_t ReadShort(int16_t &value) = 0;
    [[nodiscard]] virtual int32_t ReadUShort(uint16_t &value) = 0;
    [[nodiscard]] virtual int32_t ReadInt(int32_t &value) = 0;
    [[nodiscard]] virtual int32_t ReadUInt(uint32_t &value) = 0;
    [[nodiscard]] virtual int32_t ReadInt64(int64_t &value) = 0;
    [[nodiscard]] virtual int32_t ReadUInt64(uint64_t &value) = 0;
    [[nodiscard]] virtual int32_t ReadDouble(double &value) = 0;
    [[nodiscard]] virtual int32_t ReadNumber(ZTNumber &value) = 0;
    [[nodiscard]] virtual int32_t ReadString(ZTString &value) = 0;
    [[nodiscard]] virtual int32_t ReadWString(ZTWString &value) = 0;
    [[nodiscard]] virtual int32_t ReadDatum(ZTDatum &value) = 0;
    [[nodiscard]] virtual int32_t ReadBlob(ZTBlob &value) = 0;
    [[nodiscard]] virtual int32_t ReadUIDRef(IxUIDRef &value) = 0;
};

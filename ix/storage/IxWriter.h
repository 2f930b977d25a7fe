// The typed sink a record writes its members to. Every operation answers 0 or an error code;
// the encodings are those of the record format (IxBufferWriter).
#pragma once

#include <cstdint>

class IxUIDRef;
class ZTBlob;
class ZTDatum;
class ZTNumber;
class ZTString;
class ZTWString;

class IxWriter {
public:
    virtual ~IxWriter() = default;

    [[nodiscard]] virtual int32_t WriteByte(uint8_t value) = 0;
    [[nodiscard]] virtual int32_t WriteChar(char value) = 0;
    [[nodiscard]] virtual int32_t WriteShort(int16_t value) = 0;
    [[nodiscard]] virtual int32_t WriteUShort(uint16_t value) = 0;
    [[nodiscard]] virtual int32_t WriteInt(int32_t value) = 0;
    [[nodiscard]] virtual int32_t WriteUInt(uint32_t value) = 0;
    [[nodiscard]] virtual int32_t WriteInt64(int64_t value) = 0;
    [[nodiscard]] virtual int32_t WriteUInt64(uint64_t value) = 0;
    [[nodiscard]] virtual int32_t WriteDouble(double value) = 0;
    [[nodiscard]] virtual int32_t WriteNumber(const ZTNumber &value) = 0;
    [[nodiscard]] virtual int32_t WriteString(const ZTString &value) = 0;
    [[nodiscard]] virtual int32_t WriteWString(const ZTWString &value) = 0;
    [[nodiscard]] virtual int32_t WriteDatum(const ZTDatum &value) = 0;
    // The blob tells its length and writes itself, neither of which it can do when const.
    [[nodiscard]] virtual int32_t WriteBlob(ZTBlob &value) = 0;
    [[nodiscard]] virtual int32_t WriteUIDRef(const IxUIDRef &value) = 0;
};

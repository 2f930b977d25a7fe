#pragma once

#include "base/core/value/ZTTagStream.h"

#include <cstdint>

class ZTBlob;
class ZTString;
class ZTStruct;
class ZTWString;
class ZTWriter;

class ZTTagWriter {
public:
    explicit ZTTagWriter(ZTWriter &writer);
    ZTTagWriter(const ZTTagWriter &) = delete;
    ZTTagWriter &operator=(const ZTTagWriter &) = delete;

    // The tag word id | type << 12.
    int32_t WriteTag(uint16_t id, uint16_t type);
    int32_t WriteStructTag(uint16_t id);
    int32_t WriteEnd();

    // Member ids 0-4094. Each returns 0 or the first error of the underlying writer.
    int32_t WriteByte(uint16_t id, uint8_t value);
    int32_t WriteShort(uint16_t id, int16_t value);
    int32_t WriteLong(uint16_t id, int32_t value);
    int32_t WriteInt64(uint16_t id, int64_t value);
    int32_t WriteDouble(uint16_t id, double value);
    // length 0: the text's own length (at most 65,535 bytes are written).
    int32_t WriteChars(uint16_t id, const char *text, uint16_t length);
    int32_t WriteString(uint16_t id, const ZTString &text);
    int32_t WriteWString(uint16_t id, const ZTWString &text);
    int32_t WriteBytes(uint16_t id, const void *data, uint32_t n);
    // Always the byte form, also when compact: the count is the blob's serialised length.
    int32_t WriteBlob(uint16_t id, ZTBlob &blob);
    int32_t WriteStruct(uint16_t id, ZTStruct &value);

    int32_t GetVersion() const { return m_version; }
    void SetVersion(int32_t version) { m_version = version; }
    int32_t GetChecksumPass() const { return m_checksumPass; }
    void SetChecksumPass(int32_t pass) { m_checksumPass = pass; }
    ZTWriter &GetWriter() const { return *m_writer; }

private:
    int32_t WriteHead(uint16_t id, uint16_t type, uint64_t value, int32_t valueBytes);
    int32_t WriteWhole(uint16_t id, uint16_t type, uint32_t count, int32_t countBytes, const void *data, uint32_t n);
    int32_t WritePieces(const void *data, uint32_t n, uint32_t piece);

    int32_t m_version;
    int32_t m_checksumPass = 0;
    ZTWriter *m_writer;
};

#include "interchange/xp/records/XpRecordReader.h"

int32_t XpRecordReader::ReadSignedByte(ZTTagReader &reader, int32_t &field) {
    uint8_t byte = 0;
    const int32_t rc = reader.ReadByteValue(byte);
    if (rc == 0)
        field = static_cast<int8_t>(byte);
    return rc;
}

int32_t XpRecordReader::ReadUShort(ZTTagReader &reader, uint16_t &field) {
    int16_t value = 0;
    const int32_t rc = reader.ReadShort(value);
    if (rc == 0)
        field = static_cast<uint16_t>(value);
    return rc;
}

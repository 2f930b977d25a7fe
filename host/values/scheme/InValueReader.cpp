#include "host/values/scheme/InValueReader.h"

#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"

void InValueReader::Begin(ZTStruct &value) {
    value.SetError(0);
    value.Clear();
}

int32_t InValueReader::Finish(ZTStruct &value, int32_t rc) {
    if (rc == 1) {
        value.SetError(0);
        return rc;
    }
    value.Clear();
    value.SetError(rc);
    return rc;
}

int32_t InValueReader::ReadByte(ZTTagReader &reader, int32_t &field) {
    uint8_t byte = 0;
    const int32_t rc = reader.ReadByteValue(byte);
    if (rc == 0)
        field = byte;
    return rc;
}

int32_t InValueReader::ReadByte(ZTTagReader &reader, int16_t &field) {
    uint8_t byte = 0;
    const int32_t rc = reader.ReadByteValue(byte);
    if (rc == 0)
        field = byte;
    return rc;
}

int32_t InValueReader::AddStoredAttribute(ZTTagReader &reader, IxAttributeArr &list, IxAttribute *&pending) {
    pending = nullptr;
    int32_t type = 0;
    int32_t rc = reader.ReadLong(type);
    if (rc != 0)
        return rc;
    IxAttribute *attribute = nullptr;
    rc = IxAttribute::CreateAttribute(type, attribute);
    if (rc != 0)
        return rc;
    rc = list.Add(attribute);
    if (rc != 0) {
        delete attribute;
        return rc;
    }
    pending = attribute;
    return 0;
}

#include "interchange/xp/records/XpRecordReader.h"

#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeMakers.h"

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

int32_t XpRecordReader::MakeAttribute(int32_t kind, IxAttribute *&out) {
    const int32_t rc = IxAttribute::CreateAttribute(kind, out);
    if (rc != ZTErr::ALLOCERR)
        return rc;
    switch (kind) {
    case IxAttributeType::Char:
    case IxAttributeType::Short:
    case IxAttributeType::Long:
    case IxAttributeType::Double:
    case IxAttributeType::IdName:
    case IxAttributeType::Point:
    case IxAttributeType::Buffer:
        return rc;
    default: {
        const ZTHookSlot<IxAttributeMaker> *slot = IxAttributeMakerSlotOf(kind);
        return slot && slot->Get() ? rc : ZTErr::SQL_BLSTRUCT;
    }
    }
}

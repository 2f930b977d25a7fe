#include "host/values/scheme/InValueReader.h"

#include "base/core/stream/ZTBufPtrArr2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"

#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"

#include <new>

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

int32_t InValueReader::AddSlug(ZTTagReader &reader, ZTBufPtrArr2 &slugs) {
    const uint32_t n = reader.GetBinaryLength();
    if (n == 0 || n > 0x7FFFFFFFu)
        return reader.SkipValue();
    ZTBuffer *buffer = new (std::nothrow) ZTBuffer();
    if (!buffer || buffer->SetSize(int32_t(n)) != 0) {
        delete buffer;
        return ZTErr::ALLOCERR;
    }
    int32_t got = reader.ReadBytes(buffer->GetData(), n);
    if (got == 0)
        got = slugs.Add(buffer);
    if (got != 0)
        delete buffer;
    return got;
}

/*
 * Turns a record into bytes and back, and keeps such bytes in a slug list. Write puts the type
 * number ahead of what the subclass's WriteMembers adds; Read checks that number before
 * ReadMembers sees the rest. The list methods build on both: FindSlug reads the type of the
 * entries, and ReadFromSlugs and WriteToSlugs move bytes between the entry found and this record's
 * buffer.
 */
#include "ix/storage/IxStorageData.h"

#include "base/core/stream/ZTBufPtrArr2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "ix/storage/IxBufferReader.h"
#include "ix/storage/IxBufferWriter.h"

#include <new>

bool IxStorageData::IsDefault() const {
    // A fresh record of the same class has the same type and no bytes.
    return m_buffer.IsEmpty();
}

int32_t IxStorageData::ReadMembers(IxReader &) {
    return 0;
}

int32_t IxStorageData::WriteMembers(IxWriter &) {
    return 0;
}

int32_t IxStorageData::Read() {
    ZTBufferReader bytes(m_buffer);
    IxBufferReader reader(bytes);
    int32_t stored = 0;
    const int32_t rc = reader.ReadInt(stored);
    if (rc != 0)
        return rc;
    // With 5 stored, a record of type 5 reads its members, one of type 2 answers 0x70035 and one
    // of type 0 becomes type 5.
    if (stored == m_type)
        return ReadMembers(reader);
    if (m_type != 0)
        return ZTErr::SQL_BLSTRUCT;
    // A record of unknown kind learns it from the bytes; its members are left to the class
    // that knows them.
    m_type = stored;
    return 0;
}

int32_t IxStorageData::Write() {
    ZTBuffer fresh;
    ZTBufferWriter bytes(fresh);
    IxBufferWriter writer(bytes);
    int32_t rc = writer.WriteInt(m_type);
    if (rc == 0) {
        // The type is already written, so the flag is cleared to let WasWritten tell of the
        // members alone.
        writer.ClearWritten();
        rc = WriteMembers(writer);
    }
    if (writer.WasWritten() || m_buffer.IsEmpty())
        m_buffer = fresh;
    return rc;
}

bool IxStorageData::Equals(const IxStorageData &other) const {
    return m_type == other.m_type && m_buffer == other.m_buffer;
}

void IxStorageData::ClearBuffer() {
    m_buffer.Release();
}

void IxStorageData::MakeFresh() {
    ResetMembers();
    ClearBuffer();
}

void IxStorageData::ResetMembers() {}

int32_t IxStorageData::FindSlug(const ZTBufPtrArr2 &slugs, int32_t storageType) {
    for (int32_t i = 0; i < slugs.GetCount(); ++i) {
        // Each entry needs a new probe: type 0 takes whatever type the bytes hold, while a used
        // probe would refuse other types. An entry that does not read is passed over.
        IxStorageData probe;
        probe.GetBuffer().Assign(*slugs.GetBuffer(i));
        if (probe.Read() == 0 && probe.GetType() == storageType)
            return i;
    }
    return -1;
}

bool IxStorageData::ReadFromSlugs(const ZTBufPtrArr2 &slugs) {
    const int32_t index = FindSlug(slugs, GetType());
    if (index < 0)
        return false;
    GetBuffer().Assign(*slugs.GetBuffer(index));
    return Read() == 0;
}

int32_t IxStorageData::WriteToSlugs(ZTBufPtrArr2 &slugs) {
    // Encoding comes first, so an error here leaves the list untouched.
    if (int32_t rc = Write())
        return rc;
    const int32_t index = FindSlug(slugs, GetType());
    if (IsDefault()) {
        if (index >= 0)
            slugs.DeleteAt(index);
        return 0;
    }
    if (index >= 0) {
        slugs.GetBuffer(index)->Assign(GetBuffer());
        return 0;
    }
    ZTBuffer *buffer = new (std::nothrow) ZTBuffer(GetBuffer());
    if (!buffer)
        return ZTErr::ALLOCERR;
    // After a successful Add the list holds the pointer; after a failed one it is still ours to
    // delete.
    if (int32_t rc = slugs.Add(buffer)) {
        delete buffer;
        return rc;
    }
    return 0;
}

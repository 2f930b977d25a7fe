/*
 * Stores a box's name followed by its count, read and written in that same order. Unlike a record
 * that may end early, both members are required, and the first failure is returned.
 */
#include "ix/storage/IxBoxNameSlug.h"

#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageType.h"
#include "ix/storage/IxWriter.h"

IxBoxNameSlug::IxBoxNameSlug() : IxStorageData(IxStorageType::BoxNameSlug) {}

IxBoxNameSlug::IxBoxNameSlug(const ZTWString &name, int16_t count)
    : IxStorageData(IxStorageType::BoxNameSlug), m_name(name), m_count(count) {}

IxBoxNameSlug::~IxBoxNameSlug() = default;

bool IxBoxNameSlug::IsDefault() const {
    // The name alone decides: an empty name with count 3 is still default.
    return m_name.IsEmpty();
}

int32_t IxBoxNameSlug::ReadMembers(IxReader &reader) {
    int32_t rc = reader.ReadWString(m_name);
    if (rc == 0)
        rc = reader.ReadShort(m_count);
    return rc;
}

int32_t IxBoxNameSlug::WriteMembers(IxWriter &writer) {
    int32_t rc = writer.WriteWString(m_name);
    if (rc == 0)
        rc = writer.WriteShort(m_count);
    return rc;
}

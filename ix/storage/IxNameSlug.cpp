/*
 * Stores a name as a record whose single member is one wide string; an empty name makes it
 * default.
 */
#include "ix/storage/IxNameSlug.h"

#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageType.h"
#include "ix/storage/IxWriter.h"

IxNameSlug::IxNameSlug() : IxStorageData(IxStorageType::NameSlug) {}

IxNameSlug::IxNameSlug(const ZTWString &name) : IxStorageData(IxStorageType::NameSlug), m_name(name) {}

IxNameSlug::~IxNameSlug() = default;

bool IxNameSlug::IsDefault() const {
    return m_name.IsEmpty();
}

// Must read exactly what WriteMembers writes, or the members no longer match the stored bytes.
int32_t IxNameSlug::ReadMembers(IxReader &reader) {
    return reader.ReadWString(m_name);
}

int32_t IxNameSlug::WriteMembers(IxWriter &writer) {
    return writer.WriteWString(m_name);
}

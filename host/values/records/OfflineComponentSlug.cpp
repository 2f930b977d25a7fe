/*
 * Streams the components of an offline document as a version, a count and that many entries, each
 * entry ending in its own counted list of frame name and text pairs. The stream has no tags, so
 * the field order in the read and write halves must stay the same. The slug owns its entries, and
 * GetAt lends them out. A read that fails returns at once and leaves the entries already appended
 * in place.
 */
#include "host/values/records/OfflineComponentSlug.h"

#include "base/core/object/ZTErrors.h"
#include "host/values/records/TranslateComponent.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"

#include <new>

namespace {

// Reads the fixed fields, then the pairs. For an entry with two frames the title is followed by 2,
// name, text, name, text.
int32_t ReadTranslateComponent(IxReader &reader, TranslateComponent &entry) {
    int32_t rc = 0;
    int32_t pairs = 0;
    if ((rc = reader.ReadInt(entry.komkey)) != 0 || (rc = reader.ReadInt(entry.kavkey)) != 0 ||
        (rc = reader.ReadShort(entry.komkind)) != 0 || (rc = reader.ReadInt(entry.relkey)) != 0 ||
        (rc = reader.ReadWString(entry.name)) != 0 || (rc = reader.ReadWString(entry.title)) != 0 ||
        (rc = reader.ReadInt(pairs)) != 0)
        return rc;
    // A count of 0 is a valid entry without frames; a negative one is reported as a structure
    // error rather than read as an empty list.
    if (pairs < 0)
        return ZTErr::SQL_BLSTRUCT;
    for (int32_t i = 0; i < pairs; ++i) {
        ZTWString frameName;
        ZTWString frameText;
        if ((rc = reader.ReadWString(frameName)) != 0 || (rc = reader.ReadWString(frameText)) != 0 ||
            (rc = entry.AddPair(frameName, frameText)) != 0)
            return rc;
    }
    return 0;
}

int32_t WriteTranslateComponent(IxWriter &writer, const TranslateComponent &entry) {
    int32_t rc = 0;
    // The count is written even when it is 0, because the reader expects it after the title. With
    // 3 names and 2 texts it is 0, as the lists cannot be paired by index.
    const int32_t pairs = entry.frameNames.GetCount() == entry.frameTexts.GetCount() ? entry.frameNames.GetCount() : 0;
    if ((rc = writer.WriteInt(entry.komkey)) != 0 || (rc = writer.WriteInt(entry.kavkey)) != 0 ||
        (rc = writer.WriteShort(entry.komkind)) != 0 || (rc = writer.WriteInt(entry.relkey)) != 0 ||
        (rc = writer.WriteWString(entry.name)) != 0 || (rc = writer.WriteWString(entry.title)) != 0 ||
        (rc = writer.WriteInt(pairs)) != 0)
        return rc;
    for (int32_t i = 0; i < pairs; ++i)
        if ((rc = writer.WriteWString(entry.frameNames.GetAt(i))) != 0 ||
            (rc = writer.WriteWString(entry.frameTexts.GetAt(i))) != 0)
            return rc;
    return 0;
}

} // namespace

OfflineComponentSlug::OfflineComponentSlug(int16_t ocversion) : IxStorageData(kStorageType), ocversion(ocversion) {}

OfflineComponentSlug::OfflineComponentSlug(const OfflineComponentSlug &other)
    : IxStorageData(kStorageType), ocversion(other.ocversion) {
    (void)entries.CopyFrom(other.entries);
}

OfflineComponentSlug &OfflineComponentSlug::operator=(const OfflineComponentSlug &other) {
    if (this == &other)
        return *this;
    ocversion = other.ocversion;
    (void)entries.CopyFrom(other.entries);
    return *this;
}

OfflineComponentSlug::~OfflineComponentSlug() = default;

// An empty slug with a nonzero version is not default, so the version it carries counts as
// content.
bool OfflineComponentSlug::IsDefault() const {
    return ocversion == 0 && entries.GetCount() == 0;
}

// The cast holds because Add and ReadMembers put nothing but TranslateComponent objects into the
// list. The entry stays the list's property and can be changed through the pointer, even from a
// const slug.
TranslateComponent *OfflineComponentSlug::GetAt(int32_t i) const {
    return static_cast<TranslateComponent *>(entries.GetAt(i));
}

int32_t OfflineComponentSlug::Add(const TranslateComponent &entry) {
    return entries.Add(entry);
}

int32_t OfflineComponentSlug::ReadMembers(IxReader &reader) {
    int32_t rc = 0;
    int32_t count = 0;
    if ((rc = reader.ReadShort(ocversion)) != 0 || (rc = reader.ReadInt(count)) != 0)
        return rc;
    if (count < 0)
        return ZTErr::SQL_BLSTRUCT;
    for (int32_t i = 0; i < count; ++i) {
        // The nothrow form turns a lack of memory into an error code like the other failures here,
        // instead of an exception.
        auto *entry = new (std::nothrow) TranslateComponent();
        if (!entry)
            return ZTErr::ALLOCERR;
        rc = ReadTranslateComponent(reader, *entry);
        if (rc != 0) {
            // The entry is not in the list yet, so it has to be deleted here or it would leak.
            delete entry;
            return rc;
        }
        // Hands over the object itself, without the copy that Add makes; it must not be deleted
        // here afterwards.
        if ((rc = entries.AddOwned(entry)) != 0)
            return rc;
    }
    return 0;
}

int32_t OfflineComponentSlug::WriteMembers(IxWriter &writer) {
    int32_t rc = 0;
    // The count comes from the list itself, and the loop below writes exactly as many entries,
    // which keeps the reader in step.
    if ((rc = writer.WriteShort(ocversion)) != 0 || (rc = writer.WriteInt(entries.GetCount())) != 0)
        return rc;
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        if ((rc = WriteTranslateComponent(writer, *GetAt(i))) != 0)
            return rc;
    return 0;
}

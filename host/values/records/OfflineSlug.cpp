/*
 * Stores the rights, highlights, password, job type and component keys of an offline document in a
 * layout that grew with its version. Reading follows the version found at the front: 0 ends after
 * the password, 1 adds the job type, 2 adds counted 32-bit keys, and higher versions have 64-bit
 * keys. Writing uses only the full layout with 64-bit keys and marks it kCurrentVersion. Small
 * helpers do the same work for the three highlights.
 */
#include "host/values/records/OfflineSlug.h"

#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"

#include "base/core/object/ZTErrors.h"

namespace {

// Empties the target first, so both arguments must not be the same array; the self test in
// operator= sees to that. A failed append ends the copy, and the target then holds only the
// leading keys.
void CopyOfflineKeys(ZTKey64Arr &to, const ZTKey64Arr &from) {
    to.FreeBlock();
    for (int32_t i = 0; i < from.GetCount(); ++i)
        if (to.Add(from.GetAt(i)) != 0)
            return;
}

// Normalises the switch to 1 and drops the colours when it is off. On 5 with red 65535 gives 1,
// 65535, 0, 0; on 0 with the same red gives a default highlight, so switched-off highlights do not
// differ by leftover colours.
void SetOfflineHighlight(OfflineSlug::Highlight &h, int16_t on, uint16_t red, uint16_t green, uint16_t blue) {
    h = on != 0 ? OfflineSlug::Highlight{1, red, green, blue} : OfflineSlug::Highlight{};
}

// Takes the values as stored, without the normalising of SetOfflineHighlight: a highlight that is
// off keeps the colours from the stream.
int32_t ReadOfflineHighlight(IxReader &reader, OfflineSlug::Highlight &h) {
    int32_t rc = 0;
    if ((rc = reader.ReadShort(h.on)) != 0 || (rc = reader.ReadUShort(h.red)) != 0 ||
        (rc = reader.ReadUShort(h.green)) != 0 || (rc = reader.ReadUShort(h.blue)) != 0)
        return rc;
    return 0;
}

int32_t WriteOfflineHighlight(IxWriter &writer, const OfflineSlug::Highlight &h) {
    int32_t rc = 0;
    if ((rc = writer.WriteShort(h.on)) != 0 || (rc = writer.WriteUShort(h.red)) != 0 ||
        (rc = writer.WriteUShort(h.green)) != 0 || (rc = writer.WriteUShort(h.blue)) != 0)
        return rc;
    return 0;
}

} // namespace

OfflineSlug::OfflineSlug()
    : IxStorageData(kStorageType), offversion(kCurrentVersion), mayEditText(0), mayLayoutComp(0), mayDeleteComp(0),
      mayGlobalComp(0), jobType(0) {}

// The default constructor runs first to give the base its storage type, since the assignment
// copies only this class's members.
OfflineSlug::OfflineSlug(const OfflineSlug &other) : OfflineSlug() {
    *this = other;
}

// The base is not assigned: storage type and stored bytes of the target stay as they are.
OfflineSlug &OfflineSlug::operator=(const OfflineSlug &other) {
    if (this == &other)
        return *this;
    offversion = other.offversion;
    mayEditText = other.mayEditText;
    mayLayoutComp = other.mayLayoutComp;
    mayDeleteComp = other.mayDeleteComp;
    mayGlobalComp = other.mayGlobalComp;
    placeholderHighlight = other.placeholderHighlight;
    tableHighlight = other.tableHighlight;
    coretextHighlight = other.coretextHighlight;
    offpassword = other.offpassword;
    jobType = other.jobType;
    CopyOfflineKeys(componentKeys, other.componentKeys);
    return *this;
}

OfflineSlug::~OfflineSlug() = default;

bool OfflineSlug::operator==(const OfflineSlug &other) const {
    if (offversion != other.offversion || mayEditText != other.mayEditText || mayLayoutComp != other.mayLayoutComp ||
        mayDeleteComp != other.mayDeleteComp || mayGlobalComp != other.mayGlobalComp ||
        !(placeholderHighlight == other.placeholderHighlight) || !(tableHighlight == other.tableHighlight) ||
        !(coretextHighlight == other.coretextHighlight) || !(offpassword == other.offpassword) ||
        jobType != other.jobType || componentKeys.GetCount() != other.componentKeys.GetCount())
        return false;
    // With equal counts, each key is looked up in the other slug, so order does not matter: keys
    // 1, 2 equal keys 2, 1.
    for (int32_t i = 0; i < componentKeys.GetCount(); ++i)
        if (other.componentKeys.Find(componentKeys.GetAt(i)) < 0)
            return false;
    return true;
}

// The version is compared too, so a slug read from a record older than kCurrentVersion is not
// default, even when the rest is.
bool OfflineSlug::IsDefault() const {
    return *this == OfflineSlug();
}

int32_t OfflineSlug::ReadMembers(IxReader &reader) {
    int32_t rc = 0;
    if ((rc = reader.ReadShort(offversion)) != 0 || (rc = reader.ReadShort(mayEditText)) != 0 ||
        (rc = reader.ReadShort(mayLayoutComp)) != 0 || (rc = reader.ReadShort(mayDeleteComp)) != 0 ||
        (rc = reader.ReadShort(mayGlobalComp)) != 0 || (rc = ReadOfflineHighlight(reader, placeholderHighlight)) != 0 ||
        (rc = ReadOfflineHighlight(reader, tableHighlight)) != 0 ||
        (rc = ReadOfflineHighlight(reader, coretextHighlight)) != 0 || (rc = reader.ReadWString(offpassword)) != 0)
        return rc;
    // A version-0 record has no job type; the member then keeps the value it had before the read.
    if (offversion >= 1 && (rc = reader.ReadShort(jobType)) != 0)
        return rc;
    // The key list begins with version 2. Reading on in an older record would take whatever
    // follows the job type for a count.
    if (offversion < 2)
        return 0;
    int32_t count = 0;
    if ((rc = reader.ReadInt(count)) != 0)
        return rc;
    if (count < 0)
        return ZTErr::SQL_BLSTRUCT;
    // The keys are added to those the slug already holds; the list is not emptied before.
    for (int32_t i = 0; i < count; ++i) {
        int64_t key = 0;
        if (offversion == 2) {
            // A 32-bit key becomes the low half of the 64-bit key, with a zero high half.
            uint32_t low = 0;
            rc = reader.ReadUInt(low);
            // The value is read unsigned so that the sign is not extended: 0xFFFFFFFF becomes
            // 4294967295, not -1.
            key = static_cast<int64_t>(low);
        } else {
            rc = reader.ReadInt64(key);
        }
        // The read result is tested before Add, so a key whose read failed does not get into the
        // list.
        if (rc != 0 || (rc = componentKeys.Add(key)) != 0)
            return rc;
    }
    return 0;
}

int32_t OfflineSlug::WriteMembers(IxWriter &writer) {
    // Must come before the first write, because the full layout follows whatever was read. If a
    // slug read as version 0 kept that number, a later read would stop after the password and miss
    // the job type and keys. The member itself changes, so the slug counts as current afterwards.
    offversion = kCurrentVersion;
    int32_t rc = 0;
    if ((rc = writer.WriteShort(offversion)) != 0 || (rc = writer.WriteShort(mayEditText)) != 0 ||
        (rc = writer.WriteShort(mayLayoutComp)) != 0 || (rc = writer.WriteShort(mayDeleteComp)) != 0 ||
        (rc = writer.WriteShort(mayGlobalComp)) != 0 ||
        (rc = WriteOfflineHighlight(writer, placeholderHighlight)) != 0 ||
        (rc = WriteOfflineHighlight(writer, tableHighlight)) != 0 ||
        (rc = WriteOfflineHighlight(writer, coretextHighlight)) != 0 || (rc = writer.WriteWString(offpassword)) != 0 ||
        (rc = writer.WriteShort(jobType)) != 0 || (rc = writer.WriteInt(componentKeys.GetCount())) != 0)
        return rc;
    // Each key is written with 64 bits, including those that came from a 32-bit list.
    for (int32_t i = 0; i < componentKeys.GetCount(); ++i)
        if ((rc = writer.WriteInt64(componentKeys.GetAt(i))) != 0)
            return rc;
    return 0;
}

// As in the two setters below, the colours matter only when on is nonzero; switching off resets
// them, so switching on again needs them passed anew.
void OfflineSlug::SetPlaceholderHighlight(int16_t on, uint16_t red, uint16_t green, uint16_t blue) {
    SetOfflineHighlight(placeholderHighlight, on, red, green, blue);
}

void OfflineSlug::SetTableHighlight(int16_t on, uint16_t red, uint16_t green, uint16_t blue) {
    SetOfflineHighlight(tableHighlight, on, red, green, blue);
}

void OfflineSlug::SetCoretextHighlight(int16_t on, uint16_t red, uint16_t green, uint16_t blue) {
    SetOfflineHighlight(coretextHighlight, on, red, green, blue);
}

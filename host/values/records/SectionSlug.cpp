/*
 * Stores a section's version, three keys and a list of document keys. The stream is the 16-bit
 * version, the three 32-bit keys, a 32-bit count and then that many 32-bit keys. Constructors and
 * assignment fill the list through one helper that replaces what the target held, while reading
 * appends to it.
 */
#include "host/values/records/SectionSlug.h"

#include "base/core/object/ZTErrors.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"

namespace {

// Empties the target first, so it must not be the same list as the source. A failed Add ends the
// copy without a report and leaves the target with the leading keys only.
void CopySectionKeys(ZTKeyArr &to, const ZTKeyArr &from) {
    to.FreeBlock();
    for (int32_t i = 0; i < from.GetCount(); ++i)
        if (to.Add(from.GetAt(i)) != 0)
            return;
}

} // namespace

SectionSlug::SectionSlug(int16_t secversion, int32_t katkey, int32_t kavkey, int32_t vgbkey, const ZTKeyArr *dokkeys)
    : IxStorageData(kStorageType), secversion(secversion), katkey(katkey), kavkey(kavkey), vgbkey(vgbkey) {
    if (dokkeys)
        CopySectionKeys(this->dokkeys, *dokkeys);
}

SectionSlug::SectionSlug(const SectionSlug &other)
    : IxStorageData(kStorageType), secversion(other.secversion), katkey(other.katkey), kavkey(other.kavkey),
      vgbkey(other.vgbkey) {
    CopySectionKeys(dokkeys, other.dokkeys);
}

SectionSlug &SectionSlug::operator=(const SectionSlug &other) {
    // Without this test a self-assignment would free the key list before copying it.
    if (this == &other)
        return *this;
    secversion = other.secversion;
    katkey = other.katkey;
    kavkey = other.kavkey;
    vgbkey = other.vgbkey;
    CopySectionKeys(dokkeys, other.dokkeys);
    return *this;
}

SectionSlug::~SectionSlug() = default;

bool SectionSlug::operator==(const SectionSlug &other) const {
    if (secversion != other.secversion || katkey != other.katkey || kavkey != other.kavkey || vgbkey != other.vgbkey ||
        dokkeys.GetCount() != other.dokkeys.GetCount())
        return false;
    // Position does not count: the lists 1, 2 and 2, 1 are equal, although their spreads are in a
    // different order.
    for (int32_t i = 0; i < dokkeys.GetCount(); ++i)
        if (other.dokkeys.Find(dokkeys.GetAt(i)) < 0)
            return false;
    return true;
}

bool SectionSlug::IsDefault() const {
    return *this == SectionSlug();
}

int32_t SectionSlug::ReadMembers(IxReader &reader) {
    int32_t rc = 0;
    int32_t count = 0;
    if ((rc = reader.ReadShort(secversion)) != 0 || (rc = reader.ReadInt(katkey)) != 0 ||
        (rc = reader.ReadInt(kavkey)) != 0 || (rc = reader.ReadInt(vgbkey)) != 0 || (rc = reader.ReadInt(count)) != 0)
        return rc;
    // A count of 0 is valid and adds no key. A negative one is refused here, since the loop below
    // would skip it and report success.
    if (count < 0)
        return ZTErr::SQL_BLSTRUCT;
    // Key by key: a corrupt count runs out of bytes before it can claim memory.
    for (int32_t i = 0; i < count; ++i) {
        int32_t key = 0;
        if ((rc = reader.ReadInt(key)) != 0 || (rc = dokkeys.Add(key)) != 0)
            return rc;
    }
    return 0;
}

int32_t SectionSlug::WriteMembers(IxWriter &writer) {
    int32_t rc = 0;
    if ((rc = writer.WriteShort(secversion)) != 0 || (rc = writer.WriteInt(katkey)) != 0 ||
        (rc = writer.WriteInt(kavkey)) != 0 || (rc = writer.WriteInt(vgbkey)) != 0 ||
        (rc = writer.WriteInt(dokkeys.GetCount())) != 0)
        return rc;
    for (int32_t i = 0; i < dokkeys.GetCount(); ++i)
        if ((rc = writer.WriteInt(dokkeys.GetAt(i))) != 0)
            return rc;
    return 0;
}

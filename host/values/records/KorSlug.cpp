/*
 * Handles a correction slug as a stored record: streaming, XML attributes and comparison go to
 * CorrectionRecordIO, while construction and copying are done here.
 */
#include "host/values/records/KorSlug.h"

#include "host/values/records/CorrectionRecordIO.h"

KorSlug::KorSlug(int16_t kortype, int32_t korkey, int32_t objkey, int16_t objtype)
    : IxStorageData(kStorageType), korversion(1), kortype(kortype), korkey(korkey), objkey(objkey), objtype(objtype) {}

KorSlug::KorSlug(const KorSlug &other)
    : IxStorageData(kStorageType), korversion(other.korversion), kortype(other.kortype), korkey(other.korkey),
      objkey(other.objkey), objtype(other.objtype) {}

KorSlug &KorSlug::operator=(const KorSlug &other) {
    if (this == &other)
        return *this;
    // The version is copied like the other members: after assignment from a version-2 slug,
    // WriteMembers of the target writes nothing and returns 0.
    korversion = other.korversion;
    kortype = other.kortype;
    korkey = other.korkey;
    objkey = other.objkey;
    objtype = other.objtype;
    return *this;
}

KorSlug::~KorSlug() = default;

bool KorSlug::operator==(const KorSlug &other) const {
    return CorrectionRecordIO::Equal(*this, other);
}

// Compares with a newly built slug, so besides zero types and keys it takes version 1 to be
// default.
bool KorSlug::IsDefault() const {
    return *this == KorSlug();
}

int32_t KorSlug::ReadMembers(IxReader &reader) {
    return CorrectionRecordIO::Read(*this, reader);
}

int32_t KorSlug::WriteMembers(IxWriter &writer) {
    return CorrectionRecordIO::Write(*this, writer);
}

int32_t KorSlug::WriteAttributes(IXMLAttrWriter &target) const {
    return CorrectionRecordIO::WriteAttributes(*this, target);
}

// The version is not among the attributes, so korversion stays what it was before the call.
void KorSlug::ReadAttributes(IXMLAttrReader &source) {
    CorrectionRecordIO::ReadAttributes(*this, source);
}

/*
 * Puts a correction mark on the storage stream and the XML attributes through the templates of
 * CorrectionRecordIO, which also compare it. Construction and copying are done here. A new mark
 * has version 1, the one version whose members are read and written.
 */
#include "host/values/records/CorrectionMark.h"

#include "host/values/records/CorrectionRecordIO.h"

CorrectionMark::CorrectionMark(int16_t kortype, int32_t korkey, int32_t objkey, int16_t objtype)
    : IxStorageData(kStorageType), korversion(1), kortype(kortype), korkey(korkey), objkey(objkey), objtype(objtype) {}

// The base starts afresh with the storage type, so unlike assignment the copy does not take the
// source's stored bytes.
CorrectionMark::CorrectionMark(const CorrectionMark &other)
    : IxStorageData(kStorageType), korversion(other.korversion), kortype(other.kortype), korkey(other.korkey),
      objkey(other.objkey), objtype(other.objtype) {}

CorrectionMark &CorrectionMark::operator=(const CorrectionMark &other) {
    if (this == &other)
        return *this;
    IxStorageData::operator=(other);
    korversion = other.korversion;
    kortype = other.kortype;
    korkey = other.korkey;
    objkey = other.objkey;
    objtype = other.objtype;
    return *this;
}

CorrectionMark::~CorrectionMark() = default;

bool CorrectionMark::operator==(const CorrectionMark &other) const {
    return CorrectionRecordIO::Equal(*this, other);
}

// The version takes part in the comparison: a mark read with version 2 is not default even when
// its keys are 0.
bool CorrectionMark::IsDefault() const {
    return *this == CorrectionMark();
}

// For a version other than 1 this returns 0 with only korversion set; the other members keep what
// they held.
int32_t CorrectionMark::ReadMembers(IxReader &reader) {
    return CorrectionRecordIO::Read(*this, reader);
}

int32_t CorrectionMark::WriteMembers(IxWriter &writer) {
    return CorrectionRecordIO::Write(*this, writer);
}

int32_t CorrectionMark::WriteAttributes(IXMLAttrWriter &target) const {
    return CorrectionRecordIO::WriteAttributes(*this, target);
}

void CorrectionMark::ReadAttributes(IXMLAttrReader &source) {
    CorrectionRecordIO::ReadAttributes(*this, source);
}

/*
 * Extends a document row with list values that are copied by hand, member by member. Clone goes
 * through the copy constructor while assignment has its own list, so a new extra value has to be
 * added to both or one of the two ways loses it.
 */
#include "datamodel/ExtendedDokData.h"

ExtendedDokData::ExtendedDokData(const dokData &row)
    : dokData(row), wobKey(0), abpKey(0), wobStatus(0), openCorrections{}, upToDate(-1) {}

ExtendedDokData::ExtendedDokData(const ExtendedDokData &other)
    : dokData(other), wobKey(other.wobKey), abpKey(other.abpKey), wobStatus(other.wobStatus),
      statusDate(other.statusDate), finishDate(other.finishDate), variantGroup(other.variantGroup),
      upToDate(other.upToDate) {
    // The initializer list leaves the array unset, so every element has to be filled here.
    for (int32_t k = 0; k < kCorrectionKinds; ++k)
        openCorrections[k] = other.openCorrections[k];
}

ExtendedDokData::~ExtendedDokData() = default;

int32_t ExtendedDokData::operator=(const ExtendedDokData &other) {
    if (&other == this)
        return 0;
    // The base assignment copies only the dok columns; the extra values follow one by one.
    dokData::operator=(other);
    wobKey = other.wobKey;
    abpKey = other.abpKey;
    wobStatus = other.wobStatus;
    statusDate = other.statusDate;
    finishDate = other.finishDate;
    for (int32_t k = 0; k < kCorrectionKinds; ++k)
        openCorrections[k] = other.openCorrections[k];
    variantGroup = other.variantGroup;
    upToDate = other.upToDate;
    return 0;
}

int32_t ExtendedDokData::GetClassId() const {
    return kClassId;
}

ExtendedDokData *ExtendedDokData::Clone() const {
    // dokData's allocator never throws: null here means memory is exhausted.
    return new ExtendedDokData(*this);
}

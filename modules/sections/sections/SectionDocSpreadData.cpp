/*
 * Orders and copies the entries of the spread list; comparison and copy both go through the same
 * seven-part identity, so a member added to the class must be added to both.
 */
#include "modules/sections/sections/SectionDocSpreadData.h"

#include <new>

SectionDocSpreadData::SectionDocSpreadData(const SectionDocSpreadData &other)
    : ZTObject(other), spreadIndex(other.spreadIndex), firstPage(other.firstPage), lastPage(other.lastPage),
      dvfKey(other.dvfKey), document(other.document), repeat(other.repeat) {}

int32_t SectionDocSpreadData::Compare(const ZTObject &other) const {
    // The cast below holds only for an entry of this class, so differing class ids must end the
    // comparison first.
    if (const int32_t byClass = other.GetClassId() - GetClassId())
        return byClass;
    const auto &entry = static_cast<const SectionDocSpreadData &>(other);
    if (const int32_t d = entry.spreadIndex - spreadIndex)
        return d;
    if (const int32_t d = entry.firstPage - firstPage)
        return d;
    if (const int32_t d = entry.lastPage - lastPage)
        return d;
    if (const int32_t d = dvfKey.Compare(entry.dvfKey))
        return d;
    if (const int32_t d = document.Compare(entry.document))
        return d;
    return entry.repeat - repeat;
}

ZTObject *SectionDocSpreadData::Clone() const {
    return new (std::nothrow) SectionDocSpreadData(*this);
}

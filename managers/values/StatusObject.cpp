#include "managers/values/StatusObject.h"

#include "managers/values/ValueObjectOf.h"
#include "managers/values/_RightsWords.h"

StatusObject::StatusObject(ZTUnknown *context, const staData &row) : ValueObjectOf(context, row) {
    m_key.Clear();
    m_rights[1] = row.stareci;
    m_rights[2] = row.starc2i;
    m_rights[3] = row.starc3i;
    m_rights[4] = row.starc4i;
}

StatusObject::StatusObject(const StatusObject &other) : ValueObjectOf(other) {
    Assign(other);
}

void StatusObject::Assign(const StatusObject &other) {
    if (&other == this)
        return;
    ValueObjectOf::Assign(other);
    CopyWords(other);
}

void StatusObject::GetRights(const int32_t user[kRightsWordCount], int32_t out[kRightsWordCount], int32_t raw) const {
    out[0] = m_rights[0];
    if (raw) {
        const staData &row = GetRow();
        out[1] = row.stareci;
        out[2] = row.starc2i;
        out[3] = row.starc3i;
        out[4] = row.starc4i;
        return;
    }
    for (int32_t i = 1; i < kRightsWordCount; ++i)
        out[i] = m_rights[i];
    // Masks of the rights the workflow grants on top of the status's own words.
    out[1] |= m_roles.GetCount() > 0 ? 0x800000 : 0x78;
    if ((out[2] & 0x800) && (user[2] & 0x800)) {
        out[1] |= user[1] & 0x4301378;
        out[2] |= user[2] & 0x22000;
    }
}

#include "managers/values/UserObject.h"

#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/impl/IObjectMgr.h"

namespace {

// The object filed under a key in a store of the object model, or null.
const ZTObject *FindStored(ZTUnknown *context, int32_t storeId, const ZTObject &key) {
    MgrRef<IObjectMgr> store(context, storeId);
    return store ? store->Find(key) : nullptr;
}

} // namespace

int32_t _RightsWords::AddRole(const rolKeyObj &role, const int32_t words[kRightsWordCount]) {
    const ZTDataSetKeyComparator byKey;
    if (m_roles.FindWith(role, &byKey) >= 0)
        return 0;
    if (int32_t rc = m_roles.Add(role))
        return rc;
    for (int32_t i = 0; i < kRightsWordCount; ++i)
        m_rights[i] |= words[i];
    return 0;
}

void _RightsWords::CopyWords(const _RightsWords &other) {
    for (int32_t i = 0; i < kRightsWordCount; ++i)
        m_rights[i] = other.m_rights[i];
}

UserObject::UserObject(ZTUnknown *context, const bnuData &row) : ValueObjectOf(context, row) {
    m_key.Clear();
}

UserObject::UserObject(const UserObject &other) : ValueObjectOf(other) {
    Assign(other);
}

void UserObject::Assign(const UserObject &other) {
    if (&other == this)
        return;
    ValueObjectOf::Assign(other);
    CopyWords(other);
    m_spare = other.m_spare;
}

void UserObject::GetStatusRights(int32_t out[kRightsWordCount], const staKeyObj &status) const {
    if (status.stakeys == 0) {
        for (int32_t i = 0; i < kRightsWordCount; ++i)
            out[i] = m_rights[i];
        return;
    }
    for (int32_t i = 0; i < kRightsWordCount; ++i)
        out[i] = 0;
    const auto *statusObject = dynamic_cast<const StatusObject *>(FindStored(m_context, kStatusObjectStoreId, status));
    if (!statusObject)
        return;
    const ZTObjArr &shared = statusObject->GetRoles();
    const ZTDataSetKeyComparator byKey;
    for (int32_t r = 0; r < m_roles.GetCount(); ++r) {
        const ZTObject *role = m_roles.GetAt(r);
        if (shared.FindWith(*role, &byKey) < 0)
            continue;
        const rolData *row = SelectedRowOf<rolData>(FindStored(m_context, kRoleObjectStoreId, *role));
        if (!row)
            continue;
        out[1] |= row->rolreci;
        out[2] |= row->rolrc2i;
        out[3] |= row->rolrc3i;
        out[4] |= row->rolrc4i;
    }
}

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

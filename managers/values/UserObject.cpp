#include "managers/values/UserObject.h"

#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/impl/IObjectMgr.h"
#include "managers/values/StatusObject.h"
#include "managers/values/ValueObjectOf.h"

namespace {

// The object filed under a key in a store of the object model, or null.
const ZTObject *FindStored(ZTUnknown *context, int32_t storeId, const ZTObject &key) {
    MgrRef<IObjectMgr> store(context, storeId);
    return store ? store->Find(key) : nullptr;
}

} // namespace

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

// Reference roles within a reference group (the element rows of one provf4c in the variants of
// the element's variant type): 4 and 2 name the group's reference element, 3 and 1 that of a
// subgroup (one provf3c). Roles 1 and 2 come from the server only. The feature belongs to one
// customer; for the others the operation succeeds without doing anything.
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/kavData.h"
#include "datamodel/katData.h"
#include "datamodel/proData.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Element.h"

#include <utility>
#include <vector>

namespace {

constexpr int16_t kReferenceCustomer = 5;
constexpr int16_t kGroupRole = 4, kServerGroupRole = 2;
constexpr int16_t kSubgroupRole = 3, kServerSubgroupRole = 1;

bool IsGroupRole(int16_t role) {
    return role == kGroupRole || role == kServerGroupRole;
}

bool IsSubgroupRole(int16_t role) {
    return role == kSubgroupRole || role == kServerSubgroupRole;
}

bool SameRow(const proData &a, const proData &b) {
    return a.prokeyi == b.prokeyi && a.prokavkeyi == b.prokavkeyi;
}

} // namespace

int32_t ElementMgrImpl::SetReferenceRole(const proKeyObj &element, int16_t role, int32_t allVariants) {
    if (!CentralConfig(Registry()).IsCustomer(kReferenceCustomer))
        return 0;
    ZTWConfig *dts = nullptr;
    int32_t rc = ClientCentralConfigMgr(Registry()).GetSection("DTS", dts, 0);
    if (rc)
        return rc;
    if (element.prokeyi == 0 || (role != 0 && role != kSubgroupRole && role != kGroupRole))
        return 0;
    ClientProMgr stored(Registry());
    if (allVariants) {
        ZTObjArr keys;
        rc = stored.LoadKeysByPro(element.prokeyi, keys);
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const proKeyObj *>(keys.GetAt(i)))
                rc = SetReferenceRole(*key, role, 0);
        return rc;
    }

    proData own;
    if (const Element *cached = FindElement(element, 0))
        own = cached->GetData();
    else if ((rc = stored.LoadByKey(element, own)) != 0)
        return rc;
    if (own.prokeyi == 0 || own.provf3c.IsEmpty() || own.provf4c.IsEmpty())
        return 0;
    ZTObjArr group;
    if ((rc = stored.LoadByVf4(own.provf4c, ZTWString(), kavKeyObj(own.prokavkeyi), katKeyObj(0), group)) != 0)
        return rc;

    // The current holder of the role: the last row that has it.
    const proData *holder = nullptr;
    for (int32_t i = 0; i < group.GetCount(); ++i) {
        const auto *row = dynamic_cast<const proData *>(group.GetAt(i));
        if (!row)
            continue;
        if ((role == kGroupRole && IsGroupRole(row->prorefs)) ||
            (role == kSubgroupRole && IsSubgroupRole(row->prorefs) && row->provf3c == own.provf3c))
            holder = row;
    }
    // The element's own row is given its role last, so that taking a role it already holds keeps it.
    std::vector<std::pair<proKeyObj, int16_t>> changes;
    bool ownInGroup = false;
    for (int32_t i = 0; i < group.GetCount(); ++i) {
        const auto *row = dynamic_cast<const proData *>(group.GetAt(i));
        if (!row)
            continue;
        int16_t value = row->prorefs;
        if (row == holder || (role == kGroupRole && IsSubgroupRole(row->prorefs)))
            value = 0;
        if (SameRow(*row, own)) {
            value = role;
            ownInGroup = true;
        }
        if (value != row->prorefs || SameRow(*row, own))
            changes.emplace_back(proKeyObj(row->prokeyi, row->prokavkeyi), value);
    }
    if (!ownInGroup)
        changes.emplace_back(proKeyObj(own.prokeyi, own.prokavkeyi), role);

    // Elements that are not cached keep their rows; the others are changed in memory.
    for (const auto &[key, value] : changes) {
        Element *cached = FindElement(key, 0);
        if (!cached || cached->GetData().prorefs == value)
            continue;
        proData row = cached->GetData();
        row.prorefs = value;
        ZTDiscard(cached->SetData(row), "the held element only follows the roles already stored");
    }
    return 0;
}

/*
 * Merges the copy-text assignments of the session's cache with the stored rows, the cache having
 * the last word. Select lists the fitting cached entries first and then adds stored rows for which
 * the cache has no entry, using one variant test for both passes. FindCachedOwner asks the cache
 * alone.
 */
#include "modules/compcmds/CopyTextAssignments.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/tczData.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/proxies/ClientTczMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/ComponentKinds.h"

namespace copy_text_assignments {

// The cache of component assignments (tcz).
constexpr int32_t kAssignmentStore = 4712;

// A row held in variant 0 passes for any pair: with variants 5 and 3, rows held in 0, 5 or 3 pass
// and one held in 7 does not.
bool Valid(int32_t held, int32_t variant, int32_t otherVariant) {
    return held == 0 || held == variant || held == otherVariant;
}

} // namespace copy_text_assignments

int32_t CopyTextAssignments::Select(DataModelFactory *factory, int32_t box, int32_t variant, int32_t otherVariant,
                                    std::vector<CopyTextAssignment> &out) {
    using namespace copy_text_assignments;
    out.clear();
    const auto kind = static_cast<int16_t>(CompObjectKind);
    ObjectMgr store(factory, kAssignmentStore);
    ComponentAssignmentSelector selector(factory, box, 0, kind, 0);
    // Deleted ones too: a cached assignment taken away hides its stored row.
    selector.SetIncludeDeleted(1);
    ZTObjArr cached;
    if (const int32_t rc = store.Select(selector, cached, 1))
        return rc;
    for (int32_t i = 0; i < cached.GetCount(); ++i) {
        const auto *found = dynamic_cast<const ComponentAssignment *>(store.Find(*cached.GetAt(i)));
        if (!found || found->GetState() == 4)
            continue;
        const tczData &row = found->GetData();
        if (Valid(row.tczvarkeyi, variant, otherVariant))
            out.push_back({row.tcztobkeyi, row.tczvarkeyi, found->GetText(0)});
    }
    ZTObjArr stored;
    // If this load fails, out still holds the cached assignments gathered above, so the result
    // code must be checked before out is used.
    if (const int32_t rc = ClientTczMgr(factory).LoadByCob(komKeyObj(box, 0), stored))
        return rc;
    for (int32_t i = 0; i < stored.GetCount(); ++i) {
        const auto *row = dynamic_cast<const tczData *>(stored.GetAt(i));
        if (!row || row->tcztyps != kind || !Valid(row->tczvarkeyi, variant, otherVariant))
            continue;
        // An entry found under the same four-part key overrules the stored row. Without this test
        // an unchanged assignment would be listed twice, and a changed one with its old values
        // too.
        if (store.Find(tczKeyObj(row->tczcobkeyi, row->tcztyps, row->tczvarkeyi, row->tcztobkeyi)))
            continue;
        out.push_back({row->tcztobkeyi, row->tczvarkeyi, row->tcztf1c});
    }
    return 0;
}

int32_t CopyTextAssignments::FindCachedOwner(DataModelFactory *factory, int32_t text) {
    using namespace copy_text_assignments;
    ObjectMgr store(factory, kAssignmentStore);
    ZTObjArr keys;
    // A failed selection gives the same answer as no owner.
    if (store.Select(ComponentAssignmentSelector(factory, 0, 0, static_cast<int16_t>(CompObjectKind), text), keys, 1) !=
        0)
        return 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *found = dynamic_cast<const ComponentAssignment *>(store.Find(*keys.GetAt(i))))
            return found->GetData().tczcobkeyi;
    return 0;
}

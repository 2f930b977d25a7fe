// The keyword assignments of assets: the key lists by asset list and the cache-first answer for
// one asset.
#include "managers/sql/SimpleSbzMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/sbzData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_sbz_mgr {

// Answers which sbzslwkeyi values are assigned to assets, as lists of sbzKeyObj pairs. A list of
// assets is read by statement, while a single asset is first looked up in the manager's cache and
// read by statement when the scan met no row of it. Either way a failure leaves the key list
// empty.
constexpr char kByAssets[] = "SELECT %A FROM %T WHERE sbzbldkeyi IN ";
constexpr char kOfAsset[] = "SELECT %A FROM %T WHERE sbzbldkeyi = :1";

} // namespace simple_sbz_mgr

using namespace simple_sbz_mgr;

int32_t SimpleSbzMgr::LoadKeysByAssets(const ZTKeyArr &assets, ZTObjArr &keys) {
    keys.Reset(0);
    sbzData row;
    ZTObjArr rows;
    int32_t rc = SqlLoadRowsByList(*this, row, kByAssets, assets, "", {}, rows, SqlFlag::NoCache);
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
        const auto *found = static_cast<const sbzData *>(rows.GetAt(i));
        rc = keys.Add(sbzKeyObj(found->sbzbldkeyi, found->sbzslwkeyi));
    }
    if (rc)
        keys.Reset(0);
    return rc;
}

// Unlike LoadKeysByAssets, this does not clear keys at the start: new pairs join what the caller
// passed, and duplicates are skipped. On failure the whole list is emptied, earlier entries
// included.
int32_t SimpleSbzMgr::LoadKeysOfAsset(const bldKeyObj &asset, ZTObjArr &keys) {
    const ZTDataSetKeyComparator sameKey;
    bool known = false;
    int32_t rc = 0;
    if (cache) {
        for (ZTObject *entry = cache->FirstEntry(); entry && rc == 0; entry = cache->NextEntry()) {
            const auto *cached = dynamic_cast<const sbzData *>(entry);
            if (!cached || cached->sbzbldkeyi != asset.bldkeyi)
                continue;
            // Set before the zero test on purpose of the rule that a cached row with sbzslwkeyi 0
            // is an answer too: if (7, 0) is the only entry for asset 7, no key is added and no
            // statement runs.
            known = true;
            if (cached->sbzslwkeyi != 0)
                rc = keys.AddIfMissing(sbzKeyObj(asset.bldkeyi, cached->sbzslwkeyi), &sameKey);
        }
    }
    if (rc == 0 && !known) {
        sbzData row;
        ZTObjArr rows;
        rc = SqlLoadRows(*this, row, kOfAsset, {SqlBind::Int(1, asset.bldkeyi)}, rows);
        for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i)
            rc = keys.AddIfMissing(
                sbzKeyObj(asset.bldkeyi, static_cast<const sbzData *>(rows.GetAt(i))->sbzslwkeyi), &sameKey);
    }
    if (rc)
        keys.Reset(0);
    return rc;
}

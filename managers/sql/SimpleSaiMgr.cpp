// Campaigns of a catalogue type. Which campaigns a user sees follows the user's clusters: those
// of catalogues in one of them, and unused campaigns assigned to one of them.
#include "managers/sql/SimpleSaiMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/ktyData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_sai_mgr {

// Object type of campaigns in the cluster assignments.
constexpr int16_t kCampaignType = 4000;

} // namespace simple_sai_mgr

using namespace simple_sai_mgr;

int32_t SimpleSaiMgr::LoadKeysByCatalogType(const ktyKeyObj &type, ZTObjArr &keys) {
    keys.Reset(0);
    saiData model;
    ZTObjArr rows;
    // The rows read are merged into the object cache, as every matching load does.
    int32_t rc =
        SqlLoadRows(*this, model, "SELECT %A FROM %T WHERE saiktykeyi = :1", {SqlBind::Int(1, type.ktykeyi)}, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        rc = keys.Add(saiKeyObj(static_cast<const saiData *>(rows.GetAt(i))->saikeyi));
    if (rc)
        keys.Reset(0);
    return rc;
}

int32_t SimpleSaiMgr::LoadNamesForUser(const bnuKeyObj &user, const ktyKeyObj &type, ZTObjArr &names) {
    const saiData model;
    return SqlLoadKeyNames(
        *this, model,
        "SELECT saikeyi, saibezc FROM %T WHERE saiktykeyi = :1 AND saikeyi IN ( SELECT katsaikeyi FROM kat WHERE "
        "katktykeyi = :1 AND ( ( ( NOT EXISTS ( SELECT 1 FROM bcz WHERE bczbnunamc = :2 ) ) OR ( NOT EXISTS ( "
        "SELECT 1 FROM clt WHERE cltkeyi NOT IN ( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc = :2 ) ) ) ) OR "
        "katcltkeyi IN ( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc = :2 ) ) ) UNION SELECT saikeyi, saibezc FROM "
        "sai WHERE saiktykeyi = :1 AND NOT EXISTS ( SELECT 1 FROM kat WHERE katsaikeyi = saikeyi ) AND ( ( ( NOT "
        "EXISTS ( SELECT 1 FROM bcz WHERE bczbnunamc = :2 ) ) OR ( NOT EXISTS ( SELECT 1 FROM clt WHERE cltkeyi NOT "
        "IN ( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc = :2 ) ) ) ) OR saikeyi IN ( SELECT oczobjkeyi FROM ocz "
        "WHERE ocztyps = :3 AND oczcltkeyi IN ( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc = :2 ) ) )",
        {SqlBind::Int(1, type.ktykeyi), SqlBind::WText(2, user.bnunamc), SqlBind::Short(3, kCampaignType)}, names);
}

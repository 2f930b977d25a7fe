// The document-template operations of SimpleVgbMgr that do not fit one idiom: the two texts of
// the cluster condition, key lists, the in-place insert, the versioned update, the templates in
// use and the template lock kept in step with the cache.
#include "managers/sql/SimpleVgbMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_vgb_mgr {

constexpr int32_t kEndOfData = 1;
// The hierarchy-assignment type of templates in table ohz.
constexpr int16_t kTemplateAssignment = 17;

} // namespace simple_vgb_mgr

using namespace simple_vgb_mgr;

int32_t SimpleVgbMgr::LoadKeysByTypeAndCluster(const ktyKeyObj &kty, const cltKeyObj &clt, ZTObjArr &keys) {
    vgbKeyObj key;
    const char *sql = clt.cltkeyi != 0
                          ? "SELECT vgbkeyi FROM vgb WHERE vgbktykeyi = :1 AND vgbcltkeyi = :2"
                          : "SELECT vgbkeyi FROM vgb WHERE vgbktykeyi = :1 AND (vgbcltkeyi = :2 OR vgbcltkeyi IS NULL)";
    return SqlLoadRows(*this, key, sql, {SqlBind::Int(1, kty.ktykeyi), SqlBind::Int(2, clt.cltkeyi)}, keys,
                       SqlFlag::NoCache);
}

int32_t SimpleVgbMgr::LoadByTypeAndCluster(const ktyKeyObj &kty, const cltKeyObj &clt, ZTObjArr &rows) {
    vgbData row;
    const char *sql = clt.cltkeyi != 0
                          ? "SELECT %A FROM %T WHERE vgbktykeyi = :1 AND vgbcltkeyi = :2"
                          : "SELECT %A FROM %T WHERE vgbktykeyi = :1 AND (vgbcltkeyi = :2 OR vgbcltkeyi IS NULL)";
    return SqlLoadRows(*this, row, sql, {SqlBind::Int(1, kty.ktykeyi), SqlBind::Int(2, clt.cltkeyi)}, rows,
                       SqlFlag::NoCache);
}

int32_t SimpleVgbMgr::LoadByKey(const vgbKeyObj &key, vgbData &row) {
    if (key.vgbkeyi == 0) {
        row.Clear();
        return 0;
    }
    return SqlLoadOne(*this, key, row, VESKNGERR_VGB_NOT_IN_DB);
}

int32_t SimpleVgbMgr::LoadByKeys(const ZTObjArr &keys, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access || keys.GetCount() == 0)
        return 0;
    ZTKeyArr list;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        rc = list.AddUnique(SqlFirstKey(keys.GetAt(i)));
    vgbData row;
    if (rc == 0)
        rc = SqlLoadRowsByList(*this, row, "SELECT %A FROM %T WHERE vgbkeyi IN ", list, "", {}, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        rc = CacheMerge(*static_cast<vgbData *>(rows.GetAt(i)));
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleVgbMgr::Insert(vgbData &row) {
    if (row.vgbktykeyi == 0)
        return VESKNGERR_KTY_NOT_IN_DB;
    return SqlInsertInPlace(*this, row, SqlKey::Generate);
}

int32_t SimpleVgbMgr::InsertAndCollectKey(const vgbData &row, ZTObjArr &keys) {
    if (row.vgbktykeyi == 0)
        return VESKNGERR_KTY_NOT_IN_DB;
    return SqlInsertReturningKey(*this, row, SqlKey::Generate, keys);
}

int32_t SimpleVgbMgr::UpdateWithVersion(int32_t, const vgbData &row, int16_t expected) {
    constexpr int16_t kVersionColumn = 5; // vgbvnrs
    return GenericDBMgr::UpdateWithVersion(row, kVersionColumn, expected);
}

int32_t SimpleVgbMgr::LoadUsedKeysByCatalogType(const ktyKeyObj &kty, ZTObjArr &keys) {
    keys.Reset(0);
    if (!access)
        return 0;
    static const char *const kUsedBy[] = {
        "SELECT vgbkeyi FROM vgb WHERE vgbktykeyi = :1 AND EXISTS (SELECT * FROM dva WHERE dva.dvavgbkeyi = "
        "vgb.vgbkeyi)",
        "SELECT vgbkeyi FROM vgb WHERE vgbktykeyi = :1 AND EXISTS (SELECT * FROM kat WHERE kat.katvgbkeyi = "
        "vgb.vgbkeyi)",
    };
    ZTKeyArr seen;
    int32_t rc = 0;
    for (const char *sql : kUsedBy) {
        ZTObjArr found;
        vgbKeyObj key;
        rc = SqlLoadRows(*this, key, sql, {SqlBind::Int(1, kty.ktykeyi)}, found, SqlFlag::NoCache);
        for (int32_t i = 0; rc == 0 && i < found.GetCount(); ++i) {
            const int32_t value = static_cast<vgbKeyObj *>(found.GetAt(i))->vgbkeyi;
            if (seen.Find(value) < 0) {
                rc = seen.Add(value);
                if (rc == 0)
                    rc = keys.Add(*found.GetAt(i));
            }
        }
        if (rc)
            break;
    }
    if (rc)
        keys.Reset(0);
    return rc;
}

int32_t SimpleVgbMgr::GetLockUser(const vgbKeyObj &key, ZTWString &user) {
    user = ZTWString();
    if (!access)
        return 0;
    int32_t rc = CompileForDataSet(key, access, ZTString("SELECT vgbbenc FROM %T WHERE %K"));
    if (rc == 0)
        rc = BindKeyColumns(key, access);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0) {
        rc = access->Fetch(0);
        if (rc == 0)
            rc = access->GetValue(0, user);
        access->EndSelect();
    }
    if (rc == kEndOfData)
        rc = 0;
    if (rc)
        user = ZTWString();
    return rc;
}

int32_t SimpleVgbMgr::SetLockUser(const vgbKeyObj &key, const ZTWString &user, int32_t lock, int32_t &changed) {
    changed = 0;
    if (!access)
        return ZTErr::SQL_DISCON;
    const char *sql = lock != 0
                          ? "UPDATE %T SET vgbbenc = :2 WHERE vgbkeyi = :1 AND (vgbbenc = '' OR vgbbenc IS NULL)"
                          : "UPDATE %T SET vgbbenc = '' WHERE vgbkeyi = :1 AND vgbbenc = :2";
    int32_t rc = CompileForDataSet(key, access, ZTString(sql));
    if (rc == 0)
        rc = access->BindInt(0, key.vgbkeyi, 0);
    if (rc == 0)
        rc = access->BindWString(1, user, 0);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0 && access->RowsAffected() > 0) {
        changed = 1;
        // The cached template follows the table.
        if (cache) {
            auto *cached = dynamic_cast<vgbData *>(cache->Find(key));
            if (cached)
                cached->vgbbenc = lock != 0 ? user : ZTWString();
        }
    }
    return rc;
}

int32_t SimpleVgbMgr::LoadUnassignedNames(const ktyKeyObj &kty, const cltKeyObj &clt, int32_t includeSpecial,
                                          ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    ZTString sql(clt.cltkeyi != 0 ? "SELECT vgbkeyi, vgbbezc FROM vgb WHERE vgbktykeyi = :1 AND vgbcltkeyi = :2 AND "
                                    "NOT EXISTS (SELECT 1 FROM ohz WHERE ohztyps = :3 AND ohzobjkeyi = vgbkeyi)"
                                  : "SELECT vgbkeyi, vgbbezc FROM vgb WHERE vgbktykeyi = :1 AND ( vgbcltkeyi = :2 OR "
                                    "vgbcltkeyi IS NULL ) AND NOT EXISTS (SELECT 1 FROM ohz WHERE ohztyps = :3 AND "
                                    "ohzobjkeyi = vgbkeyi)");
    if (includeSpecial == 0)
        sql.Append(" AND vgbspes = 0");
    sql.Append(" ORDER BY vgbbezc");
    const vgbKeyObj key;
    return SqlLoadKeyNames(*this, key, sql.GetText(),
                           {SqlBind::Int(1, kty.ktykeyi), SqlBind::Int(2, clt.cltkeyi),
                            SqlBind::Short(3, kTemplateAssignment)},
                           rows);
}

// The key loaders of the asset types offered by catalogue types: they add to what the caller's
// array holds and empty it on error.
#include "managers/sql/SimpleBkzMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/bkzData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_bkz_mgr {

constexpr char kOfCatalogType[] = "SELECT %A FROM %T WHERE bkzktykeyi = :1";
constexpr char kOfNoCatalogType[] = "SELECT btykeyi, 0 FROM bty WHERE NOT EXISTS (SELECT 1 FROM %T WHERE bkzbtykeyi = "
                                    "btykeyi)";
constexpr char kOfAssetType[] = "SELECT %A FROM %T WHERE bkzbtykeyi = :1";
constexpr char kForUser[] = "SELECT %A FROM %T WHERE bkzktykeyi IN ( SELECT obzobjkeyi FROM obz WHERE obztyps = 0 AND "
                            "obzvarkeyi = 0 AND ( obzbnunamc = :1 OR EXISTS ( SELECT 1 FROM baz WHERE bazbnunamc = :1 "
                            "AND bazagrkeyi = obz.obzagrkeyi ) ) )";

// Runs the statement and appends the key objects of its rows; on error keys is emptied.
int32_t AppendKeys(GenericDBMgr &mgr, const char *sql, SqlBinds binds, ZTObjArr &keys) {
    bkzData row;
    ZTObjArr rows;
    int32_t rc = SqlLoadRows(mgr, row, sql, binds, rows);
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
        const auto *found = static_cast<const bkzData *>(rows.GetAt(i));
        rc = keys.Add(bkzKeyObj(found->bkzbtykeyi, found->bkzktykeyi));
    }
    if (rc)
        keys.Reset(0);
    return rc;
}

} // namespace simple_bkz_mgr

using namespace simple_bkz_mgr;

int32_t SimpleBkzMgr::LoadKeysOfCatalogType(const ktyKeyObj &catalogType, ZTObjArr &keys) {
    if (catalogType.ktykeyi != 0)
        return AppendKeys(*this, kOfCatalogType, {SqlBind::Int(1, catalogType.ktykeyi)}, keys);
    return AppendKeys(*this, kOfNoCatalogType, {}, keys);
}

int32_t SimpleBkzMgr::LoadKeysOfAssetType(const btyKeyObj &type, ZTObjArr &keys) {
    return AppendKeys(*this, kOfAssetType, {SqlBind::Int(1, type.btykeyi)}, keys);
}

int32_t SimpleBkzMgr::LoadKeysForUser(const ZTWString &user, ZTObjArr &keys) {
    return AppendKeys(*this, kForUser, {SqlBind::WText(1, user)}, keys);
}

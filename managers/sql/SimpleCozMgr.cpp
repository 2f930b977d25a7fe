// Catchword assignments: of an element in its variant, of a list of articles in every variant,
// the insert of one assignment in several project variants and the delete by catchword.
#include "managers/sql/SimpleCozMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/cozData.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_coz_mgr {

constexpr int16_t kElement = 170;
constexpr int16_t kArticle = 210;

} // namespace simple_coz_mgr

using namespace simple_coz_mgr;

int32_t SimpleCozMgr::LoadByObject(const proKeyObj &element, ZTObjArr &rows) {
    cozData row;
    return SqlLoadRows(
        *this, row, "SELECT DISTINCT %A FROM %T WHERE cozobjkeyi = :1 AND cozkavkeyi = :2 AND coztyps = :3 ",
        {SqlBind::Int(1, element.prokeyi), SqlBind::Int(2, element.prokavkeyi), SqlBind::Short(3, kElement)}, rows);
}

int32_t SimpleCozMgr::LoadByArtList(const ZTObjArr &articles, ZTObjArr &rows) {
    ZTKeyArr keys;
    for (int32_t i = 0; i < articles.GetCount(); ++i)
        if (int32_t rc = keys.AddUnique(SqlFirstKey(articles.GetAt(i)))) {
            rows.Reset(0);
            return rc;
        }
    cozData row;
    return SqlLoadRowsByList(*this, row, "SELECT DISTINCT %A FROM %T WHERE coztyps = :1 AND cozobjkeyi IN ", keys,
                             nullptr, {SqlBind::Short(1, kArticle)}, rows);
}

int32_t SimpleCozMgr::InsertForVariants(const cozData &row, const ZTObjArr &variants) {
    if (row.cozcwokeyi == 0)
        return VESKNGERR_CWO_NOT_IN_DB;
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    // Inside a transaction the caller ends, the rows may still be rolled back after this call:
    // they stay out of the cache, which must not answer with rows that are gone.
    const int32_t toCache = transaction.JoinedOpen() ? 0 : 1;
    ZTObjArr inserted;
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        cozData copy(row);
        copy.cozkavkeyi = SqlFirstKey(variants.GetAt(i));
        rc = Insert(copy, 0, toCache);
        if (rc == 0 && cache && toCache)
            rc = inserted.Add(cozKeyObj(copy.cozcwokeyi, copy.cozobjkeyi, copy.coztyps, copy.cozkavkeyi));
        // The assignment is there already.
        if (rc == ZTErr::SQL_NOUNIQ)
            rc = 0;
    }
    // The rows go with the rollback (or a refused commit); so do their copies in the cache.
    rc = transaction.End(rc);
    if (rc)
        CacheDropAll(inserted);
    return rc;
}

int32_t SimpleCozMgr::DeleteByCwoKeys(const ZTKeyArr &catchwords) {
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    for (int32_t i = 0; rc == 0 && i < catchwords.GetCount(); ++i) {
        cozData pattern;
        pattern.cozcwokeyi = catchwords.GetAt(i);
        rc = DeleteMatching(pattern);
    }
    return transaction.End(rc);
}

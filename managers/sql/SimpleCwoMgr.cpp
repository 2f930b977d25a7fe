// Catchwords: the name lists with their child flags, the list by characteristic entries, the
// insert of one catchword in several variant types and the delete of every variant-type row.
#include "managers/sql/SimpleCwoMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/cwoData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

int32_t SimpleCwoMgr::LoadByChaList(int32_t kty, int32_t kvt, const ZTKeyArr &chas, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access || chas.GetCount() == 0)
        return 0;
    ZTStrArr lists;
    if (int32_t rc = BuildIntInLists(chas, lists))
        return rc;
    // One statement per list: an entry past the first thousand is not dropped.
    cwoData row;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < lists.GetCount(); ++i) {
        ZTString sql("SELECT %A FROM %T, chz WHERE cwoktykeyi = :1 AND cwokvtkeyi = :2 AND chzobjkeyi = cwokeyi AND "
                     "chzchakeyi IN ");
        sql.Append(lists.GetAt(i));
        rc =
            SqlLoadRows(*this, row, sql.GetText(), {SqlBind::Int(1, kty), SqlBind::Int(2, kvt)}, rows, SqlFlag::Append);
    }
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleCwoMgr::LoadChildNames(const ktyKeyObj &kty, const cwoKeyObj &parent, ZTObjArr &names, ZTKeyArr &flags) {
    cwoData row;
    return SqlLoadKeyNames(
        *this, row,
        "SELECT DISTINCT cwokeyi, cwobezc, 1 FROM %T WHERE cwocwokeyi = :1 AND cwoktykeyi = :2 AND cwokvtkeyi = :3 AND "
        "cwokeyi IN ( SELECT cwocwokeyi FROM cwo WHERE cwoktykeyi = :2 AND cwokvtkeyi = :3 AND cwocwokeyi IS NOT NULL "
        ")UNION SELECT DISTINCT cwokeyi, cwobezc, 0 FROM %T WHERE cwocwokeyi = :1 AND cwoktykeyi = :2 AND cwokvtkeyi = "
        ":3 AND cwokeyi NOT IN ( SELECT cwocwokeyi FROM cwo WHERE cwoktykeyi = :2 AND cwokvtkeyi = :3 AND cwocwokeyi "
        "IS NOT NULL )",
        {SqlBind::Int(1, parent.cwokeyi), SqlBind::Int(2, kty.ktykeyi), SqlBind::Int(3, parent.cwokvtkeyi)}, names,
        &flags);
}

int32_t SimpleCwoMgr::LoadRootNames(const ktyKeyObj &kty, const kvtKeyObj &kvt, ZTObjArr &names, ZTKeyArr &flags) {
    cwoData row;
    return SqlLoadKeyNames(
        *this, row,
        "SELECT DISTINCT cwokeyi, cwobezc, 1 FROM %T WHERE cwoktykeyi = :1 AND cwokvtkeyi = :2 AND ( cwocwokeyi = 0 OR "
        "cwocwokeyi IS NULL ) AND cwokeyi IN ( SELECT cwocwokeyi FROM cwo WHERE cwoktykeyi = :1 AND cwokvtkeyi = :2 "
        "AND "
        "cwocwokeyi IS NOT NULL ) UNION SELECT DISTINCT cwokeyi, cwobezc, 0 FROM %T WHERE cwoktykeyi = :1 AND "
        "cwokvtkeyi = :2 AND ( cwocwokeyi = 0 OR cwocwokeyi IS NULL ) AND cwokeyi NOT IN ( SELECT cwocwokeyi FROM cwo "
        "WHERE cwoktykeyi = :1 AND cwokvtkeyi = :2 AND cwocwokeyi IS NOT NULL ) ",
        {SqlBind::Int(1, kty.ktykeyi), SqlBind::Int(2, kvt.kvtkeyi)}, names, &flags);
}

int32_t SimpleCwoMgr::HasChildren(const ktyKeyObj &kty, const cwoKeyObj &parent) {
    if (!access)
        return 0;
    cwoData row;
    int32_t count = 0;
    const int32_t rc = SqlCount(
        *this, row, "SELECT COUNT(*) FROM %T WHERE cwocwokeyi = :1 AND cwoktykeyi = :2 AND cwokvtkeyi = :3 ",
        {SqlBind::Int(1, parent.cwokeyi), SqlBind::Int(2, kty.ktykeyi), SqlBind::Int(3, parent.cwokvtkeyi)}, count);
    return rc == 0 && count > 0 ? 1 : 0;
}

int32_t SimpleCwoMgr::InsertForVariantTypes(const ZTObjArr &rows, ZTObjArr &keys) {
    keys.Reset(0);
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const cwoData *>(rows.GetAt(i));
        if (!row)
            return ZTErr::SQL_TYPMIS;
        if (row->cwokvtkeyi == 0)
            return VESKNGERR_KVT_NOT_IN_DB;
        if (row->cwoktykeyi == 0)
            return VESKNGERR_KTY_NOT_IN_DB;
    }
    // The rows of one catchword go in together or not at all.
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    // Inside a transaction the caller ends (the manager's, or its caller's), the rows may still be
    // rolled back, or their commit refused, after this call: they stay out of the cache.
    const int32_t toCache = transaction.JoinedOpen() ? 0 : 1;
    int32_t catchword = 0;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        cwoData copy(*static_cast<const cwoData *>(rows.GetAt(i)));
        if (i > 0)
            copy.cwokeyi = catchword;
        rc = Insert(copy, 1, toCache);
        if (rc == 0) {
            catchword = copy.cwokeyi;
            rc = keys.Add(cwoKeyObj(copy.cwokeyi, copy.cwokvtkeyi));
        }
    }
    rc = transaction.End(rc);
    // Rolled back, its commit refused, or the caller's to roll back: no key of a row that may be
    // gone is handed out, and no copy of such a row stays in the cache to answer a later read.
    if (rc) {
        if (cache)
            CacheDropAll(keys);
        keys.Reset(0);
    }
    return rc;
}

int32_t SimpleCwoMgr::DeleteByKeys(const ZTKeyArr &catchwords) {
    if (!access)
        return 0;
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    cwoData row;
    for (int32_t i = 0; rc == 0 && i < catchwords.GetCount(); ++i) {
        rc = SqlExecute(*this, row, "DELETE FROM %T WHERE cwokeyi = :1 ", {SqlBind::Int(1, catchwords.GetAt(i))});
        // Every cached catchword goes, whatever its key: the tree around the deleted ones changed.
        if (rc == 0)
            rc = SqlDropCachedOfClass(*this, cwoData::kClassId, nullptr);
    }
    return transaction.End(rc);
}

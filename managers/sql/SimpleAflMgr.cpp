// The article attributes: loads by element, article and variant lists, and the writes that carry
// an attribute into the article's rows in the other variants of a scope and keep its tags.
#include "managers/sql/SimpleAflMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/aflData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SimpleGozMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/SqlVariantScopes.h"
#include "managers/sql/VeskNGErrors.h"

#include <string>

namespace simple_afl_mgr {

constexpr int32_t kVariantColumn = 1;

constexpr char kByElements[] =
    "SELECT /*+ INDEX(afl PK_AFL) */ %I FROM %T WHERE ( aflartkeyi, aflkavkeyi ) IN ( SELECT /*+ INDEX(aez pk_aez) "
    "*/ aezartkeyi, aezkavkeyi FROM aez WHERE aezprokeyi IN ";
constexpr char kByArtAndFty[] = "SELECT /*+ INDEX(afl pk_afl) */ %A FROM %T WHERE aflartkeyi = :1 AND aflftykeyi = :2";
constexpr char kByArticles[] = "SELECT %A FROM %T WHERE ( aflartkeyi, aflkavkeyi ) IN (%IN%) ";

// The copies go to the article's rows in the scope's variants that have no value of this field yet.
constexpr char kCopyHead[] = "INSERT INTO %T ( %I ) SELECT /*+ INDEX(art pk_art) */ ";
constexpr char kCopyScope1[] =
    " FROM art WHERE artkeyi = :1 AND EXISTS ( SELECT /*+ Ordered INDEX(kav pk_kav) INDEX(kat pk_kat) */ 1 FROM kav, "
    "kat WHERE kavkeyi = art.artkavkeyi AND katkeyi = kavkatkeyi AND katspes IN ( $K$ ) ) AND NOT EXISTS ( SELECT 1 "
    "FROM afl WHERE aflartkeyi = art.artkeyi AND aflkavkeyi = art.artkavkeyi AND aflftykeyi = :2 )";
constexpr char kCopyScopeHead[] = " FROM art WHERE artkeyi = :1 AND artkavkeyi IN ( ";
constexpr char kCopyScopeTail[] =
    " ) AND NOT EXISTS ( SELECT /*+ INDEX(a2 pk_afl) */ 1 FROM afl a2 WHERE a2.aflartkeyi = art.artkeyi AND "
    "a2.aflkavkeyi = art.artkavkeyi AND a2.aflftykeyi = :3 )";

// Scopes outside 1 to 7 have no variant sub-select; they reach the row's own variant only, as the
// tag upkeep treats them.
bool ReachesOtherVariants(int16_t scope) {
    return scope >= 1 && scope <= 7;
}

int32_t BuildCopyText(const aflData &row, int16_t scope, ZTString &sql) {
    sql.Empty();
    std::string text = kCopyHead;
    int32_t number = scope == 1 ? 2 : 3;
    for (int32_t i = 0; i < row.ColumnCount(); ++i) {
        if (i)
            text += ", ";
        if (i == 0)
            text += ":1";
        else if (i == kVariantColumn)
            text += "artkavkeyi";
        else
            text += ":" + std::to_string(number++);
    }
    ZTString filled;
    const int32_t rc = SqlFinishScopeCopyText(text, scope, 2, kCopyScope1, kCopyScopeHead, kCopyScopeTail, filled);
    if (rc)
        return rc;
    ExpandStatementPlaceholders(sql, row, filled.GetText());
    return sql.IsEmpty() ? ZTErr::ALLOCERR : 0;
}

// Every column in column order from :1; scope 1 leaves the variant column out.
int32_t BindScopeRow(SQLAccess *access, const aflData &row, int16_t scope) {
    int16_t position = 0;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < row.ColumnCount(); ++i)
        if (i != kVariantColumn || scope != 1)
            rc = BindColumn(row, access, i, position++, 0);
    return rc;
}

constexpr char kDeleteScope1[] = "DELETE /*+ INDEX(afl pk_afl) */ FROM afl WHERE aflartkeyi = :1 AND aflftykeyi = :2";
constexpr char kDeleteScopeHead[] =
    "DELETE /*+ INDEX(afl pk_afl) */ FROM afl WHERE aflartkeyi = :1 AND aflftykeyi = :3 AND aflkavkeyi IN ( ";

// The row's columns bound in column order from :1 up to the statement's last marker; a bind the
// text lacks would make the cursor refuse the statement.
int32_t BindLeadingColumns(SQLAccess *access, const aflData &row, int16_t scope, int16_t markers) {
    int16_t position = 0;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && position < markers && i < row.ColumnCount(); ++i)
        if (i != kVariantColumn || scope != 1)
            rc = BindColumn(row, access, i, position++, 0);
    return rc;
}

// The other articles on the pages whose attribute of the same field type has the same value.
constexpr char kSameOnPages[] =
    "SELECT /*+ Ordered INDEX(a1 aezartkeyi_FK) INDEX(pro pro_i2) INDEX(a2.pk_aez) INDEX(f2 pk_afl) */ DISTINCT "
    "f2.aflartkeyi, f2.aflkavkeyi, f2.aflftykeyi FROM afl f1, aez a1, pro, aez a2, afl f2 WHERE f1.aflartkeyi = :1 "
    "AND f1.aflftykeyi = :2 AND f1.aflkavkeyi = :3 AND a1.aezartkeyi = f1.aflartkeyi AND a1.aezkavkeyi = "
    "f1.aflkavkeyi AND prokeyi = a1.aezprokeyi  AND prokavkeyi = a1.aezkavkeyi AND prosnei <= :5 AND prosnli >= :4 "
    "AND a2.aezprokeyi = prokeyi AND a2.aezkavkeyi = prokavkeyi AND a2.aezartkeyi <> f1.aflartkeyi AND "
    "f2.aflartkeyi = a2.aezartkeyi AND f2.aflkavkeyi = a2.aezkavkeyi AND f2.aflftykeyi = f1.aflftykeyi AND "
    "f2.FIELDNAME = f1.FIELDNAME";

} // namespace simple_afl_mgr

using namespace simple_afl_mgr;

// Read straight into the out row: a row left empty, also for want of a cursor, is not found.
int32_t SimpleAflMgr::LoadByKey(const aflKeyObj &key, aflData &row) {
    row.Clear();
    const int32_t rc = GenericDBMgr::LoadByKey(key, row);
    if (rc == 0 && row.aflartkeyi == 0)
        return VESKNGERR_AFL_NOT_IN_DB;
    return rc;
}

int32_t SimpleAflMgr::LoadKeysByArticles(const ZTObjArr &articles, ZTObjArr &keys) {
    return SqlLoadKeys(*this, keys, [&](ZTObjArr &rows) { return LoadByArticles(articles, rows); });
}

int32_t SimpleAflMgr::LoadByElements(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    aflData row;
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, kByElements, elements, " AND aezkavkeyi = :1 )",
                                 {SqlBind::Int(1, variant)}, rows);
    return SqlLoadRowsByList(*this, row, kByElements, elements, " )", {}, rows);
}

int32_t SimpleAflMgr::LoadByArtAndFty(int32_t article, int32_t fieldType, const ZTObjArr &variants, ZTObjArr &rows) {
    aflData row;
    const SqlBinds binds = {SqlBind::Int(1, article), SqlBind::Int(2, fieldType)};
    int32_t rc = 0;
    if (variants.GetCount() == 0) {
        rc = SqlLoadRows(*this, row, kByArtAndFty, binds, rows, SqlFlag::NoCache);
    } else {
        const std::string head = std::string(kByArtAndFty) + " AND aflkavkeyi IN ";
        rc = SqlLoadRowsByKeyList(*this, row, head.c_str(), variants, "", binds, rows);
    }
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleAflMgr::LoadByArticles(const ZTObjArr &articles, ZTObjArr &rows) {
    aflData row;
    return SqlLoadRowsByPairText(*this, row, kByArticles, "%IN%", articles, kSqlPairChunk, rows);
}

int32_t SimpleAflMgr::InsertInScope(const aflData &row, int16_t scope, int32_t &count) {
    count = 0;
    if (!access)
        return 0;
    aflData copy(row);
    int32_t rc = InsertDataSet(copy, access, 0);
    if (rc == 0)
        count = 1;
    if (rc == 0 && ReachesOtherVariants(scope)) {
        ZTString sql;
        rc = BuildCopyText(row, scope, sql);
        if (rc == 0)
            rc = access->Compile(sql.GetText());
        if (rc == 0)
            rc = BindScopeRow(access, row, scope);
        if (rc == 0)
            rc = access->Execute(0);
        if (rc == 0)
            count += access->RowsAffected();
    }
    if (rc == 0) {
        SimpleGozMgr tags(access, nullptr);
        rc = tags.AddAttributeTags(row, scope);
    }
    return rc;
}

int32_t SimpleAflMgr::UpdateInScope(const aflData &row, int16_t scope, int32_t &count) {
    count = 0;
    if (!access)
        return 0;
    // The own row, the other variants and the tags change together or not at all.
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    if (rc == 0)
        rc = UpdateDataSet(row, access);
    if (rc == 0 && !ReachesOtherVariants(scope)) {
        count = 1;
    } else if (rc == 0) {
        const SqlVariantScopes *scopes = GetSqlVariantScopes();
        rc = scopes ? scopes->UpdateInScope(access, row, scope, kVariantColumn, &count, nullptr, nullptr, nullptr, 0,
                                            nullptr)
                    : ZTErr::SQL_NOTIMPL;
    }
    if (rc == 0) {
        SimpleGozMgr tags(access, nullptr);
        rc = tags.UpdateAttributeTags(row, scope);
    }
    rc = transaction.End(rc);
    if (rc)
        count = 0;
    return rc;
}

int32_t SimpleAflMgr::DeleteInScope(const aflData &row, int16_t scope, int32_t &count) {
    count = 0;
    if (!access)
        return 0;
    int32_t rc = DeleteDataSetByKey(row, access);
    if (access->RowsAffected() == 0)
        return VESKNGERR_AFL_NOT_IN_DB;
    if (rc == 0)
        count = 1;
    if (rc == 0 && ReachesOtherVariants(scope)) {
        // Gone in every variant of the scope, whatever the state of the variant's catalogue.
        std::string text = kDeleteScope1;
        if (scope != 1) {
            const SqlVariantScopes *scopes = GetSqlVariantScopes();
            ZTString part;
            rc = scopes ? scopes->BuildVariantSelectAnyState(part, scope, 2) : ZTErr::SQL_NOTIMPL;
            text = kDeleteScopeHead + std::string(part.GetText(), part.GetLength()) + " )";
        }
        if (rc == 0)
            rc = access->Compile(text.c_str());
        if (rc == 0)
            rc = BindLeadingColumns(access, row, scope, scope == 1 ? 2 : 3);
        if (rc == 0)
            rc = access->Execute(0);
        if (rc == 0)
            count += access->RowsAffected();
    }
    if (rc == 0) {
        SimpleGozMgr tags(access, nullptr);
        rc = tags.DeleteAttributeTags(row, scope);
    }
    return rc;
}

int32_t SimpleAflMgr::LoadSameFieldOnPages(const aflKeyObj &key, int32_t column, const ZTDataSet2 &other, int32_t first,
                                           int32_t last, ZTObjArr &rows) {
    rows.Reset(0);
    const aflData model;
    if (!access || key.aflartkeyi == 0 || key.aflkavkeyi == 0 || key.aflftykeyi == 0 || SqlFirstKey(&other) == 0 ||
        column < 0 || column >= model.ColumnCount())
        return 0;
    // Only a column name of the row class goes into the text.
    const ZTString name = model.ColumnName(column);
    if (name.IsEmpty())
        return 0;
    ZTString sql(kSameOnPages);
    sql.Replace("FIELDNAME", name, 1);
    int32_t rc = access->Compile(sql.GetText());
    if (rc == 0)
        rc = SqlBindAll(access, {SqlBind::Int(1, key.aflartkeyi), SqlBind::Int(2, key.aflftykeyi),
                                 SqlBind::Int(3, key.aflkavkeyi), SqlBind::Int(4, first), SqlBind::Int(5, last)});
    if (rc == 0)
        rc = access->Execute(0);
    aflKeyObj found;
    aflData row;
    return SqlLoadFetchedKeys(
        access, rc, found, row,
        [this](const ZTDataSet2 &fetched, ZTDataSet2 &into) {
            return LoadByKey(static_cast<const aflKeyObj &>(fetched), static_cast<aflData &>(into));
        },
        rows);
}

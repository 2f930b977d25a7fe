// The property-value loads of SimplePflMgr over variant and element lists, and the writes that
// carry an article's value into the variants of a scope.
#include "managers/sql/SimplePflMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/pflData.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/SqlVariantScopes.h"

#include <string>

namespace simple_pfl_mgr {

// Loads property values for objects, elements and the articles of elements, and writes a value
// together with its copies in other variants. The loads combine fixed text with a list and differ
// in what the list holds: variants in LoadValues, elements in the other two. InsertInScope has
// BuildScopeInsertText write the copy statement and BindScopeInsert bind it; these two must number
// the columns alike. Scope 0 stands for the given row alone.
constexpr int16_t kElement = 170;
constexpr int16_t kArticle = 211;
constexpr char kValues[] = "SELECT /*+ INDEX(pfl pk_pfl) */ %A FROM %T WHERE pflobjkeyi = :1 AND pfltyps = :2 AND "
                           "pflosckeyi = :3 AND pflptykeyi = :4";
constexpr char kElementValues[] = "SELECT %I FROM %T WHERE pfltyps = :1 AND pflobjkeyi IN ";
// Ends inside an open subselect: the element list follows, and the text after the list has to
// close the parenthesis.
constexpr char kArticleValues[] = "SELECT %I FROM %T WHERE pfltyps = :1 AND (pflobjkeyi, pflvarkeyi ) IN ( SELECT /*+ "
                                  "INDEX(aez pk_aez) */ aezartkeyi, aezkavkeyi FROM aez WHERE aezprokeyi IN ";
constexpr char kInVariant[] = " AND pflvarkeyi = :2";
// Position of the variant column in pflData, counted from 0. The building and the binding of the
// copy statement both treat this column apart.
constexpr int32_t kVariantColumn = 2;

// The copies go to the article's variants that have no value of this property yet.
constexpr char kCopyHead[] = "INSERT INTO %T ( %I ) SELECT /*+ INDEX(art pk_art) */ ";
// The markers :3 and :4 depend on the column order of pflData: in scope 1 the variant takes no
// number, so the columns after it move up by one compared with the other scopes, which use :4 and
// :5.
constexpr char kCopyScope1[] =
    " FROM art WHERE artkeyi = :1 AND EXISTS ( SELECT /*+ Ordered INDEX(kav pk_kav) INDEX(kat pk_kat) */ 1 FROM kav, "
    "kat WHERE kavkeyi = art.artkavkeyi AND katkeyi = kavkatkeyi AND katspes IN ( $K$ ) ) AND NOT EXISTS ( SELECT 1 "
    "FROM pfl WHERE pflobjkeyi = art.artkeyi AND pflvarkeyi = art.artkavkeyi AND pflosckeyi = :3 AND pflptykeyi = :4 "
    "AND pfltyps = $OBJTYPE$)";
constexpr char kCopyScopeHead[] = " FROM art WHERE artkeyi = :1 AND artkavkeyi IN ( ";
constexpr char kCopyScopeTail[] =
    " ) AND NOT EXISTS ( SELECT /*+ INDEX(p2 pk_pfl) */ 1 FROM pfl p2 WHERE p2.pflobjkeyi = art.artkeyi AND "
    "p2.pflvarkeyi = art.artkavkeyi AND p2.pflosckeyi = :4 AND p2.pflptykeyi = :5 AND p2.pfltyps = $OBJTYPE$)";

} // namespace simple_pfl_mgr

using namespace simple_pfl_mgr;

// An empty variant list means no restriction, so values of all variants are read. The binds are
// the same in both cases, because the variants are added as a list and take no marker.
int32_t SimplePflMgr::LoadValues(int32_t object, int16_t objectType, int32_t osc, int32_t propertyType,
                                 const ZTObjArr &variants, ZTObjArr &rows) {
    pflData row;
    const SqlBinds binds = {SqlBind::Int(1, object), SqlBind::Short(2, objectType), SqlBind::Int(3, osc),
                            SqlBind::Int(4, propertyType)};
    if (variants.GetCount() == 0)
        return SqlLoadRows(*this, row, kValues, binds, rows, SqlFlag::NoCache);
    const std::string head = std::string(kValues) + " AND pflvarkeyi IN ";
    return SqlLoadRowsByKeyList(*this, row, head.c_str(), variants, "", binds, rows);
}

int32_t SimplePflMgr::LoadElementValues(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    pflData row;
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, kElementValues, elements, kInVariant,
                                 {SqlBind::Short(1, kElement), SqlBind::Int(2, variant)}, rows);
    return SqlLoadRowsByList(*this, row, kElementValues, elements, "", {SqlBind::Short(1, kElement)}, rows);
}

// Finds the articles through aez, by pairs of article and variant, so a value counts only in a
// variant in which the element has the article.
int32_t SimplePflMgr::LoadArticleValuesOfElements(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    pflData row;
    // The condition on pflvarkeyi stands inside the subselect but refers to the outer row; the
    // parenthesis after it closes the subselect.
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, kArticleValues, elements, " AND pflvarkeyi = :2 )",
                                 {SqlBind::Short(1, kArticle), SqlBind::Int(2, variant)}, rows);
    return SqlLoadRowsByList(*this, row, kArticleValues, elements, " )", {SqlBind::Short(1, kArticle)}, rows);
}

// Writes one expression per column of row: a marker, or artkavkeyi for the variant, which takes
// the target variant from art. For six columns scope 1 gives :1, :2, artkavkeyi, :3, :4, :5 and
// another scope :1, :2, artkavkeyi, :4, :5, :6.
int32_t SimplePflMgr::BuildScopeInsertText(int32_t scope, const pflData &row, ZTString &sql) {
    sql.Empty();
    std::string text = kCopyHead;
    int32_t number = 1;
    for (int32_t i = 0; i < row.ColumnCount(); ++i) {
        if (i)
            text += ", ";
        if (i == kVariantColumn) {
            text += "artkavkeyi";
            // Outside scope 1 the number 3 is left out here, because the scope's subselect uses it
            // for the variant of row.
            if (scope != 1)
                ++number;
            continue;
        }
        text += ":" + std::to_string(number++);
    }
    ZTString filled;
    const int32_t rc = SqlFinishScopeCopyText(text, scope, 3, kCopyScope1, kCopyScopeHead, kCopyScopeTail, filled);
    if (rc)
        return rc;
    // The type number is the same as kArticle and is written into the text, so it takes no marker
    // and does not disturb the numbering.
    filled.Replace("$OBJTYPE$", ZTString("211"), 1);
    ExpandStatementPlaceholders(sql, row, filled.GetText());
    return sql.IsEmpty() ? ZTErr::ALLOCERR : 0;
}

// Binds the columns in the order in which BuildScopeInsertText numbered them. In scope 1 the
// variant is passed over and takes no position; otherwise it goes to position 2, which is marker
// :3.
int32_t SimplePflMgr::BindScopeInsert(int32_t scope, const pflData &row) {
    int16_t position = 0;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < row.ColumnCount(); ++i)
        if (i != kVariantColumn || scope != 1)
            rc = BindColumn(row, access, i, position++, 0);
    return rc;
}

int32_t SimplePflMgr::InsertInScope(const pflData &row, int32_t scope, int32_t &count) {
    count = 0;
    if (!access)
        return ZTErr::SQL_DISCON;
    pflData copy(row);
    // The value and its copies stand or fall together.
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    // The given value goes in before the copies. For an article value the NOT EXISTS of the copy
    // statement then finds it and leaves its variant out; in the reverse order the copy could fill
    // that variant and this insert would meet a duplicate.
    if (rc == 0)
        rc = InsertDataSet(copy, access, 0);
    if (rc == 0)
        count = 1;
    ZTString sql;
    if (rc == 0 && scope != 0)
        rc = BuildScopeInsertText(scope, row, sql);
    if (rc == 0 && scope != 0)
        rc = access->Compile(sql.GetText());
    if (rc == 0 && scope != 0)
        rc = BindScopeInsert(scope, row);
    if (rc == 0 && scope != 0)
        rc = access->Execute(0);
    // Counts the given row and its copies: three variants filled give 4.
    if (rc == 0 && scope != 0)
        count += access->RowsAffected();
    rc = transaction.End(rc);
    if (rc && !transaction.JoinedOpen())
        count = 0;
    return rc;
}

int32_t SimplePflMgr::UpdateInScope(const pflData &row, int32_t scope, int32_t &count) {
    count = 0;
    if (!access)
        return ZTErr::SQL_DISCON;
    const SqlVariantScopes *scopes = GetSqlVariantScopes();
    // Tested before the transaction begins, so an unsupported scope changes nothing. Scope 0 needs
    // no scope object and works without one.
    if (scope != 0 && !scopes)
        return ZTErr::SQL_NOTIMPL;
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    // The given row is updated first. In scope 0 that is the whole work and the count is 1; in
    // other scopes UpdateInScope receives count to fill.
    if (rc == 0)
        rc = UpdateDataSet(row, access);
    if (rc == 0 && scope == 0)
        count = 1;
    if (rc == 0 && scope != 0)
        rc = scopes->UpdateInScope(access, row, scope, kVariantColumn, &count, nullptr, nullptr, nullptr, 0, nullptr);
    // End receives the code of the steps before and gives back the final one, which is returned
    // after the cache has been dropped, on success and on failure alike.
    rc = transaction.End(rc);
    // Cached values of the variants the scope reached would be outdated.
    SqlDropCachedRows(*this, "pfl");
    return rc;
}

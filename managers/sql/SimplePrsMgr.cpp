// The price loads of SimplePrsMgr that do not fit one idiom: pairs of article and variant
// written into the statement, IN lists of variants and elements, and the prices that share
// one field's value with a given price; and the price's scope updates.
#include "managers/sql/SimplePrsMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/prsData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTFetchAllRows.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/SqlVariantScopes.h"
#include "managers/sql/VeskNGErrors.h"

#include <string>

namespace simple_prs_mgr {

// Loads price rows, and updates prices by scope, by choosing or assembling an SQL text, running it
// through access and filling an array of the caller. The loads that loop over statements or keys
// themselves empty that array first and again on error, so a failed call leaves no partial result.
// Pairs and variants arrive as generic key objects and are read by column position through
// IntColumn, so their column order matters. UpdateReferencedPrices finds the target prices and
// sends each one back through UpdateWithScopes.
constexpr int32_t kPairsPerStatement = 200;
constexpr char kByPairs[] = "SELECT %A FROM %T WHERE ( prsartkeyi, prskavkeyi ) IN (%IN%) ";
constexpr char kByNumber[] = "SELECT /*+ INDEX(prs pk_prs) */ %I FROM %T WHERE prsartkeyi = :1 AND prsnums = :2";
constexpr char kByElements[] =
    "SELECT /*+ INDEX(prs PK_PRS) */ %I FROM %T WHERE ( prsartkeyi, prskavkeyi ) IN ( SELECT "
    "/*+ INDEX(aez pk_aez) */ aezartkeyi, aezkavkeyi FROM aez WHERE aezprokeyi IN ";
// The first branch finds other numbers of the same article and variant, the second finds prices of
// other articles on the same element, whatever their number. With :4 = 10 and :5 = 20, an element
// with prosnei 5 and prosnli 10 qualifies, one with prosnei 21 does not. A NULL field matches
// nothing, because SQL equality with NULL is not true.
constexpr char kSameValue[] =
    "SELECT /*+ Ordered INDEX(p1 pk_prs) INDEX(p2 pk_prs) */\tp2.prsartkeyi, p2.prskavkeyi, p2.prsnums FROM prs p1, "
    "prs p2 WHERE p1.prsartkeyi = :1 AND p1.prskavkeyi = :2 AND p1.prsnums = :3 AND p2.prsartkeyi = p1.prsartkeyi AND "
    "p2.prskavkeyi = p1.prskavkeyi AND p2.prsnums != p1.prsnums AND p2.FIELDNAME = p1.FIELDNAME UNION SELECT /*+ "
    "Ordered INDEX(a1 aezartkeyi_FK) INDEX(pro pk_pro) INDEX(a2 pk_aez) INDEX(p2 pk_prs) */ DISTINCT p2.prsartkeyi, "
    "p2.prskavkeyi, p2.prsnums FROM prs p1, aez a1, pro, aez a2, prs p2 WHERE p1.prsartkeyi = :1 AND p1.prskavkeyi = "
    ":2 AND p1.prsnums = :3 AND a1.aezartkeyi = p1.prsartkeyi AND a1.aezkavkeyi = p1.prskavkeyi AND prokeyi = "
    "a1.aezprokeyi AND prokavkeyi = a1.aezkavkeyi AND prosnei <= :5 AND prosnli >= :4 AND a2.aezprokeyi = prokeyi AND "
    "a2.aezkavkeyi = prokavkeyi AND a2.aezartkeyi <> p1.prsartkeyi AND p2.prsartkeyi = a2.aezartkeyi AND "
    "p2.prskavkeyi = a2.aezkavkeyi AND p2.FIELDNAME = p1.FIELDNAME";

// :2 is the variant to leave out and :3 the number, so the given price itself does not come back.
constexpr char kInScope[] = "SELECT /*+ INDEX(prs pk_prs) */ prsartkeyi, prskavkeyi, prsnums FROM prs WHERE "
                            "prsartkeyi = :1 AND prsnums = :3 AND prskavkeyi <> :2";
// The same article's price on the elements of the reference catalogue (kind 1: free fields 4
// and 3 equal, kind 2: free field 4 equal), in the variant of the same variant type.
constexpr char kReferenced1[] =
    "SELECT %A FROM %T, aez WHERE ( aezprokeyi, aezkavkeyi, aezartkeyi ) IN ( SELECT prokeyi, prokavkeyi, :3 FROM pro "
    "WHERE ( prokatkeyi, prokavkeyi, provf4c, provf3c ) IN ( SELECT ktykatkeyi, k2.kavkeyi, provf4c, provf3c FROM kty, "
    "kat, kav k1, kav k2, pro WHERE prokeyi = :1 AND prokavkeyi = :2 AND prokatkeyi = katkeyi AND katktykeyi = ktykeyi "
    "AND k2.kavkatkeyi = ktykatkeyi AND prokavkeyi = k1.kavkeyi AND k1.kavkvtkeyi = k2.kavkvtkeyi ) ) AND prsartkeyi = "
    "aezartkeyi AND prskavkeyi = aezkavkeyi AND prsnums = :4 ";
// Must keep the same four placeholders as kReferenced1, because UpdateReferencedPrices passes one
// bind list to either text. :3 is selected as a constant so that the subselect yields the full
// three-column tuple.
constexpr char kReferenced2[] =
    "SELECT %A FROM %T, aez WHERE ( aezprokeyi, aezkavkeyi, aezartkeyi ) IN ( SELECT prokeyi, prokavkeyi, :3 FROM pro "
    "WHERE ( prokatkeyi, prokavkeyi, provf4c ) IN ( SELECT ktykatkeyi, k2.kavkeyi, provf4c FROM kty, kat, kav k1, kav "
    "k2, pro WHERE prokeyi = :1 AND prokavkeyi = :2 AND prokatkeyi = katkeyi AND katktykeyi = ktykeyi AND "
    "k2.kavkatkeyi "
    "= ktykatkeyi AND prokavkeyi = k1.kavkeyi AND k1.kavkvtkeyi = k2.kavkvtkeyi ) ) AND prsartkeyi = aezartkeyi AND "
    "prskavkeyi = aezkavkeyi AND prsnums = :4 ";

// Prices carry no version: no guard, no raise; scope 1 keys on article and number.
constexpr SqlScopedWrite kScopedWrite = {26, -1, 1, 0, ZTErr::SQL_NOUPD, nullptr};
// Scope 1 and 3 fields stay the referenced price's own.
constexpr uint32_t kNotCarried = (1u << 1) | (1u << 3);

// The int32 column i of a key object; 0 when it has none.
int32_t IntColumn(const ZTObject *object, int32_t i) {
    const auto *key = dynamic_cast<const ZTDataSet2 *>(object);
    // The count is checked before column i is touched. A column of another bind type counts as
    // missing, since the cast below reads the address as an int32.
    if (!key || key->ColumnCount() <= i || key->ColumnType(i) != SQL_BIND_INT || !key->ColumnAddress(i))
        return 0;
    return *static_cast<const int32_t *>(key->ColumnAddress(i));
}

} // namespace simple_prs_mgr

using namespace simple_prs_mgr;

int32_t SimplePrsMgr::LoadKeysByArticleVariants(const ZTObjArr &pairs, ZTObjArr &keys) {
    return SqlLoadKeys(*this, keys, [&](ZTObjArr &rows) { return LoadByArticleVariants(pairs, rows); });
}

// rows is emptied before pairs is read, so the two must not be the same array.
int32_t SimplePrsMgr::LoadByArticleVariants(const ZTObjArr &pairs, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access || pairs.GetCount() == 0)
        return 0;
    int32_t rc = 0;
    prsData prototype;
    // 450 pairs run as three statements of 200, 200 and 50. A pair repeated within one batch
    // yields its prices once, while one repeated in two batches yields them twice.
    for (int32_t start = 0; rc == 0 && start < pairs.GetCount(); start += kPairsPerStatement) {
        std::string list;
        for (int32_t i = start; i < pairs.GetCount() && i < start + kPairsPerStatement; ++i) {
            // Compared with start, not 0, or the second batch would open with a comma.
            if (i > start)
                list += ",";
            // Column 0 is the article and column 1 the variant, giving text such as (12,3),(12,4).
            // A pair without readable integers contributes zeros.
            list += "(" + std::to_string(IntColumn(pairs.GetAt(i), 0)) + "," +
                    std::to_string(IntColumn(pairs.GetAt(i), 1)) + ")";
        }
        ZTString sql(kByPairs);
        sql.Replace("%IN%", ZTString(list.c_str()), 1);
        rc = SqlEachRowInto(access, prototype, sql, {}, [&](SQLAccess *) {
            int32_t rc = rows.Add(prototype);
            // The row is already in rows when a cache is present and the merge runs; a merge error
            // is returned like a failed add.
            if (rc == 0 && cache)
                rc = CacheMerge(prototype);
            return rc;
        });
    }
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimplePrsMgr::LoadByArticle(const ZTDataSet2 &pair, ZTObjArr &rows) {
    prsData pattern;
    pattern.prsartkeyi = IntColumn(&pair, 0);
    pattern.prskavkeyi = IntColumn(&pair, 1);
    const int32_t rc = LoadMatching(pattern, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimplePrsMgr::LoadByPriceNumber(int32_t article, int16_t number, const ZTObjArr &variants, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    ZTStrArr chunks;
    int32_t rc = 0;
    if (variants.GetCount() > 0) {
        ZTKeyArr ids;
        for (int32_t i = 0; i < variants.GetCount() && rc == 0; ++i)
            rc = ids.Add(IntColumn(variants.GetAt(i), 0));
        if (rc == 0)
            rc = BuildIntInLists(ids, chunks);
    }
    // Without variants chunks stays empty, yet one statement must still run; with three chunks
    // there are three, all collecting into rows.
    const int32_t runs = chunks.GetCount() > 0 ? chunks.GetCount() : 1;
    const prsData prototype;
    for (int32_t i = 0; rc == 0 && i < runs; ++i) {
        ZTString sql(kByNumber);
        sql.AppendText(" AND prskavkeyi ");
        if (chunks.GetCount() > 0) {
            sql.AppendText("IN ");
            // The chunk has to bring its own parentheses, as only IN is written here.
            sql.Append(chunks.GetAt(i));
        } else {
            // Completes the condition already begun above, so that an empty variant list means
            // every variant.
            sql.AppendText("IS NOT NULL");
        }
        rc = SqlFetchAll(access, prototype, sql, {SqlBind::Int(1, article), SqlBind::Short(2, number)}, rows);
    }
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimplePrsMgr::LoadByElementKeys(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    prsData row;
    // kByElements ends inside an open subselect, so each tail has to close the parenthesis. The
    // variant condition goes before it because aezkavkeyi belongs to the inner table; variant 0
    // means no restriction.
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, kByElements, elements, " AND aezkavkeyi = :1 )",
                                 {SqlBind::Int(1, variant)}, rows);
    return SqlLoadRowsByList(*this, row, kByElements, elements, " )", {}, rows);
}

int32_t SimplePrsMgr::LoadWithSameFieldValue(const prsKeyObj &key, int32_t column, const ZTDataSet2 &other,
                                             int32_t first, int32_t last, ZTObjArr &rows) {
    rows.Reset(0);
    // other serves only as a gate: if its first column is 0 or unreadable, the result is empty
    // with return code 0. Its value is not bound.
    if (!access || key.prsartkeyi == 0 || key.prskavkeyi == 0 || IntColumn(&other, 0) == 0)
        return 0;
    const prsData model;
    // The column name becomes part of the SQL text, since a name cannot be bound. It is taken from
    // the model's own columns, and an index out of range gives an empty result.
    if (column < 0 || column >= model.ColumnCount())
        return 0;
    const ZTString name = model.ColumnName(column);
    if (name.GetLength() == 0)
        return 0;
    ZTString sql(kSameValue);
    sql.Replace("FIELDNAME", name, 1);
    int32_t rc = access->Compile(sql.GetText());
    if (rc == 0)
        rc = BindAllColumns(key, access);
    // These positions count from 0, unlike those of SqlBind: the key's three columns take 0 to 2,
    // so 3 and 4 fill :4 and :5.
    if (rc == 0)
        rc = access->BindInt(3, first);
    if (rc == 0)
        rc = access->BindInt(4, last);
    if (rc == 0)
        rc = access->Execute(0);
    ZTObjArr keys;
    rc = SqlFetchEach(access, rc, [&](SQLAccess *c) {
        prsKeyObj found;
        const int32_t rc = SqlReadColumns(c, found.prsartkeyi, found.prskavkeyi, found.prsnums);
        return rc ? rc : keys.Add(found);
    });
    // Full rows are loaded only after the fetch loop is done with access. UNION has already
    // removed duplicate keys, so each price is loaded once; one failing LoadByKey discards them
    // all.
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        prsData row;
        rc = LoadByKey(*static_cast<const prsKeyObj *>(keys.GetAt(i)), row);
        if (rc == 0)
            rc = rows.Add(row);
    }
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimplePrsMgr::LoadKeysInScope(const prsKeyObj &key, int16_t scope, int32_t, ZTObjArr &keys) {
    prsKeyObj found;
    return SqlLoadKeysInScope(access, kInScope, "prs", "prskavkeyi", key, scope, found, keys);
}

int32_t SimplePrsMgr::UpdateWithScopes(const prsData &row, const ZTObjArr &scopes, int32_t &count) {
    return SqlUpdateWithScopes(*this, row, scopes, kScopedWrite, 1, count);
}

int32_t SimplePrsMgr::UpdateReferencedPrices(int32_t element, int16_t kind, const prsData &row,
                                             const ZTObjArr &scopes) {
    // Any other kind has no statement and counts as success with nothing written.
    if (kind != 1 && kind != 2)
        return 0;
    // The row's own variant goes in as :2, from which the statement derives the matching variant
    // in the reference catalogue. kNotCarried is 2 | 8 = 10, the bits for scopes 1 and 3.
    return SqlCarryScopeColumns(access, prsData(), kind == 1 ? kReferenced1 : kReferenced2,
                                {SqlBind::Int(1, element), SqlBind::Int(2, row.prskavkeyi),
                                 SqlBind::Int(3, row.prsartkeyi), SqlBind::Short(4, row.prsnums)},
                                row, scopes, kNotCarried, [&](ZTDataSet2 &price) {
                                    // The count is required by UpdateWithScopes but dropped here.
                                    // The cast relies on the prsData prototype passed above.
                                    int32_t written = 0;
                                    return UpdateWithScopes(static_cast<prsData &>(price), scopes, written);
                                });
}

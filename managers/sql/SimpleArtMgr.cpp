// The article statements of SimpleArtMgr that do not fit one idiom: element and variant lists,
// the article's rows in a scope and its scoped writes, its version, and the articles that share
// a field's value with another article.
#include "managers/sql/SimpleArtMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/SqlVariantScopes.h"
#include "managers/sql/VeskNGErrors.h"

#include <string>

namespace simple_art_mgr {

// Only rows whose variant differs from :2 come back, so the scope the caller already has is not
// reported again. A row without a variant fails the <> test in SQL and is left out too.
constexpr char kInScope[] =
    "SELECT /*+ INDEX(art pk_art) */ artkeyi, artkavkeyi FROM art WHERE artkeyi = :1 AND artkavkeyi <> :2";
// The text stops inside the sub-select: whoever appends the element list must also close the
// parenthesis, as LoadByElements does. Article and variant are matched as a pair, so an article is
// returned only in the variants in which an element carries it.
constexpr char kByElements[] = "SELECT %I FROM %T WHERE ( artkeyi, artkavkeyi ) IN ( SELECT /*+ INDEX(aez pk_aez) */ "
                               "aezartkeyi, aezkavkeyi FROM aez WHERE aezprokeyi IN ";
constexpr char kByKey[] = "SELECT /*+ INDEX(art pk_art) */ %A FROM %T WHERE artkeyi = :1";
constexpr char kVersion[] = "SELECT artvnrs FROM %T WHERE %K";
// The source's article on the elements of the catalogue that element :1's catalogue type names,
// in its variant of the type of variant :2, with free fields 4 and 3 (mode 1) or 4 (mode 2) equal.
constexpr char kParallel1[] =
    "SELECT %A FROM %T, aez WHERE ( aezprokeyi, aezkavkeyi, aezartkeyi ) IN ( SELECT prokeyi, prokavkeyi, :3 FROM pro "
    "WHERE ( prokatkeyi, prokavkeyi, provf4c, provf3c ) IN ( SELECT ktykatkeyi, k2.kavkeyi, provf4c, provf3c FROM kty, "
    "kat, kav k1, kav k2, pro WHERE prokeyi = :1 AND prokavkeyi = :2 AND prokatkeyi = katkeyi AND katktykeyi = ktykeyi "
    "AND k2.kavkatkeyi = ktykatkeyi AND prokavkeyi = k1.kavkeyi AND k1.kavkvtkeyi = k2.kavkvtkeyi ) ) AND artkeyi = "
    "aezartkeyi AND artkavkeyi = aezkavkeyi ";
// Follows the same path as kParallel1 but leaves provf3c out of the comparison, so elements that
// differ in that field still count as parallel. In both statements a NULL in a compared field
// equals nothing, and such an element has no parallel.
constexpr char kParallel2[] =
    "SELECT %A FROM %T, aez WHERE ( aezprokeyi, aezkavkeyi, aezartkeyi ) IN ( SELECT prokeyi, prokavkeyi, :3 FROM pro "
    "WHERE ( prokatkeyi, prokavkeyi, provf4c ) IN ( SELECT ktykatkeyi, k2.kavkeyi, provf4c FROM kty, kat, kav k1, kav "
    "k2, pro WHERE prokeyi = :1 AND prokavkeyi = :2 AND prokatkeyi = katkeyi AND katktykeyi = ktykeyi AND "
    "k2.kavkatkeyi "
    "= ktykatkeyi AND prokavkeyi = k1.kavkeyi AND k1.kavkvtkeyi = k2.kavkvtkeyi ) ) AND artkeyi = aezartkeyi AND "
    "artkavkeyi = aezkavkeyi ";
// The two sides are not tied to a common variant, so two articles may pair through rows of
// different variants; DISTINCT then reports the pair once.
constexpr char kPairs[] =
    "SELECT /*+ Ordered INDEX(e1 pk_aez) INDEX(a1 pk_art) INDEX(e2 pk_aez) INDEX(a2 pk_art) */ DISTINCT a1.artkeyi, "
    "a2.artkeyi FROM aez e1, art a1, aez e2, art a2 WHERE e1.aezprokeyi = :1 AND a1.artkeyi = e1.aezartkeyi AND "
    "a1.artkavkeyi = e1.aezkavkeyi AND e2.aezprokeyi = :2 AND a2.artkeyi = e2.aezartkeyi AND a2.artkavkeyi = "
    "e2.aezkavkeyi AND a1.<FIELD> = a2.<FIELD> AND a1.<FIELD> IS NOT NULL";
// The range test is an overlap: with pages 10 to 12, an element from 8 to 10 qualifies because 8
// <= 12 and 10 >= 10. The found article must have the same artatykeyi and variant, and its key
// must differ, or the article would find itself.
constexpr char kSameOnPages[] =
    "SELECT /*+ Ordered INDEX(e1 aezartkeyi_FK) INDEX(pro pk_pro) INDEX(e2 pk_aez) INDEX(a2 pk_art) */ a2.artkeyi, "
    "a2.artkavkeyi FROM art a1, aez e1, pro, aez e2, art a2 WHERE a1.artkeyi = :1 AND a1.artkavkeyi = :2 AND "
    "e1.aezartkeyi = a1.artkeyi AND e1.aezkavkeyi = a1.artkavkeyi AND prokeyi = e1.aezprokeyi AND prokavkeyi = "
    "e1.aezkavkeyi AND prosnei <= :4 AND prosnli >= :3 AND e2.aezprokeyi = prokeyi AND e2.aezkavkeyi = prokavkeyi AND "
    "e2.aezartkeyi <> a1.artkeyi AND a2.artkeyi = e2.aezartkeyi AND a2.artkavkeyi = e2.aezkavkeyi AND a2.artatykeyi = "
    "a1.artatykeyi AND a2.FIELDNAME = a1.FIELDNAME";

// artdlad 12, artvnrs 11; scope 1 keys on the article alone.
constexpr SqlScopedWrite kScopedWrite = {12, 11, 1, 0, VESKNGERR_ART_VERSDIFF, ", artvnrs = artvnrs + 1 "};
// Scope 1 and 3 fields stay the parallel article's own.
constexpr uint32_t kNotCarried = (1u << 1) | (1u << 3);

} // namespace simple_art_mgr

using namespace simple_art_mgr;

// The unnamed third argument has no influence on the result.
int32_t SimpleArtMgr::LoadKeysInScope(const artKeyObj &key, int16_t scope, int32_t, ZTObjArr &keys) {
    artKeyObj found;
    return SqlLoadKeysInScope(access, kInScope, "art", "artkavkeyi", key, scope, found, keys);
}

int32_t SimpleArtMgr::LoadByElements(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    artData row;
    // Variant 0 means no restriction on the variant. Both closing texts end the sub-select opened
    // in kByElements; for elements 5 and 7 in variant 2 the condition selects aezprokeyi 5 or 7
    // AND aezkavkeyi = 2.
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, kByElements, elements, " AND aezkavkeyi = :1 )",
                                 {SqlBind::Int(1, variant)}, rows);
    return SqlLoadRowsByList(*this, row, kByElements, elements, " )", {}, rows);
}

int32_t SimpleArtMgr::LoadByKeyAndVariants(int32_t article, const ZTObjArr &variants, ZTObjArr &rows) {
    artData row;
    const SqlBinds binds = {SqlBind::Int(1, article)};
    // An empty list asks for the article in all its variants, not for none. It needs its own
    // statement, because IN without any values is not valid SQL.
    if (variants.GetCount() == 0) {
        const std::string sql = std::string(kByKey) + " AND artkavkeyi IS NOT NULL";
        return SqlLoadRows(*this, row, sql.c_str(), binds, rows, SqlFlag::NoCache);
    }
    const std::string head = std::string(kByKey) + " AND artkavkeyi IN ";
    return SqlLoadRowsByKeyList(*this, row, head.c_str(), variants, "", binds, rows);
}

// The column numbers, the version error and the version increment come from kScopedWrite, so a
// change in the column order of art must be carried over there.
int32_t SimpleArtMgr::UpdateByScopes(const artData &row, const ZTObjArr &scopes, int32_t force, int32_t &count) {
    return SqlUpdateWithScopes(*this, row, scopes, kScopedWrite, force, count);
}

int32_t SimpleArtMgr::UpdateParallelArticles(int32_t element, int16_t mode, const artData &row,
                                             const ZTObjArr &scopes) {
    // Any other mode is accepted as nothing to do: the call succeeds without touching a row.
    if (mode != 1 && mode != 2)
        return 0;
    // The row plays two parts: its variant and article keys are markers :2 and :3 that locate the
    // parallel articles, and its fields in the given scopes are the values carried to them.
    return SqlCarryScopeColumns(
        access, artData(), mode == 1 ? kParallel1 : kParallel2,
        {SqlBind::Int(1, element), SqlBind::Int(2, row.artkavkeyi), SqlBind::Int(3, row.artkeyi)}, row, scopes,
        kNotCarried, [&](ZTDataSet2 &article) {
            // Each parallel article goes through the same scoped write as a direct update, with
            // force set to 1. The number of rows written is dropped, so the caller learns only the
            // return code. The cast relies on the artData() handed over as the model.
            int32_t written = 0;
            return UpdateByScopes(static_cast<artData &>(article), scopes, 1, written);
        });
}

int32_t SimpleArtMgr::LoadVersion(const artKeyObj &key, int16_t &version) {
    return SqlReadByKey(access, key, kVersion, version);
}

int32_t SimpleArtMgr::MatchArticlesByField(const proKeyObj &first, const proKeyObj &second, const ZTWString &field,
                                           ZTKeyValueMap &map) {
    // The map is emptied before any check, so every early return leaves it empty instead of
    // holding pairs from a former call.
    const ZTKeyValueMap empty;
    map.Assign(empty);
    if (!access)
        return 0;
    if (first.prokeyi == 0 || second.prokeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    ZTString column;
    // Matching an element with itself would pair each of its articles that has a value with
    // itself, so equal keys give an empty map. An unknown field name is treated the same way and
    // is no error.
    if (first.prokeyi == second.prokeyi || !SqlColumnName(artData(), field, false, column))
        return 0;
    // Only a column name of art ever replaces the marker.
    ZTString sql(kPairs);
    sql.Replace("<FIELD>", column, 1);
    return SqlLoadKeyValueMap(access, artData(), sql, {SqlBind::Int(1, first.prokeyi), SqlBind::Int(2, second.prokeyi)},
                              map);
}

int32_t SimpleArtMgr::LoadSameFieldOnPages(const artKeyObj &key, int32_t column, const ZTDataSet2 &other, int32_t first,
                                           int32_t last, ZTObjArr &rows) {
    rows.Reset(0);
    const artData model;
    // A missing article, variant or first key in other ends the call successfully without rows.
    // The column index must lie in 0 to ColumnCount() - 1 before it is used for the name.
    if (!access || key.artkeyi == 0 || key.artkavkeyi == 0 || SqlFirstKey(&other) == 0 || column < 0 ||
        column >= model.ColumnCount())
        return 0;
    const ZTString name = model.ColumnName(column);
    if (name.IsEmpty())
        return 0;
    // A column name cannot be bound as a marker, so it has to be written into the text. It comes
    // from the data model by index, never from text of the caller.
    ZTString sql(kSameOnPages);
    sql.Replace("FIELDNAME", name, 1);
    int32_t rc = access->Compile(sql.GetText());
    // The two key columns take positions 0 and 1, which are :1 and :2. Positions count from 0, so
    // first at 2 becomes :3 and last at 3 becomes :4.
    if (rc == 0)
        rc = BindAllColumns(key, access);
    if (rc == 0)
        rc = access->BindInt(2, first);
    if (rc == 0)
        rc = access->BindInt(3, last);
    if (rc == 0)
        rc = access->Execute(0);
    artKeyObj found;
    artData row;
    // The select yields only keys; the full rows are read by LoadByKey. An rc from a failed
    // compile, bind or execute is handed in here instead of being returned earlier.
    return SqlLoadFetchedKeys(
        access, rc, found, row,
        [this](const ZTDataSet2 &fetched, ZTDataSet2 &into) {
            return LoadByKey(static_cast<const artKeyObj &>(fetched), static_cast<artData &>(into));
        },
        rows);
}

// The link operations that do not fit one idiom: the typed link loads with their two forms for
// a given or an absent variant, the insert that skips self-links, and the element-list loads of
// overlay and multimedia links with an optional variant condition.
#include "managers/sql/SimpleLnkMgr.h"
#include "managers/sql/SimpleLovMgr.h"
#include "managers/sql/SimpleMlkMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/LinkInfoData.h"
#include "datamodel/lnkData.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_link_mgrs {

// The int32 first column of a key object; 0 when it has none.
int32_t FirstKey(const ZTDataSet2 &key) {
    // The type test must come before the cast below, which reads the column as an int32. Callers
    // cannot tell a key of another type from a key whose value is 0.
    if (key.ColumnCount() < 1 || key.ColumnType(0) != SQL_BIND_INT || !key.ColumnAddress(0))
        return 0;
    return *static_cast<const int32_t *>(key.ColumnAddress(0));
}

// The first six columns fill LinkInfoData, and the last two, document start and folio page, are
// read separately by ReadInfos. The page number is prosnei + komsnrs. A document fits when it has
// the element's variant or when a dve row of level 0 maps that variant to the document's.
constexpr char kInfoWithFolio[] =
    "SELECT /*+ Ordered INDEX(pro pk_pro) INDEX(kom kom_i2) INDEX(dok pk_dok) */ DISTINCT 0, pagpavkeyi, prokavkeyi, "
    "probezc, prosnei + komsnrs, 1, doksnei, pagpags FROM pro, kom, dok, pag WHERE prokeyi = :1 AND komprokeyi = "
    "prokeyi AND ( komkavkeyi = prokavkeyi OR komkavkeyi = 0 ) AND komplas = 1 AND dokkeyi = komdokkeyi AND ( "
    "dokkavkeyi = prokavkeyi OR EXISTS ( SELECT 1 FROM dve WHERE dvedokkeyi = dokkeyi AND dvelvls = 0 AND dvekavkeyi "
    "= pro.prokavkeyi AND dvekvekeyi = dok.dokkavkeyi ) ) AND pagdokkeyi = dokkeyi AND pagpavkeyi = :2 AND pagkavkeyi "
    "= 0 AND pagpags IS NOT NULL AND pagpags <> 0";
// Repeats the joins of kInfoWithFolio but demands that no pag row meets its folio conditions, so a
// given document falls under one of the two statements and not both. A change to the pag
// conditions has to be made in both texts.
constexpr char kInfoWithoutFolio[] =
    "SELECT /*+ Ordered INDEX(pro pk_pro) INDEX(kom kom_i2) INDEX(dok pk_dok) */ DISTINCT 0, 0, prokavkeyi, probezc, "
    "prosnei + komsnrs, 0 FROM pro, kom, dok WHERE prokeyi = :1 AND komprokeyi = prokeyi AND ( komkavkeyi = "
    "prokavkeyi OR komkavkeyi = 0 ) AND komplas = 1 AND dokkeyi = komdokkeyi AND ( dokkavkeyi = prokavkeyi OR EXISTS "
    "( SELECT 1 FROM dve WHERE dvedokkeyi = dokkeyi AND dvelvls = 0 AND dvekavkeyi = pro.prokavkeyi AND dvekvekeyi = "
    "dok.dokkavkeyi ) ) AND NOT EXISTS ( SELECT /*+ Ordered */ 1 FROM pag WHERE pagdokkeyi = dok.dokkeyi AND "
    "pagpavkeyi = :2 AND pagkavkeyi = 0 AND pagpags IS NOT NULL AND pagpags <> 0 )";
// Reports the element itself with page 0 when no placed component leads to a fitting document. It
// has no :2, so the pagination must not be bound.
constexpr char kInfoNowhere[] =
    "SELECT /*+ Ordered INDEX(pro pk_pro) */ DISTINCT 0, 0, prokavkeyi, probezc, 0, 0 FROM pro WHERE prokeyi = :1 AND "
    "NOT EXISTS ( SELECT /*+ Ordered INDEX(kom kom_i2) INDEX(dok pk_dok) */ 1 FROM kom, dok WHERE komprokeyi = "
    "pro.prokeyi AND ( komkavkeyi = pro.prokavkeyi OR komkavkeyi = 0 ) AND komplas = 1 AND dokkeyi = komdokkeyi AND "
    "( dokkavkeyi = pro.prokavkeyi OR dokkavkeyi IN ( SELECT /*+ INDEX(dve pk_dve) */ dvekvekeyi FROM dve WHERE "
    "dvedokkeyi = komdokkeyi AND dvelvls = 0 ) ) )";
// Starts from the source elements p1 and follows their links of type 0 that have neither a variant
// nor an lnklcakeyi. The target p2 must have the same variant as its source. $IN$ stands for the
// element list, and a condition on p1 may follow the list there.
constexpr char kLinkedWithFolio[] =
    "SELECT /*+ Ordered INDEX(p1 pk_pro) INDEX(lnk lnk_i2) INDEX(p2 pk_pro) INDEX(kom kom_i2) INDEX(dok pk_dok) */ "
    "DISTINCT lnkkeyi, pagpavkeyi, p2.prokavkeyi, p2.probezc, p2.prosnei + komsnrs, 1, doksnei, pagpags FROM pro p1, "
    "lnk, pro p2, kom, dok, pag WHERE p1.prokeyi IN $IN$ AND lnktyps = 0 AND lnksobkeyi = p1.prokeyi AND lnkkavkeyi = "
    "0 AND ( lnklcakeyi IS NULL OR lnklcakeyi = 0 ) AND p2.prokeyi = lnkdobkeyi AND p2.prokavkeyi = p1.prokavkeyi AND "
    "komprokeyi = p2.prokeyi AND ( komkavkeyi = p2.prokavkeyi OR komkavkeyi = 0 ) AND komplas = 1 AND dokkeyi = "
    "komdokkeyi AND ( dokkavkeyi = p2.prokavkeyi OR dokkavkeyi IN ( SELECT /*+ INDEX(dve pk_dve) */ dvekvekeyi FROM "
    "dve WHERE dvedokkeyi = kom.komdokkeyi AND dvelvls = 0 AND dvekavkeyi = p2.prokavkeyi ) ) AND pagdokkeyi = dokkeyi "
    "AND pagpavkeyi = :1 AND pagkavkeyi = 0 AND pagpags IS NOT NULL AND pagpags <> 0";
// The counterpart of kLinkedWithFolio, with the same pag conditions under NOT EXISTS; both use :1
// for the pagination.
constexpr char kLinkedWithoutFolio[] =
    "SELECT /*+ Ordered INDEX(p1 pk_pro) INDEX(lnk lnk_i2) INDEX(p2 pk_pro) INDEX(kom kom_i2) INDEX(dok pk_dok) */ "
    "DISTINCT lnkkeyi, 0, p2.prokavkeyi, p2.probezc, p2.prosnei + komsnrs, 0 FROM pro p1, lnk, pro p2, kom, dok WHERE "
    "p1.prokeyi IN $IN$ AND lnktyps = 0 AND lnksobkeyi = p1.prokeyi AND lnkkavkeyi = 0 AND ( lnklcakeyi IS NULL OR "
    "lnklcakeyi = 0 ) AND p2.prokeyi = lnkdobkeyi AND p2.prokavkeyi = p1.prokavkeyi AND komprokeyi = p2.prokeyi AND ( "
    "komkavkeyi = p2.prokavkeyi OR komkavkeyi = 0 ) AND komplas = 1 AND dokkeyi = komdokkeyi AND ( dokkavkeyi = "
    "p2.prokavkeyi OR dokkavkeyi IN ( SELECT /*+ INDEX(dve pk_dve) */ dvekvekeyi FROM dve WHERE dvedokkeyi = "
    "kom.komdokkeyi AND dvelvls = 0 AND dvekavkeyi = p2.prokavkeyi ) ) AND NOT EXISTS ( SELECT /*+ Ordered */ 1 FROM "
    "pag WHERE pagdokkeyi = dok.dokkeyi AND pagpavkeyi = :1 AND pagkavkeyi = 0 AND pagpags IS NOT NULL AND pagpags <> "
    "0 )";
// Has no marker for the pagination, so a variant condition added at $IN$ becomes :1 here.
constexpr char kLinkedNowhere[] =
    "SELECT /*+ Ordered INDEX(p1 pk_pro) INDEX(lnk lnk_i2) INDEX(p2 pk_pro) */ DISTINCT lnkkeyi, 0, p2.prokavkeyi, "
    "p2.probezc, 0, 0 FROM pro p1, lnk, pro p2 WHERE p1.prokeyi IN $IN$ AND lnktyps = 0 AND lnksobkeyi = p1.prokeyi "
    "AND lnkkavkeyi = 0 AND ( lnklcakeyi IS NULL OR lnklcakeyi = 0 ) AND p2.prokeyi = lnkdobkeyi AND p2.prokavkeyi = "
    "p1.prokavkeyi AND NOT EXISTS ( SELECT /*+ Ordered INDEX(kom kom_i2) INDEX(dok pk_dok) */ 1 FROM kom, dok WHERE "
    "komprokeyi = p2.prokeyi AND ( komkavkeyi = p2.prokavkeyi OR komkavkeyi = 0 ) AND komplas = 1 AND dokkeyi = "
    "komdokkeyi AND ( dokkavkeyi = p2.prokavkeyi OR dokkavkeyi IN ( SELECT /*+ INDEX(dve pk_dve) */ dvekvekeyi FROM "
    "dve WHERE dvedokkeyi = kom.komdokkeyi AND dvelvls = 0 ) ) )";

// Executes the compiled statement and appends each row; with folio, the page number is moved
// into the folio numbering by the document start (column 6) and folio page (column 7).
int32_t ReadInfos(SQLAccess *cursor, bool folio, ZTObjArr &out) {
    LinkInfoData info;
    return SqlFetchEachInto(cursor, cursor->Execute(0), info, [&](SQLAccess *c) {
        int32_t start = 0;
        int32_t folioPage = 0;
        // Just the folio statements select columns 6 and 7. For the others both values stay 0 and
        // the page number is left as it was read.
        if (folio)
            if (int32_t rc = SqlColumnReader(c, 6)(start)(folioPage).Result())
                return rc;
        // With page 12 in a document that starts at 10 and has folio page 101, the result is 12 +
        // 101 - 10 = 103. The document's first page thus gets the folio page itself.
        if (folioPage != 0)
            info.pagenum = info.pagenum + folioPage - start;
        return out.Add(info);
    });
}

} // namespace simple_link_mgrs

using namespace simple_link_mgrs;

int32_t SimpleLnkMgr::LoadLinks(int16_t masterType, int32_t master, int32_t source, int32_t variant, int16_t type,
                                ZTObjArr &rows) {
    lnkData row;
    // The absent variant needs its own statement because a comparison with a bound 0 would not
    // find links whose lnkkavkeyi is NULL. That statement has one marker fewer, so the type moves
    // from :5 to :4.
    if (variant != 0)
        return SqlLoadRows(*this, row,
                           "SELECT %A FROM %T WHERE lnkmtys = :1 AND lnkmaskeyi = :2 AND lnksobkeyi = :3 AND "
                           "lnkkavkeyi = :4 AND lnktyps = :5 ORDER BY lnknums",
                           {SqlBind::Short(1, masterType), SqlBind::Int(2, master), SqlBind::Int(3, source),
                            SqlBind::Int(4, variant), SqlBind::Short(5, type)},
                           rows, SqlFlag::NoCache);
    return SqlLoadRows(*this, row,
                       "SELECT %A FROM %T WHERE lnkmtys = :1 AND lnkmaskeyi = :2 AND lnksobkeyi = :3 AND ( "
                       "lnkkavkeyi = 0 OR lnkkavkeyi IS NULL ) AND lnktyps = :4 ORDER BY lnknums",
                       {SqlBind::Short(1, masterType), SqlBind::Int(2, master), SqlBind::Int(3, source),
                        SqlBind::Short(4, type)},
                       rows, SqlFlag::NoCache);
}

// The master type and the variant are fixed at 0, so links that carry a variant are not returned.
// A master or source without a leading int column is searched for as key 0.
int32_t SimpleLnkMgr::LoadLinksOfTypeZero(const ZTDataSet2 &master, const ZTDataSet2 &source, ZTObjArr &rows) {
    return LoadLinks(0, FirstKey(master), FirstKey(source), 0, 0, rows);
}

int32_t SimpleLnkMgr::LoadLinksOfTypeOne(const ZTDataSet2 &master, const ZTDataSet2 &source, ZTObjArr &rows) {
    return LoadLinks(0, FirstKey(master), FirstKey(source), 0, 1, rows);
}

int32_t SimpleLnkMgr::Insert(lnkData &row) {
    // A self-link returns 0 like a successful insert, but no row is written and no key is
    // generated. A caller that needs the key has to check the row.
    if (row.lnksobkeyi == row.lnkdobkeyi)
        return 0;
    return SqlInsertInPlace(*this, row, SqlKey::Generate);
}

int32_t SimpleLovMgr::LoadForElements(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    lovData row;
    constexpr char head[] = "SELECT /*+ INDEX(lov lovprokeyi_FK) */ %I FROM %T WHERE lovprokeyi IN ";
    // Variant 0 means no filter, so links of all variants are returned. With a variant, links
    // stored with 0 or NULL are included, since they hold for each variant.
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, head, elements,
                                 " AND ( lovkavkeyi IS NULL OR lovkavkeyi = 0 OR lovkavkeyi = :1 )",
                                 {SqlBind::Int(1, variant)}, rows);
    return SqlLoadRowsByList(*this, row, head, elements, "", {}, rows);
}

int32_t SimpleMlkMgr::LoadForElements(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    mlkData row;
    constexpr char head[] = "SELECT /*+ INDEX(mlk PK_MLK) */ %I FROM %T WHERE mlkprokeyi IN ";
    // As for the overlay links, variant 0 drops the condition altogether. The condition follows
    // the element list, and :1 is the one marker in the statement.
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, head, elements, " AND ( mlkkavkeyi = :1 OR mlkkavkeyi = 0 )",
                                 {SqlBind::Int(1, variant)}, rows);
    return SqlLoadRowsByList(*this, row, head, elements, "", {}, rows);
}

int32_t SimpleLovMgr::Insert(lovData &row) {
    // Key 0 means the element has not been stored yet, so the link is refused before a statement
    // is run.
    if (row.lovprokeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    return SqlInsertInPlace(*this, row, SqlKey::Generate);
}

int32_t SimpleMlkMgr::Insert(mlkData &row) {
    if (row.mlkprokeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    // The key comes from the caller here, where the lov and lnk inserts generate one, so the key
    // columns must be filled before the call.
    return SqlInsertInPlace(*this, row, SqlKey::Given);
}

// Runs the three statements one after another on the same access and appends their rows, so
// entries with a folio come first and those without any page last. infos is not cleared: earlier
// content stays, and after an error so do the rows already read.
int32_t SimpleLnkMgr::LoadLinkInfoForElement(int32_t pagination, const proKeyObj &element, ZTObjArr &infos) {
    if (!access)
        return 0;
    struct Step {
        const char *sql;
        bool folio;
        bool pagination;
    };
    // The flags must agree with the statement text: folio says that columns 6 and 7 are selected,
    // pagination that the marker :2 exists.
    const Step steps[] = {{kInfoWithFolio, true, true}, {kInfoWithoutFolio, false, true}, {kInfoNowhere, false, false}};
    int32_t rc = 0;
    for (const Step &s : steps) {
        rc = access->Compile(s.sql);
        if (rc == 0)
            rc = access->BindInt(0, element.prokeyi);
        if (rc == 0 && s.pagination)
            rc = access->BindInt(1, pagination);
        if (rc == 0)
            rc = ReadInfos(access, s.folio, infos);
        if (rc)
            return rc;
    }
    return 0;
}

// Unlike the load for one element, this clears infos first and again after an error, so the caller
// gets the full result or an empty list.
int32_t SimpleLnkMgr::LoadLinkInfoForElements(const ZTKeyArr &elements, int32_t pagination, int32_t variant,
                                              ZTObjArr &infos) {
    infos.Reset(0);
    if (!access || elements.GetCount() == 0)
        return 0;
    ZTStrArr lists;
    // Each of the three statements is run once per list. A failure here is not returned at once:
    // it keeps the inner loop from running and reaches the reset at the end.
    int32_t rc = BuildIntInLists(elements, lists);
    struct Step {
        const char *sql;
        bool folio;
        bool pagination;
    };
    const Step steps[] = {
        {kLinkedWithFolio, true, true}, {kLinkedWithoutFolio, false, true}, {kLinkedNowhere, false, false}};
    const LinkInfoData model;
    for (const Step &s : steps) {
        for (int32_t i = 0; rc == 0 && i < lists.GetCount(); ++i) {
            ZTString list(lists.GetAt(i));
            // The condition is joined to the list text and so lands directly behind it, as in "IN
            // (4, 9) AND p1.prokavkeyi = :2". Its marker depends on whether the statement already
            // uses :1 for the pagination.
            if (variant != 0)
                list.AppendText(s.pagination ? " AND p1.prokavkeyi = :2" : " AND p1.prokavkeyi = :1");
            ZTString sql(s.sql);
            sql.Replace("$IN$", list, 0);
            rc = CompileForDataSet(model, access, sql);
            if (rc == 0 && s.pagination)
                rc = access->BindInt(0, pagination);
            // The index has to follow the marker chosen above: bind 1 for :2 after the pagination,
            // bind 0 for :1 without it.
            if (rc == 0 && variant != 0)
                rc = access->BindInt(s.pagination ? 1 : 0, variant);
            if (rc == 0)
                rc = ReadInfos(access, s.folio, infos);
        }
    }
    if (rc)
        infos.Reset(0);
    return rc;
}

// The element queries of SimpleProMgr that do not fit one idiom: key lists cut into IN lists,
// markers replaced by lists, the page information of elements and single-column reads.
#include "managers/sql/SimpleProMgr.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/ProSearchInfoData.h"
#include "datamodel/katData.h"
#include "datamodel/proData.h"
#include "datamodel/prorefData.h"
#include "datamodel/rafData.h"
#include "datamodel/shoData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTDbValue.h"
#include "db/ZTFetchAllRows.h"
#include "db/ZTSqlExecutor.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/SqlVariantScopes.h"
#include "managers/sql/VeskNGErrors.h"
#include "base/core/container/ZTWStrArr.h"

namespace simple_pro_mgr {

// The code a fetch gives when there is no row. LoadCopyOfMaster and DeleteCascade turn it into
// success, so an empty result does not reach their callers as an error.
constexpr int32_t kEndOfData = 1;

// The text with every occurrence of the marker replaced (an absent marker leaves it alone).
ZTString WithMarker(const char *text, const char *marker, const ZTString &by, int all) {
    ZTString sql(text);
    sql.Replace(marker, by, all);
    return sql;
}

// Each chunk replaces "%IN%"; the rows are read into a record of the given class by position
// and cloned into out; every chunk's select is ended.
int32_t LoadByPairMarker(SQLAccess *cursor, const char *text, const ZTObjArr &elements, ZTDataSet2 &record,
                         ZTObjArr &out) {
    // The list is emptied before the checks, so a missing cursor or an empty element list gives an
    // empty result and 0. A return of 0 therefore does not prove that the database was asked.
    out.Reset(0);
    if (!cursor || elements.GetCount() == 0)
        return 0;
    ZTStrArr chunks;
    int32_t rc = BuildRowInLists(elements, chunks, 0);
    // One statement runs per chunk and its rows are appended to out. The subselects of the callers
    // remove duplicates within one statement, but nothing here merges across chunks: a name needed
    // by elements of two chunks is added once for each of them.
    for (int32_t i = 0; rc == 0 && i < chunks.GetCount(); ++i) {
        rc = SqlEachRowInto(cursor, record, WithMarker(text, "%IN%", chunks.GetAt(i), 1), {},
                            [&](SQLAccess *) { return out.Add(record); });
    }
    if (rc)
        out.Reset(0);
    return rc;
}

// The shared body of the two page-range loads: the elements of the catalogue whose page range
// overlaps first to last, read as objects of the prototype's class.
int32_t SelectByPageRange(GenericDBMgr &mgr, int32_t catalog, const ZTObjArr &variants, int32_t first, int32_t last,
                          const ZTDataSet2 &prototype, ZTObjArr &out) {
    out.Reset(0);
    SQLAccess *access = mgr.GetAccess();
    if (!access)
        return 0;
    ZTStrArr chunks;
    int32_t rc = BuildRowInLists(variants, chunks, 0);
    // No variants means no restriction, not an empty result. With 0 chunks the loop still runs
    // once and leaves out the variant condition; with 3 chunks it runs three times, each time with
    // another IN list. If building the lists failed, rc keeps the loop from starting.
    const int32_t runs = chunks.GetCount() > 0 ? chunks.GetCount() : 1;
    for (int32_t i = 0; rc == 0 && i < runs; ++i) {
        // Two ranges overlap when each starts no later than the other ends, which is why :2 is
        // bound to last and :3 to first. For pages 10 to 20, an element on 18 to 25 is found (18
        // <= 20, 25 >= 10), and one on 21 to 25 is not (21 > 20).
        ZTString sql("SELECT /*+ INDEX(pro pro_i2) */ %I FROM %T WHERE prokatkeyi = :1 AND prosnei <= :2 AND "
                     "prosnli >= :3 ");
        if (chunks.GetCount() > 0) {
            sql.AppendText(" AND prokavkeyi IN ");
            sql.Append(chunks.GetAt(i));
        }
        rc = SqlFetchAll(access, prototype, sql,
                         {SqlBind::Int(1, catalog), SqlBind::Int(2, last), SqlBind::Int(3, first)}, out);
    }
    if (rc)
        out.Reset(0);
    return rc;
}

} // namespace simple_pro_mgr

using namespace simple_pro_mgr;

// Differs from LoadByPageRange in nothing but the prototype: here the rows become proKeyObj, there
// full proData. A change to the selection belongs in SelectByPageRange, so that both keep finding
// the same elements.
int32_t SimpleProMgr::LoadKeysByPageRange(const katKeyObj &catalog, const ZTObjArr &variants, int32_t first,
                                          int32_t last, ZTObjArr &out) {
    return SelectByPageRange(*this, catalog.katkeyi, variants, first, last, proKeyObj(), out);
}

int32_t SimpleProMgr::LoadByPageRange(const katKeyObj &catalog, const ZTObjArr &variants, int32_t first, int32_t last,
                                      ZTObjArr &out) {
    return SelectByPageRange(*this, catalog.katkeyi, variants, first, last, proData(), out);
}

int32_t SimpleProMgr::LoadKeysByMasters(const ZTObjArr &masters, ZTObjArr &out) {
    out.Reset(0);
    if (!access || masters.GetCount() == 0)
        return 0;
    // The masters are reduced to their first key, so the variant of a master plays no part.
    // Masters (100, 1) and (100, 2) give the single key 100; without AddUnique, the number could
    // land in two chunks and its copies would be loaded twice.
    ZTKeyArr keys;
    keys.SetSorted(1);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < masters.GetCount(); ++i)
        rc = keys.AddUnique(SqlFirstKey(masters.GetAt(i)));
    ZTStrArr chunks;
    if (rc == 0)
        rc = BuildIntInLists(keys, chunks);
    const proKeyObj prototype;
    for (int32_t i = 0; rc == 0 && i < chunks.GetCount(); ++i) {
        // protyps = 2 is the same test for a copy that LoadCopyOfMaster makes. No variant is
        // compared here, so the copies of a master are returned in whatever variants they exist.
        ZTString sql("SELECT /*+ INDEX(pro pro_i6) */ %I FROM %T WHERE protyps = 2 AND promaskeyi IN ");
        sql.Append(chunks.GetAt(i));
        rc = SqlFetchAll(access, prototype, sql, {}, out);
    }
    if (rc)
        out.Reset(0);
    return rc;
}

int32_t SimpleProMgr::LoadByJobs(const ZTObjArr &jobs, ZTObjArr &out) {
    out.Reset(0);
    if (!access || jobs.GetCount() == 0)
        return 0;
    ZTStrArr chunks;
    int32_t rc = BuildRowInLists(jobs, chunks, 0);
    const proData prototype;
    // The way from job to element goes over wob: aufwobkeyi names the wob row, and its wobobjkeyi
    // and wobvarkeyi name the element and variant. wobtyps = 170 keeps out rows whose object is
    // something else with the same number. There is no DISTINCT, so an element reached by two of
    // the jobs is returned twice.
    for (int32_t i = 0; rc == 0 && i < chunks.GetCount(); ++i)
        rc = SqlFetchAll(access, prototype,
                         WithMarker("SELECT %A FROM %T, wob, auf WHERE wobobjkeyi = prokeyi AND wobvarkeyi = "
                                    "prokavkeyi AND wobkeyi = aufwobkeyi AND wobtyps = 170 AND aufkeyi IN "
                                    "<JOBKEYLIST>",
                                    "<JOBKEYLIST>", chunks.GetAt(i), 0),
                         {}, out);
    if (rc)
        out.Reset(0);
    return rc;
}

int32_t SimpleProMgr::LoadByElementKeys(const ZTKeyArr &elements, int32_t variant, ZTObjArr &out) {
    proData row;
    // A variant of 0 stands for all variants and must leave the condition out, since comparing
    // with 0 would look for a variant numbered 0. The element numbers are written into the text as
    // lists, so the variant can be :1.
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, "SELECT /*+ INDEX(pro PK_PRO) */ %I FROM %T WHERE prokeyi IN ", elements,
                                 " AND prokavkeyi = :1", {SqlBind::Int(1, variant)}, out);
    return SqlLoadRowsByList(*this, row, "SELECT /*+ INDEX(pro PK_PRO) */ %I FROM %T WHERE prokeyi IN ", elements, "",
                             {}, out);
}

int32_t SimpleProMgr::LoadByShop(const shoKeyObj &shop, const ZTObjArr &variants, ZTObjArr &out) {
    out.Reset(0);
    if (!access)
        return 0;
    ZTStrArr chunks;
    int32_t rc = BuildRowInLists(variants, chunks, 0);
    // As in SelectByPageRange, an empty variant list still needs one run, which then returns the
    // shop's elements in all variants.
    const int32_t runs = chunks.GetCount() > 0 ? chunks.GetCount() : 1;
    const proData prototype;
    for (int32_t i = 0; rc == 0 && i < runs; ++i) {
        // The join compares both element and variant, so a pro row is returned for precisely the
        // variant that psz assigns to the shop. That is also why the filter below may test
        // pszkavkeyi in place of prokavkeyi.
        ZTString sql("SELECT /*+ Ordered */ %A FROM psz, %T WHERE pszshokeyi = :1 AND prokeyi = pszprokeyi AND "
                     "prokavkeyi = pszkavkeyi");
        if (chunks.GetCount() > 0) {
            sql.AppendText(" AND pszkavkeyi IN ");
            sql.Append(chunks.GetAt(i));
        }
        // The sort applies to one statement. When the variants fill more than one chunk, out holds
        // one sorted run after another, not a single sequence by psznumi.
        sql.AppendText(" ORDER BY psznumi");
        rc = SqlFetchAll(access, prototype, sql, {SqlBind::Int(1, SqlFirstKey(&shop))}, out);
    }
    if (rc)
        out.Reset(0);
    return rc;
}

int32_t SimpleProMgr::LoadCatalogNames(const ZTObjArr &elements, ZTObjArr &out) {
    KeyNameData record;
    // The record is filled by position, so the key must stay the first column and the name the
    // second. The IN subselect gives one row per catalogue, however many of the elements share it;
    // out therefore does not run parallel to elements and has to be searched by key.
    return LoadByPairMarker(access,
                            "SELECT katkeyi, katbezc FROM kat WHERE katkeyi IN ( SELECT prokatkeyi FROM pro WHERE ( "
                            "prokeyi, prokavkeyi ) IN %IN% )",
                            elements, record, out);
}

int32_t SimpleProMgr::LoadVariantNames(const ZTObjArr &elements, ZTObjArr &out) {
    KeyNameData record;
    // Works like LoadCatalogNames, with the variants of the elements. Because the pairs of element
    // and variant are matched together, a variant in which an element exists but was not asked for
    // adds no name.
    return LoadByPairMarker(access,
                            "SELECT kavkeyi, kavbezc FROM kav WHERE kavkeyi IN ( SELECT prokavkeyi FROM pro WHERE ( "
                            "prokeyi, prokavkeyi ) IN %IN% )",
                            elements, record, out);
}

int32_t SimpleProMgr::LoadElementTypeNames(const ZTObjArr &elements, ZTObjArr &out) {
    KeyNameData record;
    return LoadByPairMarker(access,
                            "SELECT etykeyi, etybezc FROM ety WHERE etykeyi IN ( SELECT proetykeyi FROM pro WHERE ( "
                            "prokeyi, prokavkeyi ) IN %IN% )",
                            elements, record, out);
}

int32_t SimpleProMgr::LoadPageInfo(const ZTObjArr &elements, ZTObjArr &out) {
    out.Reset(0);
    if (elements.GetCount() == 0)
        return 0;
    ZTStrArr chunks;
    int32_t rc = BuildRowInLists(elements, chunks, 0);
    // The lists are built before the connection is tested, so a failure in building them is
    // reported even without a connection. Without one, the result is otherwise an empty list and
    // 0.
    if (rc || !access)
        return rc;
    // Comparing with the last accepted pair is enough to skip further documents because the
    // statement sorts by prokeyi and prokavkeyi, which puts the rows of one element next to each
    // other. The sort names no document column, so which of several overlapping documents comes
    // first is left to the database.
    int32_t lastElement = 0;
    int32_t lastVariant = 0;
    ProSearchInfoData record;
    for (int32_t i = 0; rc == 0 && i < chunks.GetCount(); ++i) {
        // An element gets the documents of its catalogue whose page range overlaps its own, in the
        // same variant or in one linked to it through dve. The outer join keeps a document that
        // has no pag row, and the test for NULL on pagpavkeyi is needed for the same reason:
        // without it the WHERE clause would drop those rows again.
        rc = CompileForDataSet(
            record, access,
            WithMarker("SELECT prokeyi, prokavkeyi, stabezc, prosnei, prosnli, pagprec, pagposc, doksnei, pagpags "
                       "FROM pro, dok LEFT OUTER JOIN pag ON pagdokkeyi = dok.dokkeyi, wob, sta, kat WHERE ( "
                       "prokeyi, prokavkeyi ) IN %IN% AND dokkatkeyi = prokatkeyi AND doksnei <= prosnli AND "
                       "doksnli >= prosnei AND ( dokkavkeyi = prokavkeyi OR EXISTS ( SELECT 1 FROM dve WHERE "
                       "dvedokkeyi = dokkeyi AND dvekvekeyi = dokkavkeyi AND dvekavkeyi = prokavkeyi ) ) AND "
                       "wobobjkeyi = dokkeyi AND wobvarkeyi = dokkavkeyi AND wobtyps = 150 AND stakeys = "
                       "wobstakeys AND katkeyi = prokatkeyi AND ( pagpavkeyi = kat.katpavkeyi OR pagpavkeyi IS "
                       "NULL ) ORDER BY prokeyi, prokavkeyi",
                       "%IN%", chunks.GetAt(i), 1));
        if (rc == 0)
            rc = access->Execute(0);
        rc = SqlFetchEachInto(access, rc, record, [&](SQLAccess *c) {
            // Only the first document found for an element counts.
            if (record.prokeyi == lastElement && record.prokavkeyi == lastVariant)
                return 0;
            int32_t firstPage = 0;
            int32_t printedFirst = 0;
            // Counted from 0, columns 7 and 8 of the select are doksnei and pagpags. Both are read
            // by position in addition to the record, so inserting a column before them in the
            // statement means changing this number too.
            if (int32_t rc = SqlColumnReader(c, 7)(firstPage)(printedFirst).Result())
                return rc;
            if (printedFirst != 0) {
                // The printed page number is the stored one shifted by the distance between the
                // document's printed and stored first page. With doksnei 10 and pagpags 110 the
                // shift is 100, so an element on 12 to 13 is reported on 112 to 113.
                record.pagfrom += printedFirst - firstPage;
                record.pagto += printedFirst - firstPage;
            } else {
                // Without a printed first page there is nothing to shift by, so the pages are
                // reported as 0 and not as unshifted numbers that could be taken for printed ones.
                record.pagfrom = 0;
                record.pagto = 0;
            }
            // The pair is remembered across chunks as well, since both variables live outside the
            // loop. It is set just for rows that are passed on, and so marks the last element in
            // out.
            lastElement = record.prokeyi;
            lastVariant = record.prokavkeyi;
            return out.Add(record);
        });
    }
    if (rc)
        out.Reset(0);
    return rc;
}

int32_t SimpleProMgr::LoadCopyOfMaster(const proKeyObj &master, proData &row) {
    row.Clear();
    if (!access)
        return 0;
    int32_t rc = CompileForDataSet(row, access,
                                   ZTString("SELECT %I FROM %T WHERE promaskeyi = :1 AND prokavkeyi = :2 AND "
                                            "protyps = 2"));
    // The key object supplies both values in its own column order, so the statement depends on the
    // element number being bound first, to :1, and the variant second, to :2.
    if (rc == 0)
        rc = BindAllColumns(master, access);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0) {
        rc = FetchIntoDataSet(row, access);
        // Only the first copy is wanted; the rest of the rows are dropped.
        access->EndSelect();
    }
    // A master without a copy is a normal outcome: the caller gets 0 and a cleared row, and has to
    // look at the row's key to tell this from a hit.
    if (rc == kEndOfData) {
        row.Clear();
        return 0;
    }
    if (rc)
        row.Clear();
    return rc;
}

int32_t SimpleProMgr::ReadVersion(const proKeyObj &key, int16_t &version) {
    // provnrs is the counter that kScopedWrite raises by 1 with a scoped update, so a value read
    // here goes out of date as soon as such an update has run.
    return SqlReadByKey(access, key, "SELECT provnrs FROM %T WHERE %K", version);
}

int32_t SimpleProMgr::LoadSingleArticleSharers(const ZTKeyArr &elements, int32_t variant, ZTObjArr &out) {
    out.Reset(0);
    if (!access || elements.GetCount() == 0)
        return 0;
    ZTStrArr chunks;
    int32_t rc = BuildIntInLists(elements, chunks);
    const prorefData prototype;
    for (int32_t i = 0; rc == 0 && i < chunks.GetCount(); ++i) {
        // p1 is a given element and p2 another one that shares its article in the same variant.
        // The first NOT EXISTS demands that all aez rows of p1 name one article, the second
        // demands the same of p2. If elements 5 and 6 both have just article 70, the result holds
        // 5, the variant and 6; once 6 also has article 71, the pair disappears.
        ZTString sql("SELECT /*+ Ordered */ p1.prokeyi, p1.prokavkeyi, p2.prokeyi FROM pro p1, aez a1, aez a2, pro "
                     "p2 WHERE p1.prokeyi IN ");
        sql.Append(chunks.GetAt(i));
        if (variant != 0)
            sql.AppendText(" AND p1.prokavkeyi = :1");
        // Nothing here removes duplicates: if an element holds its one article in two aez rows,
        // the join yields the same partner twice.
        sql.AppendText(" AND a1.aezprokeyi = p1.prokeyi AND a1.aezkavkeyi = p1.prokavkeyi AND NOT EXISTS ( SELECT 1 "
                       "FROM aez a3 WHERE a3.aezprokeyi = a1.aezprokeyi AND a3.aezkavkeyi = a1.aezkavkeyi AND "
                       "a3.aezartkeyi <> a1.aezartkeyi ) AND a2.aezartkeyi = a1.aezartkeyi AND a2.aezkavkeyi = "
                       "a1.aezkavkeyi AND a2.aezprokeyi <> a1.aezprokeyi AND p2.prokeyi = a2.aezprokeyi AND "
                       "p2.prokavkeyi = a2.aezkavkeyi AND NOT EXISTS ( SELECT 1 FROM aez a4 WHERE a4.aezprokeyi = "
                       "a2.aezprokeyi AND a4.aezkavkeyi = a2.aezkavkeyi AND a4.aezartkeyi <> a2.aezartkeyi )");
        // The bind list must match the text built above: :1 exists just when a variant was given,
        // so the value is passed under the same condition.
        if (variant != 0)
            rc = SqlFetchAll(access, prototype, sql, {SqlBind::Int(1, variant)}, out);
        else
            rc = SqlFetchAll(access, prototype, sql, {}, out);
    }
    if (rc)
        out.Reset(0);
    return rc;
}

int32_t SimpleProMgr::LoadKeysByElementKeys(const ZTKeyArr &elements, ZTObjArr &out) {
    out.Reset(0);
    if (!access || elements.GetCount() == 0)
        return 0;
    ZTStrArr chunks;
    int32_t rc = BuildIntInLists(elements, chunks);
    const proKeyObj prototype;
    // Turns bare element numbers into full keys, one for each variant in which a number exists.
    // Number 5 in variants 1 and 2 gives (5, 1) and (5, 2); a number that pro does not know gives
    // nothing and is no error.
    for (int32_t i = 0; rc == 0 && i < chunks.GetCount(); ++i) {
        ZTString sql("SELECT /*+ INDEX(pro PK_PRO) */ %I FROM %T WHERE prokeyi IN ");
        sql.Append(chunks.GetAt(i));
        rc = SqlFetchAll(access, prototype, sql, {}, out);
    }
    if (rc)
        out.Reset(0);
    return rc;
}

// --- writes ---

namespace simple_pro_mgr {

// One variant of the element (:1 element number, :2 variant).
const ZTSqlStatement kDeleteOneVariant[] = {
    {"DELETE /*+ INDEX(spz pk_spz) */ FROM spz WHERE spzprokeyi = :1 AND spzkavkeyi = :2", 1},
    {"DELETE FROM srf WHERE ( srfkomkeyi, srfkavkeyi ) IN ( SELECT /*+ INDEX(kom kom_i2) */ komkeyi, komkavkeyi FROM "
     "kom WHERE komprokeyi = :1 AND komkavkeyi = :2 )",
     2},
    {"DELETE FROM thn WHERE ( thnobjkeyi, thntyps, thnkavkeyi ) IN ( SELECT /*+ INDEX(kom kom_i2) */ komkeyi, 5, "
     "komkavkeyi FROM kom WHERE komprokeyi = :1 AND komkavkeyi = :2 )",
     3},
    {"DELETE FROM blo WHERE ( bloobjkeyi, blotyps, blokavkeyi ) IN ( SELECT /*+ INDEX(kom kom_i2) */ komkeyi, 2, "
     "komkavkeyi FROM kom WHERE komprokeyi = :1 AND komkavkeyi = :2 )",
     4},
    {"DELETE /*+ INDEX(bvw pk_bvw) */ FROM bvw WHERE ( bvwobjkeyi, bvwtyps, bvwkavkeyi ) IN ( SELECT /*+ INDEX(kom "
     "kom_i2) */ komkeyi, 0, komkavkeyi FROM kom WHERE komprokeyi = :1 AND komkavkeyi = :2 )",
     5},
    {"DELETE /*+ INDEX(gko pk_gko) */ FROM gko WHERE gkokavkeyi = :2 AND gkokomkeyi IN (SELECT /*+ INDEX(kom kom_i2) "
     "*/ komkeyi FROM kom WHERE komprokeyi = :1 )",
     6},
    {"DELETE /*+ INDEX(tcz pk_tcz) */ FROM tcz WHERE tczvarkeyi = :2 AND tczcobkeyi IN (SELECT /*+ INDEX(kom kom_i2) "
     "*/ komkeyi FROM kom WHERE komprokeyi = :1 ) AND tcztyps = 320",
     7},
    {"DELETE /*+ INDEX(tcz pk_tcz) */ FROM tcz WHERE tczvarkeyi = :2 AND tcztobkeyi IN (SELECT /*+ INDEX(kom kom_i2) "
     "*/ komkeyi FROM kom WHERE komprokeyi = :1 ) AND tcztyps = 180",
     8},
    {"DELETE /*+ INDEX(kom kom_i2) */ FROM kom WHERE komprokeyi = :1 AND komkavkeyi = :2", 9},
    {"DELETE FROM psz WHERE pszprokeyi = :1 AND pszkavkeyi = :2", 10},
    {"DELETE /*+ INDEX(ppz pk_ppz) */ FROM ppz WHERE ppzprokeyi = :1 AND ppzkavkeyi = :2", 11},
    {"DELETE FROM ppz WHERE ppzsubkeyi = :1 AND ppzkavkeyi = :2", 12},
    {"DELETE /*+ INDEX(lnk lnk_i2) */ FROM lnk WHERE lnktyps = 0 AND lnksobkeyi = :1 AND lnkkavkeyi = :2", 13},
    {"DELETE /*+ INDEX(lnk lnk_i3) */ FROM lnk WHERE lnktyps = 0 AND lnkdobkeyi = :1 AND lnkkavkeyi = :2", 14},
    {"DELETE FROM coz WHERE cozobjkeyi = :1 AND coztyps = 170 AND cozkavkeyi = :2", 15},
    {"DELETE FROM icf WHERE icfprokeyi = :1 AND icfkavkeyi = :2", 16},
    {"DELETE FROM blo WHERE bloobjkeyi = :1 AND blotyps = 5 AND blokavkeyi = :2", 17},
    {"DELETE /*+ INDEX(pez pk_pez) */ FROM pez WHERE pezprokeyi = :1 AND pezkavkeyi = :2", 18},
    {"DELETE FROM pro WHERE prokeyi = :1 AND prokavkeyi = :2", 19},
    {"DELETE /*+ INDEX(aez pk_aez) */ FROM aez WHERE aezprokeyi = :1 AND aezkavkeyi = :2", 20},
    {nullptr, 0},
};

// Every variant of the element (:1 element number).
const ZTSqlStatement kDeleteAllVariants[] = {
    {"DELETE /*+ INDEX(spz pk_spz) */ FROM spz WHERE spzprokeyi = :1", 1},
    {"DELETE /*+ INDEX(srf srfkomkeyi_FK) */ FROM srf WHERE srfkomkeyi IN ( SELECT /*+ INDEX(kom kom_i2) */ komkeyi "
     "FROM kom WHERE komprokeyi = :1 )",
     2},
    {"DELETE /*+ INDEX(kaz pk_kaz) */ FROM kaz WHERE kazkomkeyi IN ( SELECT /*+ INDEX(kom kom_i2) */ komkeyi FROM kom "
     "WHERE komprokeyi = :1 )",
     3},
    {"DELETE FROM thn WHERE ( thnobjkeyi, thntyps, thnkavkeyi ) IN ( SELECT /*+ INDEX(kom kom_i2) */ komkeyi, 5, "
     "komkavkeyi FROM kom WHERE komprokeyi = :1 )",
     4},
    {"DELETE FROM blo WHERE ( bloobjkeyi, blotyps, blokavkeyi ) IN ( SELECT /*+ INDEX(kom kom_i2) */ komkeyi, 2, "
     "komkavkeyi FROM kom WHERE komprokeyi = :1 )",
     5},
    {"DELETE /*+ INDEX(bvw pk_bvw) */ FROM bvw WHERE ( bvwobjkeyi, bvwtyps, bvwkavkeyi ) IN ( SELECT /*+ INDEX(kom "
     "kom_i2) */ komkeyi, 0, komkavkeyi FROM kom WHERE komprokeyi = :1 )",
     6},
    {"DELETE /*+ INDEX(gko pk_gko) */ FROM gko WHERE gkokomkeyi IN (SELECT /*+ INDEX(kom kom_i2) */ komkeyi FROM kom "
     "WHERE komprokeyi = :1 )",
     7},
    {"DELETE /*+ INDEX(tcz pk_tcz) */ FROM tcz WHERE tczcobkeyi IN (SELECT /*+ INDEX(kom kom_i2) */ komkeyi FROM kom "
     "WHERE komprokeyi = :1 ) AND tcztyps = 320",
     8},
    {"DELETE /*+ INDEX(tcz pk_tcz) */ FROM tcz WHERE tcztobkeyi IN (SELECT /*+ INDEX(kom kom_i2) */ komkeyi FROM kom "
     "WHERE komprokeyi = :1 ) AND tcztyps = 180",
     9},
    {"DELETE /*+ INDEX(kom kom_i2) */ FROM kom WHERE komprokeyi = :1", 10},
    {"DELETE /*+ INDEX(psz psz_i2) */ FROM psz WHERE pszprokeyi = :1", 11},
    {"DELETE /*+ INDEX(ppz pk_ppz) */ FROM ppz WHERE ppzprokeyi = :1", 12},
    {"DELETE /*+ INDEX(ppz ppzsubkeyi_FK) */ FROM ppz WHERE ppzsubkeyi = :1", 13},
    {"DELETE /*+ INDEX(lnk lnk_i2) */ FROM lnk WHERE lnktyps = 0 AND lnksobkeyi = :1", 14},
    {"DELETE /*+ INDEX(lnk lnk_i3) */ FROM lnk WHERE lnktyps = 0 AND lnkdobkeyi = :1", 15},
    {"DELETE FROM boz WHERE bozobjkeyi = :1 AND boztyps = 1", 16},
    {"DELETE /*+ INDEX(coz coz_i2) */ FROM coz WHERE cozobjkeyi = :1 AND coztyps = 170", 17},
    {"DELETE /*+ INDEX(icf icfprokeyi_FK) */ FROM icf WHERE icfprokeyi = :1", 18},
    {"DELETE /*+ INDEX(blo pk_blo) */ FROM blo WHERE bloobjkeyi = :1 AND blotyps = 5", 19},
    {"DELETE /*+ INDEX(pez pk_pez) */ FROM pez WHERE pezprokeyi = :1", 20},
    {"DELETE /*+ INDEX(pro pk_pro) */ FROM pro WHERE prokeyi = :1", 21},
    {"DELETE /*+ INDEX(aez pk_aez) */ FROM aez WHERE aezprokeyi = :1", 22},
    {"DELETE /*+ INDEX(wob wob_i2) */ FROM wob WHERE wobobjkeyi = :1 AND wobtyps = 170", 23},
    {nullptr, 0},
};

// After a deletion the cached rows of the element (in one variant, or in all when variant is
// null) no longer exist: drop them so that a cached load cannot hand them out again.
void DropCachedElement(ZTObjHashTable *cache, int32_t element, const int32_t *variant) {
    if (!cache)
        return;
    // The keys are collected first and removed after the walk, because FirstEntry and NextEntry
    // step through the very table that Remove changes.
    ZTObjArr keys;
    for (ZTObject *entry = cache->FirstEntry(); entry; entry = cache->NextEntry()) {
        // The cache also holds rows of other classes. The cast gives null for those, and the test
        // below passes over them.
        const auto *row = dynamic_cast<const proData *>(entry);
        if (row && row->prokeyi == element && (!variant || row->prokavkeyi == *variant))
            keys.Add(proKeyObj(row->prokeyi, row->prokavkeyi));
    }
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        cache->Remove(*keys.GetAt(i));
}

// What the deletion lists remove besides the element's own rows (psz has no row class). Their
// rows cannot be named one by one, so any cached row of these tables leaves the cache.
const char *const kCascadeTables[] = {"spz", "srf", "kaz", "thn", "blo", "bvw", "gko", "tcz", "kom",
                                      "ppz", "lnk", "boz", "coz", "icf", "pez", "aez", "wob"};

void DropCachedCascade(GenericDBMgr &mgr) {
    // Without a cache there is nothing to drop. pro is absent from kCascadeTables because
    // DropCachedElement removes its rows by key; a deletion has to be followed by both calls.
    if (!mgr.GetCache())
        return;
    for (const char *table : kCascadeTables)
        SqlDropCachedRows(mgr, table);
}

} // namespace simple_pro_mgr

int32_t SimpleProMgr::Insert(proData &row) {
    // A zero parent key is refused before the database is touched, with a code that names the
    // parent. The catalogue is tested first, so a row lacking both keys reports the catalogue.
    if (row.prokatkeyi == 0)
        return VESKNGERR_KAT_NOT_IN_DB;
    if (row.prokavkeyi == 0)
        return VESKNGERR_KAV_NOT_IN_DB;
    return GenericDBMgr::Insert(row, 1, 1);
}

int32_t SimpleProMgr::InsertReturningKey(const proData &row, ZTObjArr &keys) {
    // The insert may set the element number in the row it is given, and the caller's row is const,
    // so a copy goes in. The key is taken from the copy afterwards, when it carries the number the
    // row was stored under.
    proData copy(row);
    if (copy.prokatkeyi == 0)
        return VESKNGERR_KAT_NOT_IN_DB;
    int32_t rc = GenericDBMgr::Insert(copy, 1, 1);
    if (rc == 0)
        rc = keys.Add(proKeyObj(copy.prokeyi, copy.prokavkeyi));
    return rc;
}

int32_t SimpleProMgr::InsertIntoVariants(const proData &row, const ZTObjArr &variants, ZTObjArr &keys) {
    proData copy(row);
    if (copy.prokatkeyi == 0)
        return VESKNGERR_KAT_NOT_IN_DB;
    // Holds the number that all variants are to share. If row.prokeyi is 0 and the first insert
    // assigns 500, then 500 is carried on: variants 7 and 8 give the keys (500, 7) and (500, 8).
    // Without this each variant would become an element of its own.
    int32_t element = row.prokeyi;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        copy.prokeyi = element;
        copy.prokavkeyi = SqlFirstKey(variants.GetAt(i));
        rc = GenericDBMgr::Insert(copy, 1, 1);
        if (rc == 0) {
            element = copy.prokeyi;
            rc = keys.Add(proKeyObj(element, copy.prokavkeyi));
        }
    }
    // The keys are appended to what the list already held. This method opens no transaction, so
    // after a failure in the middle keys still names the rows inserted before it, and undoing them
    // is up to the caller.
    return rc;
}

int32_t SimpleProMgr::DeleteCascade(const proKeyObj &key) {
    // The loads answer 0 when there is no connection, but a deletion must not look done when
    // nothing was deleted, so here it is an error.
    if (!access)
        return ZTErr::SQL_DISCON;
    // Counts the variants in which the element exists, to choose the deletion list. A key with
    // variant 0 skips the count, leaves this at 0 and so reaches the deletion of the whole
    // element.
    int32_t variants = 0;
    if (key.prokavkeyi != 0) {
        int32_t rc = access->Compile("SELECT /*+ INDEX(pro pk_pro) */ count(*) FROM pro WHERE prokeyi = :1");
        if (rc == 0)
            rc = access->BindInt(0, key.prokeyi, 0);
        if (rc == 0)
            rc = access->Execute(0);
        if (rc == 0) {
            rc = access->Fetch(0);
            if (rc == 0)
                rc = access->GetValue(0, variants);
            // The select is ended whether or not the fetch worked, so that the cursor is free for
            // the deletions. The result of the fetch stays in rc and is judged afterwards.
            access->EndSelect();
        }
        if (rc == kEndOfData)
            rc = 0;
        if (rc)
            return rc;
    }
    ZTSqlExecutor executor;
    // With two or more variants just the named one is removed and the others stay. With one,
    // removing it means removing the element, so the wider list runs; that one also clears kaz,
    // boz and the wob rows, which kDeleteOneVariant does not touch.
    if (variants > 1) {
        int32_t values[2] = {key.prokeyi, key.prokavkeyi};
        // bound[0] supplies :1, the element, and bound[1] supplies :2, the variant. They are given
        // the addresses of the entries in values, which therefore has to stay alive until the
        // statements have run.
        ZTDbValue bound[3];
        bound[0].SetLongRef(&values[0]);
        bound[1].SetLongRef(&values[1]);
        // The list runs as a unit: in autocommit a failure half-way would leave a half-deleted
        // element; inside the caller's transaction it simply joins it.
        SqlTransaction transaction(access);
        int32_t rc = transaction.Begin();
        // The order of the list matters. Statements 2 to 8 find their rows through a subselect on
        // kom, so kom itself may be emptied no earlier than statement 9; moved up, it would leave
        // those rows behind with nothing to find them by.
        if (rc == 0)
            rc = executor.RunStatements(access, kDeleteOneVariant, bound);
        rc = transaction.End(rc);
        // The cache is changed after End has reported success. If the deletion failed, the rows
        // still exist and their cached copies remain right.
        if (rc == 0) {
            DropCachedElement(cache, key.prokeyi, &key.prokavkeyi);
            DropCachedCascade(*this);
        }
        return rc;
    }
    return DeleteAllVariantsCascade(key.prokeyi);
}

int32_t SimpleProMgr::DeleteAllVariantsCascade(int32_t element) {
    if (!access)
        return ZTErr::SQL_DISCON;
    ZTSqlExecutor executor;
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    // One value is enough because the statements of this list use no placeholder but :1. As in the
    // list for one variant, kom (statement 10) must come after the statements that look up their
    // rows through it (2 to 9).
    if (rc == 0)
        rc = executor.RunStatementsWithValue(access, kDeleteAllVariants, element);
    rc = transaction.End(rc);
    if (rc == 0) {
        // The null variant makes every cached variant of the element match, in line with a list
        // that deletes without regard to the variant.
        DropCachedElement(cache, element, nullptr);
        DropCachedCascade(*this);
    }
    return rc;
}

// --- scope updates ---

namespace simple_pro_mgr {

// The elements of the reference catalogue of the element's catalogue type, in that catalogue's
// variant of the element's variant type, with the same free fields 4 and 3 (kind 1) or 4 (kind 2).
constexpr char kReferenced1[] =
    "SELECT %A FROM %T WHERE ( prokatkeyi, prokavkeyi, provf4c, provf3c ) IN ( SELECT ktykatkeyi, k2.kavkeyi, "
    "provf4c, provf3c FROM kty, kat, kav k1, kav k2, pro WHERE prokeyi = :1 AND prokavkeyi = :2 AND prokatkeyi = "
    "katkeyi AND katktykeyi = ktykeyi AND k2.kavkatkeyi = ktykatkeyi AND prokavkeyi = k1.kavkeyi AND k1.kavkvtkeyi = "
    "k2.kavkvtkeyi )";
// k1 is the element's own variant and k2 the reference catalogue's variant with the same
// kavkvtkeyi. If the element is in variant 11 of type 3 and the reference catalogue has variant 21
// of type 3, rows in variant 21 are searched. An element whose provf4c is NULL finds nothing,
// because NULL equals nothing in SQL.
constexpr char kReferenced2[] =
    "SELECT %A FROM %T WHERE ( prokatkeyi, prokavkeyi, provf4c ) IN ( SELECT ktykatkeyi, k2.kavkeyi, provf4c FROM "
    "kty, kat, kav k1, kav k2, pro WHERE prokeyi = :1 AND prokavkeyi = :2 AND prokatkeyi = katkeyi AND katktykeyi = "
    "ktykeyi AND k2.kavkatkeyi = ktykatkeyi AND prokavkeyi = k1.kavkeyi AND k1.kavkvtkeyi = k2.kavkvtkeyi )";

// prodlad 42, provnrs 14; scope 2 reaches the element in every variant of its catalogue by its
// number alone.
constexpr SqlScopedWrite kScopedWrite = {42, 14, 1, 2, VESKNGERR_PRO_VERSDIFF, ", provnrs = provnrs + 1 "};

} // namespace simple_pro_mgr

int32_t SimpleProMgr::UpdateWithScopes(const proData &row, const ZTObjArr &scopes, int32_t withoutVersionGuard,
                                       int32_t &count) {
    return SqlUpdateWithScopes(*this, row, scopes, kScopedWrite, withoutVersionGuard, count);
}

int32_t SimpleProMgr::UpdateReferencedElements(const proData &row, const ZTObjArr &scopes) {
    // Rows with another prorefs value have nothing to carry over, which counts as success.
    // FindReferencingElement groups the values more widely: it takes 3 together with 1, and 4
    // together with 2.
    if (row.prorefs != 1 && row.prorefs != 2)
        return 0;
    return SqlCarryScopeColumns(access, proData(), row.prorefs == 1 ? kReferenced1 : kReferenced2,
                                {SqlBind::Int(1, row.prokeyi), SqlBind::Int(2, row.prokavkeyi)}, row, scopes, 0,
                                [&](ZTDataSet2 &element) {
                                    // The elements written here were found by the select, not
                                    // handed in by the caller, and the 1 switches the version
                                    // guard off for them. The count of written rows is not passed
                                    // on. The cast holds because the prototype given above is a
                                    // proData.
                                    int32_t written = 0;
                                    return UpdateWithScopes(static_cast<proData &>(element), scopes, 1, written);
                                });
}

// --- searches by reference, pinboard and split fields ---

namespace simple_pro_mgr {

// The 8-bit column name of a caller's field name when it names a column of pro; false
// otherwise. Only such names are ever written into a statement.
bool ProColumnName(const ZTWString &field, bool lower, ZTString &out) {
    return SqlColumnName(proData(), field, lower, out);
}

// Column 0 of each row as int32 into ids; the end of data is success.
int32_t ReadIds(SQLAccess *cursor, const ZTString &sql, SqlBinds binds, ZTKeyArr &ids) {
    // ids is not emptied on entry: both callers free it before they come here. On failure it is
    // freed below, so a half-read list does not get out.
    const int32_t rc = SqlEachRowFor(cursor, proData(), sql, binds, [&](SQLAccess *c) {
        int32_t id = 0;
        const int32_t rc = SqlReadColumns(c, id);
        return rc ? rc : ids.Add(id);
    });
    if (rc == 0)
        return 0;
    ids.FreeBlock();
    return rc;
}

// Name and key of each variant row: names joined by ", ", keys as kavKeyObj.
int32_t ReadVariants(SQLAccess *cursor, const ZTString &sql, const proKeyObj &key, ZTWString &names, ZTObjArr &out) {
    const int32_t rc = SqlEachRowFor(
        cursor, proData(), sql, {SqlBind::Int(1, key.prokeyi), SqlBind::Int(2, key.prokavkeyi)}, [&](SQLAccess *c) {
            ZTWString name;
            int32_t variant = 0;
            // Both statements passed in must select the name first and the key second, as the
            // values are taken by position.
            if (int32_t rc = SqlReadColumns(c, name, variant))
                return rc;
            // The separator is written when some text is already there, not by row number. The
            // names A and B give "A, B"; an empty first name followed by B gives "B". The key is
            // added in either case, so the parts of names cannot be counted off against out.
            if (!names.IsEmpty())
                names += u", ";
            names += name;
            return out.Add(kavKeyObj(variant));
        });
    if (rc == 0)
        return 0;
    names = ZTWString();
    out.Reset(0);
    return rc;
}

// Keys of the elements whose pinboard field begins with Y or J (any case).
int32_t LoadPinboard(SQLAccess *cursor, const char *text, int32_t key, const ZTObjArr &variants, const ZTWString &field,
                     ZTObjArr &out) {
    out.Reset(0);
    ZTString column;
    // The field name comes from the caller and goes into the statement as text, where it cannot be
    // bound. A name that is no column of pro ends the call with an empty list and 0, before a
    // statement exists.
    if (!cursor || !ProColumnName(field, false, column))
        return 0;
    ZTStrArr chunks;
    int32_t rc = BuildRowInLists(variants, chunks, 0);
    const int32_t runs = chunks.GetCount() > 0 ? chunks.GetCount() : 1;
    for (int32_t i = 0; rc == 0 && i < runs; ++i) {
        // A text passed in has to end inside its WHERE clause, because the variant condition is
        // appended with AND. It must take the catalogue or shop as :1 and select element, variant
        // and field in that order.
        ZTString sql(text);
        if (chunks.GetCount() > 0) {
            sql.AppendText(" AND prokavkeyi IN ");
            sql.Append(chunks.GetAt(i));
        }
        // The marker stands twice in the texts, in the select list and in the NULL test, and both
        // must become the same column.
        sql.Replace("<PINBOARDFIELD>", column, 1);
        rc = SqlEachRowFor(cursor, proData(), sql, {SqlBind::Int(1, key)}, [&](SQLAccess *c) {
            proKeyObj found;
            ZTWString value;
            if (int32_t rc = SqlReadColumns(c, found.prokeyi, found.prokavkeyi, value))
                return rc;
            // An empty text has no first character to read, so it is given a zero character, which
            // fails the test. "Yes", "ja" and "J" count as set; "no" and "1" do not.
            const char16_t first = value.IsEmpty() ? u'\0' : value.GetAt(0);
            if (first == u'Y' || first == u'y' || first == u'J' || first == u'j')
                return out.Add(found);
            return 0;
        });
    }
    if (rc)
        out.Reset(0);
    return rc;
}

} // namespace simple_pro_mgr

int32_t SimpleProMgr::FindByReferenceFields(const ZTWString &vf4, const ZTWString &vf3, const kavKeyObj &variant,
                                            const katKeyObj &catalog, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    // K2 is the variant asked for and K1 the variant of the found row. They need to agree in
    // kavkvtkeyi, not in key, so a search with one catalogue's variant also finds elements in the
    // matching variant of another.
    ZTString sql(variant.kavkeyi != 0
                     ? "SELECT %A FROM %T, kav K1, kav K2 WHERE prokavkeyi = K1.kavkeyi AND K1.kavkvtkeyi = "
                       "K2.kavkvtkeyi AND provf4c = :1 AND K2.kavkeyi = :2"
                     : "SELECT %A FROM %T WHERE provf4c = :1");
    // The placeholder numbers are fixed and may have gaps. With neither variant nor catalogue but
    // with vf3, the text contains :1 and :4, and the binds below use positions 0 and 3. Each bind
    // must repeat the condition under which its placeholder was added.
    if (catalog.katkeyi != 0)
        sql.AppendText(" AND prokatkeyi = :3");
    const ZTWString general(u"000");
    if (!vf3.IsEmpty()) {
        // The value "000" also stands for rows that carry no value in provf3c, whether stored as
        // an empty text or as NULL. A specific value must match literally.
        if (vf3 != general)
            sql.AppendText(" AND provf3c = :4");
        else
            sql.AppendText(" AND (provf3c = :4 OR provf3c = '' OR provf3c IS NULL)");
    }
    proData row;
    int32_t rc = CompileForDataSet(row, access, sql);
    if (rc == 0)
        rc = access->BindWString(0, vf4, 0);
    if (rc == 0 && variant.kavkeyi != 0)
        rc = access->BindInt(1, variant.kavkeyi, 0);
    if (rc == 0 && catalog.katkeyi != 0)
        rc = access->BindInt(2, catalog.katkeyi, 0);
    // Bound as wide text: a reference value outside the connection's code page still matches.
    if (rc == 0 && !vf3.IsEmpty())
        rc = access->BindWString(3, vf3, 0);
    if (rc == 0)
        rc = access->Execute(0);
    rc = SqlFetchEachInto(access, rc, row, [&](SQLAccess *) {
        int32_t rc = rows.Add(row);
        // Found rows are also merged into the cache, if there is one. An error from the merge ends
        // the search like a read error, and rows is emptied below.
        if (rc == 0 && cache)
            rc = CacheMerge(row);
        return rc;
    });
    if (rc) {
        rows.Reset(0);
        return rc;
    }
    // If a specific value finds nothing, the search is repeated with the general one: a miss for
    // "017" leads to a search for "000". The second call arrives with vf3 equal to general, so it
    // cannot repeat again. An empty vf3 set no condition in the first place, so a retry could not
    // find more.
    if (rows.GetCount() == 0 && !vf3.IsEmpty() && vf3 != general)
        return FindByReferenceFields(vf4, general, variant, catalog, rows);
    return 0;
}

int32_t SimpleProMgr::FindReferencingElement(const proKeyObj &key, int32_t kind, int32_t sameType, int32_t &element) {
    element = 0;
    if (!access || key.prokeyi == 0)
        return 0;
    const char *sql = nullptr;
    // P2 is the given element and P1 the one sought. A nonzero kind compares provf4c alone and
    // accepts prorefs 2 or 4; kind 0 also compares provf3c and accepts 1 or 3. A nonzero sameType
    // further demands that P1's catalogue be the one its own catalogue type names in ktykatkeyi.
    if (kind != 0 && sameType == 0)
        sql = "SELECT DISTINCT P1.prokeyi FROM %T P1, %T P2 WHERE P1.provf4c = P2.provf4c AND (P1.prorefs = 2 OR "
              "P1.prorefs = 4) AND P2.prokeyi = :1 AND P2.prokavkeyi = :2";
    else if (kind == 0 && sameType == 0)
        sql = "SELECT DISTINCT P1.prokeyi FROM %T P1, %T P2 WHERE P1.provf4c = P2.provf4c AND P1.provf3c = "
              "P2.provf3c AND (P1.prorefs = 1 OR P1.prorefs = 3) AND P2.prokeyi = :1 AND P2.prokavkeyi = :2";
    else if (kind != 0)
        sql = "SELECT DISTINCT P1.prokeyi FROM %T P1, %T P2, kat, kty WHERE P1.provf4c = P2.provf4c AND "
              "P1.prokatkeyi = katkeyi AND katktykeyi = ktykeyi AND katkeyi = ktykatkeyi AND (P1.prorefs = 2 OR "
              "P1.prorefs = 4) AND P2.prokeyi = :1 AND P2.prokavkeyi = :2";
    else
        sql = "SELECT DISTINCT P1.prokeyi FROM %T P1, %T P2, kat, kty WHERE P1.provf4c = P2.provf4c AND "
              "P1.provf3c = P2.provf3c AND P1.prokatkeyi = katkeyi AND katktykeyi = ktykeyi AND katkeyi = ktykatkeyi "
              "AND (P1.prorefs = 1 OR P1.prorefs = 3) AND P2.prokeyi = :1 AND P2.prokavkeyi = :2";
    int32_t rc = CompileForDataSet(proData(), access, ZTString(sql));
    if (rc == 0)
        rc = access->BindInt(0, key.prokeyi, 0);
    if (rc == 0)
        rc = access->BindInt(1, key.prokavkeyi, 0);
    if (rc == 0)
        rc = access->Execute(0);
    // The first row with a key ends the search.
    int32_t found = 0;
    rc = SqlFetchEach(access, rc, [&](SQLAccess *c) {
        const int32_t rc = SqlReadColumns(c, found);
        // Returning kSqlEndOfRows stops the fetching early and is taken as a normal end, so rc is
        // 0 after it. The statements have no ORDER BY, so with several matches it is open which
        // one is returned.
        return rc == 0 && found != 0 ? kSqlEndOfRows : rc;
    });
    if (rc == 0) {
        // element is set on success alone. It stays 0 when no row was found, so 0 with a return of
        // 0 means that there is no such element.
        element = found;
        return 0;
    }
    return rc;
}

int32_t SimpleProMgr::LoadPinboardKeysOfCatalog(const katKeyObj &catalog, const ZTObjArr &variants,
                                                const ZTWString &field, ZTObjArr &keys) {
    // Takes the elements that are in no shop. The psz test compares the element number without the
    // variant: if element 5 has a psz row in variant 2, it is left out in variant 1 as well.
    return LoadPinboard(access,
                        "SELECT prokeyi, prokavkeyi, <PINBOARDFIELD> from %T  WHERE prokatkeyi = :1 AND NOT EXISTS "
                        "(SELECT 1 FROM psz WHERE pszprokeyi = prokeyi) AND <PINBOARDFIELD> IS NOT NULL",
                        catalog.katkeyi, variants, field, keys);
}

int32_t SimpleProMgr::LoadPinboardKeysOfShop(const shoKeyObj &shop, const ZTObjArr &variants, const ZTWString &field,
                                             ZTObjArr &keys) {
    // The join with psz uses the element number without the variant, unlike LoadByShop. The
    // variant of the result is limited by the variants list alone.
    return LoadPinboard(access,
                        "SELECT prokeyi, prokavkeyi, <PINBOARDFIELD> from %T, psz  WHERE prokeyi = pszprokeyi and "
                        "pszshokeyi = :1 AND <PINBOARDFIELD> IS NOT NULL",
                        shop.shokeyi, variants, field, keys);
}

int32_t SimpleProMgr::LoadSplitConflictKeys(const katKeyObj &catalog, int32_t first, int32_t last,
                                            const ZTWString &field, ZTKeyArr &ids) {
    ids.FreeBlock();
    ZTString column;
    // A catalogue of 0, a range that ends before it starts and a field that is no column of pro
    // each give an empty list and 0. A caller that has to tell a wrong field name from no conflict
    // must check the name itself.
    if (!access || catalog.katkeyi == 0 || last < first || !ProColumnName(field, true, column))
        return 0;
    // A conflict is a pair of different elements in different variants of one catalogue whose
    // pages overlap and whose split field is equal. Elements on 4 to 6 and 6 to 8 overlap, as they
    // share page 6. Just p1 is held to the requested range; since the pair is symmetric, p2 is
    // reported too if it also touches that range.
    ZTString sql("SELECT DISTINCT p1.prokeyi FROM %T p1, %T p2 WHERE p1.prokeyi <> p2.prokeyi AND p1.prokavkeyi <> "
                 "p2.prokavkeyi AND p1.prokatkeyi = p2.prokatkeyi AND p1.prosnli >= p2.prosnei AND p1.prosnei <= "
                 "p2.prosnli AND p1.<SPLIT_KEY_FIELD_NAME> = p2.<SPLIT_KEY_FIELD_NAME> AND p1.prokatkeyi = :1 AND "
                 "p1.prosnei <= :3 and p1.prosnli >= :2");
    sql.Replace("<SPLIT_KEY_FIELD_NAME>", column, 1);
    return ReadIds(access, sql, {SqlBind::Int(1, catalog.katkeyi), SqlBind::Int(2, first), SqlBind::Int(3, last)}, ids);
}

int32_t SimpleProMgr::LoadSplitElementKeys(const katKeyObj &catalog, int32_t first, int32_t last, ZTKeyArr &ids) {
    ids.FreeBlock();
    if (!access || catalog.katkeyi == 0 || last < first)
        return 0;
    // The values are numbered by meaning, not by place: :2 is the first page and :3 the last,
    // though :3 comes earlier in the text. A row belongs to the range when it starts by :3 and
    // ends no earlier than :2.
    return ReadIds(access,
                   ZTString("SELECT DISTINCT prokeyi FROM %T WHERE prospli != 0 AND prokatkeyi = :1 AND prosnei <= :3 "
                            "and prosnli >= :2"),
                   {SqlBind::Int(1, catalog.katkeyi), SqlBind::Int(2, first), SqlBind::Int(3, last)}, ids);
}

int32_t SimpleProMgr::LoadSplitConflictVariants(const proKeyObj &key, const ZTWString &field, ZTWString &names,
                                                ZTObjArr &keys) {
    names = ZTWString();
    keys.Reset(0);
    ZTString column;
    if (!access || key.prokeyi == 0 || !ProColumnName(field, true, column))
        return 0;
    // Uses the pair conditions of LoadSplitConflictKeys with P1 fixed to the given element, and
    // returns the variants of its opponents. The two statements should be changed together, or a
    // reported conflict could come without variants. Two opponents in the same variant give that
    // variant twice.
    ZTString sql("SELECT kavbezc, kavkeyi FROM kav, %T P1, %T P2 WHERE kavkeyi = P2.prokavkeyi AND P2.prokatkeyi = "
                 "P1.prokatkeyi AND P2.prokeyi != P1.prokeyi AND P2.prokavkeyi != P1.prokavkeyi AND P2.prosnei <= "
                 "P1.prosnli AND P2.prosnli >= P1.prosnei AND P2.<SPLIT_KEY_FIELD_NAME> = P1.<SPLIT_KEY_FIELD_NAME> "
                 "AND P1.prokeyi = :1 AND P1.prokavkeyi = :2");
    sql.Replace("<SPLIT_KEY_FIELD_NAME>", column, 1);
    return ReadVariants(access, sql, key, names, keys);
}

int32_t SimpleProMgr::LoadSplitPartnerVariants(const proKeyObj &key, ZTWString &names, ZTObjArr &keys) {
    names = ZTWString();
    keys.Reset(0);
    if (!access || key.prokeyi == 0)
        return 0;
    // Partners are linked by prospli in either direction. If element 12 has prospli 10, asking for
    // 12 finds 10 by the first half of the OR, and asking for 10 finds 12 by the second. Catalogue
    // and overlap conditions are those of the conflict search, but no field is compared.
    return ReadVariants(access,
                        ZTString("SELECT kavbezc, kavkeyi FROM kav, %T P1, %T P2 WHERE kavkeyi = P2.prokavkeyi AND "
                                 "P2.prokatkeyi = P1.prokatkeyi AND P2.prokeyi != P1.prokeyi AND P2.prokavkeyi != "
                                 "P1.prokavkeyi AND P2.prosnei <= P1.prosnli AND P2.prosnli >= P1.prosnei AND "
                                 "(P2.prokeyi = P1.prospli OR P2.prospli = P1.prokeyi) AND P1.prokeyi = :1 AND "
                                 "P1.prokavkeyi = :2"),
                        key, names, keys);
}

int32_t SimpleProMgr::MapVariantsToCatalog(const proKeyObj &element, const katKeyObj &catalog, ZTKeyValueMap &map) {
    // Each row pairs a variant of the element with the target catalogue's variant of the same
    // kavkvtkeyi. If variant 11 and the target's variant 21 are both of type 3, the pair is 11 and
    // 21. A variant whose type the target catalogue lacks yields no row, so a lookup in the map
    // must allow for a missing entry.
    return SqlLoadKeyValueMap(
        access, proData(),
        ZTString("SELECT /*+ Ordered INDEX(pro pk_pro) INDEX(v2 kav_i2) */ prokavkeyi, v2.kavkeyi FROM pro, kav v1, "
                 "kav v2 WHERE prokeyi = :1 AND v1.kavkeyi = prokavkeyi AND v2.kavkatkeyi = :2 AND v2.kavkvtkeyi = "
                 "v1.kavkvtkeyi"),
        {SqlBind::Int(1, element.prokeyi), SqlBind::Int(2, catalog.katkeyi)}, map);
}

// Elements of a catalogue in which any of the fields holds a text. A field counts as set only
// when it holds at least one character, whether the back end keeps an empty text or reads it as
// NULL; only column names of pro reach the statement.
int32_t SimpleProMgr::LoadWithAnyField(int32_t catalog, const ZTWStrArr &fields, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access || catalog == 0 || fields.GetCount() == 0)
        return 0;
    ZTString conditions;
    for (int32_t i = 0; i < fields.GetCount(); ++i) {
        ZTString column;
        // One name that is no column of pro ends the whole search with no rows and 0; it is not
        // skipped in favour of the remaining fields.
        if (!ProColumnName(fields.GetAt(i), true, column))
            return 0;
        if (i > 0)
            conditions.AppendText(" OR ");
        // In LIKE, '_' demands one character and '%' allows any further ones, so a single blank
        // already counts as text.
        ZTString condition("( <UniqField> IS NOT NULL AND <UniqField> LIKE '_%' )");
        condition.Replace("<UniqField>", column, 1);
        // The " OR " is already part of conditions at this point and is counted in the sum. The
        // return comes before a statement is built, so rows stays empty.
        if (conditions.GetLength() + condition.GetLength() > 60000)
            return ZTErr::ARR_OVERFL; // refused whole, never cut
        conditions.Append(condition);
    }
    // The brackets around the marker are needed because AND binds tighter than OR. Without them
    // the catalogue condition would apply to the first field alone, and the others would bring in
    // elements of all catalogues.
    ZTString sql("SELECT %A FROM %T WHERE prokatkeyi = :1 AND (<TestFields>)");
    sql.Replace("<TestFields>", conditions, 1);
    const int32_t rc = SqlFetchAll(access, proData(), sql, {SqlBind::Int(1, catalog)}, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

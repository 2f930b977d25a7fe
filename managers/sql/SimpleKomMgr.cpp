// The component operations of SimpleKomMgr that do not fit one idiom: loads by element and
// variant conditions, inserts that hand out keys, the flag update over key lists and the
// deletion of a component with what hangs on it.
#include "managers/sql/SimpleKomMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTDbValue.h"
#include "db/ZTSqlExecutor.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_kom_mgr {

// Return code that DeleteCascade takes from its count query as the normal end of data and turns
// into 0; other nonzero codes count as failures there.
constexpr int32_t kEndOfData = 1;

// Every variant of the component.
const ZTSqlStatement kDeleteAllVariants[] = {
    {"DELETE FROM spz WHERE spzsrfkeyi IN ( SELECT /*+ INDEX(srf srfkomkeyi_FK) */ srfkeyi FROM srf WHERE "
     "srfkomkeyi = :1 )",
     1},
    {"DELETE /*+ INDEX(srf srfkomkeyi_FK) */ FROM srf WHERE srfkomkeyi = :1", 2},
    {"DELETE /*+ INDEX(lov lovkomkeyi_FK) */ FROM lov WHERE lovkomkeyi = :1", 3},
    {"DELETE /*+ INDEX(gko PK_GKO) */ FROM gko WHERE gkokomkeyi = :1", 4},
    {"DELETE /*+ INDEX(kaz PK_KAZ) */ FROM kaz WHERE kazkomkeyi = :1", 5},
    {"DELETE /*+ INDEX(tcz PK_TCZ) */ FROM tcz WHERE tczcobkeyi = :1 AND tcztyps = 180", 6},
    {"DELETE /*+ INDEX(tcz tcz_i2) */ FROM tcz WHERE tcztobkeyi = :1 AND tcztyps = 180", 7},
    {"DELETE /*+ INDEX(bvw PK_BVW) */ FROM bvw WHERE bvwobjkeyi = :1 AND bvwtyps = 0", 8},
    {"DELETE FROM thn WHERE ( thnobjkeyi, thntyps, thnkavkeyi ) IN ( SELECT /*+ INDEX(kom PK_KOM) */ komkeyi, 5, "
     "komkavkeyi FROM kom WHERE komkeyi = :1 )",
     9},
    {"DELETE FROM blo WHERE ( bloobjkeyi, blotyps, blokavkeyi ) IN ( SELECT /*+ INDEX(kom PK_KOM) */ komkeyi, 2, "
     "komkavkeyi FROM kom WHERE komkeyi = :1 )",
     10},
    {"DELETE /*+ INDEX(kom PK_KOM) */ FROM kom WHERE komkeyi = :1", 11},
    {nullptr, 0},
};

// One variant of the component; its article assignments go only with the whole component.
const ZTSqlStatement kDeleteOneVariant[] = {
    {"DELETE FROM spz WHERE spzsrfkeyi IN ( SELECT srfkeyi FROM srf WHERE srfkomkeyi = :1 AND srfkavkeyi = :2 )", 1},
    {"DELETE FROM srf WHERE srfkomkeyi = :1 AND srfkavkeyi = :2", 2},
    {"DELETE FROM lov WHERE lovkomkeyi = :1 AND lovkavkeyi = :2", 3},
    {"DELETE FROM gko WHERE gkokomkeyi = :1 AND gkokavkeyi = :2", 4},
    {"DELETE /*+ INDEX(tcz PK_TCZ) */ FROM tcz WHERE tczcobkeyi = :1 AND tcztyps = 180 AND tczvarkeyi = :2", 6},
    {"DELETE FROM tcz WHERE tcztobkeyi = :1 AND tcztyps = 180 AND tczvarkeyi = :2", 7},
    {"DELETE /*+ INDEX(bvw PK_BVW) */ FROM bvw WHERE bvwobjkeyi = :1 AND bvwtyps = 0 AND bvwkavkeyi = :2", 8},
    {"DELETE FROM thn WHERE thnobjkeyi = :1 AND thntyps = 5 AND thnkavkeyi = :2", 9},
    {"DELETE FROM blo WHERE bloobjkeyi = :1 AND blotyps = 2 AND blokavkeyi = :2", 10},
    {"DELETE FROM kom WHERE komkeyi = :1 AND komkavkeyi = :2", 11},
    {nullptr, 0},
};

} // namespace simple_kom_mgr

using namespace simple_kom_mgr;

// Groups the requested keys by element and runs separate statements for each element, with the
// variants in an IN condition. The keys (7,2), (7,3) and (9,2) lead to element 7 with variants 0,
// 2, 3 and then element 9 with variants 0, 2. The previous content of out is dropped, and it is
// empty again after a failure. Without access the result is 0 and no rows, not an error.
int32_t SimpleKomMgr::LoadByProKeys(const ZTObjArr &elements, ZTObjArr &out) {
    out.Reset(0);
    if (!access || elements.GetCount() == 0)
        return 0;
    // The distinct elements in order of first appearance, each with the variants asked for it.
    ZTKeyArr order;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < elements.GetCount(); ++i)
        rc = order.AddUnique(SqlFirstKey(elements.GetAt(i)));
    komData row;
    for (int32_t e = 0; rc == 0 && e < order.GetCount(); ++e) {
        const int32_t element = order.GetAt(e);
        ZTKeyArr variants;
        // Variant 0 goes in first, so components stored under it are loaded for each element
        // whatever variants were asked for, and the condition list never starts from an empty set.
        rc = variants.Add(0);
        for (int32_t i = 0; rc == 0 && i < elements.GetCount(); ++i) {
            // An object of another type adds no variant; its key from SqlFirstKey is then searched
            // under variant 0 alone, unless a proKeyObj with the same element adds more.
            const auto *key = dynamic_cast<const proKeyObj *>(elements.GetAt(i));
            if (key && key->prokeyi == element)
                rc = variants.AddUnique(key->prokavkeyi);
        }
        ZTStrArr conditions;
        if (rc == 0)
            rc = BuildInConditions("komkavkeyi", variants, conditions, 0);
        // Each condition becomes a statement of its own; the rows of all of them are appended to
        // the same list, so out follows the order of the elements first.
        for (int32_t c = 0; rc == 0 && c < conditions.GetCount(); ++c) {
            ZTString sql("SELECT %A FROM %T WHERE komprokeyi = :1 AND ");
            sql.Append(conditions.GetAt(c));
            rc =
                SqlEachRowInto(access, row, sql, {SqlBind::Int(1, element)}, [&](SQLAccess *) { return out.Add(row); });
        }
    }
    if (rc) {
        // The callback can fail in the middle of a fetch, so the select is ended before the
        // partial result is thrown away.
        access->EndSelect();
        out.Reset(0);
    }
    return rc;
}

// Stores one row per variant, all under the same component key. If the first insert leaves key 812
// in the copy, variants 4 and 5 become (812,4) and (812,5). The keys are appended to outKeys,
// which is not reset; after a failure it still holds those of the rows inserted before it. An
// empty variant list inserts nothing and returns 0, but an element key of 0 is refused first.
int32_t SimpleKomMgr::InsertForVariants(const komData &row, const ZTObjArr &variants, ZTObjArr &outKeys) {
    komData copy(row);
    if (copy.komprokeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    if (!access)
        return ZTErr::SQL_DISCON;
    int32_t key = copy.komkeyi;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        copy.komkavkeyi = SqlFirstKey(variants.GetAt(i));
        copy.komkeyi = key;
        // Only the first call passes 1 as the second argument; the later ones pass 0 together with
        // the key taken over from the first row. Passing the same value each time would break the
        // sharing of one key.
        rc = Insert(copy, i == 0 ? 1 : 0, 1);
        if (rc == 0) {
            key = copy.komkeyi;
            rc = outKeys.Add(komKeyObj(copy.komkeyi, copy.komkavkeyi));
        }
    }
    return rc;
}

// Inserts a single row with the variant it already carries. The caller's row stays unchanged, so
// the stored key is available only through outKeys, where it is appended after a successful
// insert.
int32_t SimpleKomMgr::InsertReturningKey(const komData &row, ZTObjArr &outKeys) {
    komData copy(row);
    if (copy.komprokeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    int32_t rc = Insert(copy, 1, 1);
    if (rc == 0)
        rc = outKeys.Add(komKeyObj(copy.komkeyi, copy.komkavkeyi));
    return rc;
}

// Touches only rows with komplas = 1: they change to 2 and lose their document key. With variant 0
// in the key, the components of all variants of the element are changed; otherwise the narrower
// statement below decides.
int32_t SimpleKomMgr::UnplaceByPro(const proKeyObj &element) {
    const komData row;
    if (element.prokavkeyi == 0)
        return SqlExecute(*this, row, "UPDATE %T SET komplas = 2, komdokkeyi = 0 WHERE komprokeyi = :1 AND komplas = 1",
                          {SqlBind::Int(1, element.prokeyi)});
    // AND binds tighter than OR here: rows of the given variant always qualify, while rows of
    // variant 0 qualify only if no pro row of the element with prodels = 0 is left. As long as one
    // exists, the component shared through variant 0 keeps its placing. A caller that changes
    // prodels in the same operation must therefore do so before this call.
    return SqlExecute(*this, row,
                      "UPDATE %T SET komplas = 2, komdokkeyi = 0 WHERE komprokeyi = :1 AND komplas = 1 AND ( "
                      "komkavkeyi = :2 OR komkavkeyi = 0 AND NOT EXISTS ( SELECT 1 FROM pro WHERE prokeyi = "
                      "kom.komprokeyi AND prodels = 0 ) )",
                      {SqlBind::Int(1, element.prokeyi), SqlBind::Int(2, element.prokavkeyi)});
}

// Stores the flag as 0 or 1, so a flag of 5 is written as 1. A missing connection is reported even
// for an empty key list, because it is tested first.
int32_t SimpleKomMgr::SetIrfs(const ZTObjArr &keys, int32_t flag) {
    if (!access)
        return ZTErr::SQL_DISCON;
    if (keys.GetCount() == 0)
        return 0;
    ZTStrArr chunks;
    int32_t rc = BuildRowInLists(keys, chunks, 0);
    const komData row;
    // One update runs per chunk of keys and the first failure stops the loop. No transaction is
    // opened here, so chunks already executed are not taken back by this method; a caller that
    // needs all or nothing has to hold the transaction.
    for (int32_t i = 0; rc == 0 && i < chunks.GetCount(); ++i) {
        ZTString sql("UPDATE %T SET komirfs = :1 WHERE ( komkeyi, komkavkeyi ) IN ");
        sql.Append(chunks.GetAt(i));
        rc = CompileForDataSet(row, access, sql);
        // Positions count from 0 in direct calls on access, so 0 is :1, while SqlBind counts from
        // 1.
        if (rc == 0)
            rc = access->BindShort(0, static_cast<int16_t>(flag != 0 ? 1 : 0), 0);
        if (rc == 0)
            rc = access->Execute(0);
    }
    return rc;
}

// Chooses the delete list by the number of kom rows stored under the component key. Variant 0
// means the whole component, without counting. For another variant, a count of 0 ends with nothing
// to do, a count of 1 runs the list for the whole component, and a higher count runs the list for
// one variant. With three rows and variant 4, only the rows of variant 4 go and the kaz rows stay
// for the other two.
int32_t SimpleKomMgr::DeleteCascade(int32_t component, int32_t variant) {
    if (!access)
        return ZTErr::SQL_DISCON;
    // Starts at 1 so that variant 0, which skips the count, leads to the list for the whole
    // component.
    int32_t rows = 1;
    if (variant != 0) {
        int32_t rc = access->Compile("SELECT /*+ INDEX(kom PK_KOM) */ count(*) FROM kom WHERE komkeyi = :1");
        if (rc == 0)
            rc = access->BindInt(0, component, 0);
        if (rc == 0)
            rc = access->Execute(0);
        if (rc == 0) {
            rc = access->Fetch(0);
            if (rc == 0)
                rc = access->GetValue(0, rows);
            // After a fetched row or an error the select is ended explicitly, before the deletions
            // use the same access; at end of data this call is left out.
            if (rc != kEndOfData)
                access->EndSelect();
        }
        if (rc == kEndOfData)
            rc = 0;
        if (rc)
            return rc;
    }
    if (rows == 0)
        return 0;
    // The list runs as a unit: in autocommit a failure half-way would leave a component without
    // its areas; inside the caller's transaction it simply joins it.
    ZTSqlExecutor executor;
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    // The order inside the lists matters: spz rows are found through srf, and in this list thn and
    // blo rows through kom. Moving srf or kom ahead of them would leave those subselects empty and
    // the dependent rows behind.
    if (rc == 0 && rows == 1)
        rc = executor.RunStatementsWithValue(access, kDeleteAllVariants, component);
    if (rc == 0 && rows > 1) {
        // The bound values are given by address, so this array has to stay in scope until
        // RunStatements returns. The first one feeds :1, the component, and the second :2, the
        // variant.
        int32_t values[2] = {component, variant};
        ZTDbValue bound[3];
        bound[0].SetLongRef(&values[0]);
        bound[1].SetLongRef(&values[1]);
        rc = executor.RunStatements(access, kDeleteOneVariant, bound);
    }
    return transaction.End(rc);
}

// Each key goes through DeleteCascade with its own count and transaction, so the keys affect each
// other. If component 12 has just the variants 4 and 5 and both are listed, the first call removes
// variant 4 alone; the second finds one row left and deletes the whole component, including its
// kaz rows. The first failure ends the loop, and in autocommit the earlier keys stay deleted.
int32_t SimpleKomMgr::DeleteCascadeMany(const ZTObjArr &keys) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i));
        if (key)
            rc = DeleteCascade(key->komkeyi, key->komkavkeyi);
    }
    return rc;
}

// A nonzero variant brings its own rows and those of variant 0. Variant 0 as the argument means no
// filter at all, so rows of all variants come back and not just the shared ones.
int32_t SimpleKomMgr::LoadByProList(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    komData row;
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, "SELECT /*+ INDEX(kom kom_i2) */ %I FROM %T WHERE komprokeyi IN ",
                                 elements, " AND ( komkavkeyi = :1 OR komkavkeyi = 0 )", {SqlBind::Int(1, variant)},
                                 rows);
    return SqlLoadRowsByList(*this, row, "SELECT /*+ INDEX(kom kom_i2) */ %I FROM %T WHERE komprokeyi IN ", elements,
                             nullptr, {}, rows);
}

// Treats the variant as LoadByProList does, but selects by component key. One key can bring
// several rows, since a component has a row per variant: asking for variant 4 can return both its
// row and the one of variant 0.
int32_t SimpleKomMgr::LoadByKeyList(const ZTKeyArr &components, int32_t variant, ZTObjArr &rows) {
    komData row;
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, "SELECT /*+ INDEX(kom PK_KOM) */ %I FROM %T WHERE komkeyi IN ", components,
                                 " AND ( komkavkeyi = :1 OR komkavkeyi = 0 )", {SqlBind::Int(1, variant)}, rows);
    return SqlLoadRowsByList(*this, row, "SELECT /*+ INDEX(kom PK_KOM) */ %I FROM %T WHERE komkeyi IN ", components,
                             nullptr, {}, rows);
}

// Follows komkopi from a copy to its source, step by step, by running one compiled statement again
// with new values. If 30 was copied from 20 and 20 from 10, the runs for 30 and 20 each report
// their source, and the run for 10 finds no row and ends the walk. An entry holds the key of the
// copy but the names of the source. A step needs both variants to share the same kavkvtkeyi.
// Entries are appended to infos, which is not cleared.
int32_t SimpleKomMgr::LoadPredecessorChain(const proKeyObj &element, const komKeyObj &component,
                                           KomPredecessorInfoArr &infos) {
    if (!access)
        return 0;
    int32_t elementKey = element.prokeyi;
    int32_t elementVariant = element.prokavkeyi;
    int32_t current = component.komkeyi;
    int32_t rc = access->Compile(
        "SELECT /*+ Ordered */       copykom.komkeyi, copykom.komkavkeyi,        copypro.prokavkeyi, oripro.prokeyi, "
        "oripro.prokavkeyi, orikom.komkeyi, orikom.komkavkeyi, orikom.kombezc, oripro.probezc, orikat.katbezc FROM     "
        "     pro copypro, kav copykav, kom copykom, kom orikom, pro oripro, kav orikav, kat orikat WHERE     "
        "copypro.prokeyi = :1 AND copypro.prokavkeyi = :2 AND copykom.komkeyi = :3  AND copypro.prokavkeyi IS NOT "
        "NULL AND copykav.kavkeyi = copypro.prokavkeyi AND copykom.komprokeyi = copypro.prokeyi AND "
        "copykom.komkavkeyi IS NOT NULL AND copykom.komkopi <> 0 AND orikom.komkeyi = copykom.komkopi AND "
        "orikom.komkavkeyi IS NOT NULL AND oripro.prokeyi = orikom.komprokeyi AND oripro.prokavkeyi IS NOT NULL AND "
        "orikav.kavkeyi = oripro.prokavkeyi AND orikav.kavkvtkeyi = copykav.kavkvtkeyi AND orikat.katkeyi = "
        "oripro.prokatkeyi ");
    // Stored chains that lead back to a component already met would never end the walk.
    SqlChainGuard guard("kom");
    while (rc == 0 && current != 0) {
        rc = guard.Visit(current);
        if (rc == 0)
            rc = access->BindInt(0, elementKey, 0);
        if (rc == 0)
            rc = access->BindInt(1, elementVariant, 0);
        if (rc == 0)
            rc = access->BindInt(2, current, 0);
        if (rc == 0)
            rc = access->Execute(0);
        // Cleared after the value was used and before the fetch: a run without rows then ends the
        // loop. The callback sets it again, and if several rows arrive, the last one determines
        // the next step.
        current = 0;
        rc = SqlFetchEach(access, rc, [&](SQLAccess *c) {
            KomPredecessorInfo info;
            int32_t sourceComponentVariant = 0;
            int32_t values[7] = {};
            if (int32_t rc = SqlReadColumns(c, values[0], values[1], values[2], values[3], values[4], values[5],
                                            values[6], info.componentName, info.elementName, info.catalogName))
                return rc;
            info.component = komKeyObj(values[0], values[1]);
            info.elementVariant = values[2];
            elementKey = values[3];
            elementVariant = values[4];
            current = values[5];
            sourceComponentVariant = values[6];
            // The keys for the next step are already set at this point, so a source component
            // whose variant is neither 0 nor that of its element is left out of infos without
            // stopping the walk.
            if (sourceComponentVariant == 0 || sourceComponentVariant == elementVariant)
                return infos.Add(info);
            return 0;
        });
    }
    return rc;
}

// Fills two parallel lists: entry i of components and entry i of elements come from the same row,
// so an element with three placed components appears three times. Both lists are emptied first and
// stay empty for document key 0.
int32_t SimpleKomMgr::LoadPlacedKeysByDok(const dokKeyObj &document, ZTObjArr &components, ZTObjArr &elements) {
    components.Reset(0);
    elements.Reset(0);
    if (!access || document.dokkeyi == 0)
        return 0;
    komKeyObj key;
    // The two conditions on prosnei and prosnli test whether the element's range overlaps that of
    // the document, ends included: a document from 10 to 20 takes an element from 20 to 25, but
    // not one from 21 to 25. The columns are named outright, and their order must match the reads
    // in the callback.
    int32_t rc = CompileForDataSet(
        key, access,
        ZTString("SELECT komkeyi, komkavkeyi, prokeyi, prokavkeyi FROM %T, pro, dok WHERE komprokeyi = prokeyi AND "
                 "(komkavkeyi = prokavkeyi OR komkavkeyi = 0) AND prokavkeyi = dokkavkeyi AND prosnei <= doksnli AND "
                 "prosnli >= doksnei AND komplas != 0 AND komdokkeyi = dokkeyi AND (komtyps != 1 OR komlf1i != 0) AND "
                 "dokkeyi = :1"));
    if (rc == 0)
        rc = access->BindInt(0, document.dokkeyi, 0);
    if (rc == 0)
        rc = access->Execute(0);
    rc = SqlFetchEach(access, rc, [&](SQLAccess *c) {
        int32_t values[4] = {};
        int32_t rc = SqlReadColumns(c, values[0], values[1], values[2], values[3]);
        if (rc == 0)
            rc = components.Add(komKeyObj(values[0], values[1]));
        if (rc == 0)
            rc = elements.Add(proKeyObj(values[2], values[3]));
        return rc;
    });
    // A failure between the two Add calls would leave the lists with different lengths, so both
    // are dropped together.
    if (rc) {
        components.Reset(0);
        elements.Reset(0);
    }
    return rc;
}

// Looks for matching components in other elements of the same prokatkeyi whose chosen column has
// the same value. Two components match if either is the copy of the other or their kombezc is
// equal. The sum of prosnei and komsnrs must lie between lowest and highest, both included: 100 +
// 3 passes for a highest value of 103, 100 + 4 does not. An empty column name falls back to
// prospli, and an unknown one returns DAT_INVAL before any statement is built.
int32_t SimpleKomMgr::LoadCounterparts(int32_t komkeyi, int32_t lowest, int32_t highest, const ZTString &column,
                                       ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    // Only a column of pro is ever written into the statement.
    ZTString field(column.IsEmpty() ? ZTString("prospli") : column);
    if (proData().FindColumn(field.GetText()) < 0)
        return ZTErr::DAT_INVAL;
    ZTString sql("SELECT %I FROM %T WHERE ( komkeyi, komkavkeyi ) IN ( SELECT /*+ Ordered */ k2.komkeyi, k2.komkavkeyi "
                 "FROM kom k1, pro p1, pro p2, kom k2 WHERE k1.komkeyi = :1 AND p1.prokeyi = k1.komprokeyi AND "
                 "p2.prokatkeyi = p1.prokatkeyi AND p2.<USERFIELD> = p1.<USERFIELD> AND p2.prokeyi <> p1.prokeyi AND "
                 "p2.prokavkeyi <> p1.prokavkeyi AND k2.komprokeyi = p2.prokeyi AND ( k2.komkopi = k1.komkeyi OR "
                 "k2.komkeyi = k1.komkopi OR k2.kombezc = k1.kombezc ) AND p2.prosnei + k2.komsnrs >= :2 AND "
                 "p2.prosnei + k2.komsnrs <= :3 )");
    // A column name cannot be a bound value, so it is put in as text; the FindColumn test has to
    // stay ahead of this line.
    sql.Replace("<USERFIELD>", field, 1);
    komData row;
    const int32_t rc =
        SqlEachRowInto(access, row, sql, {SqlBind::Int(1, komkeyi), SqlBind::Int(2, lowest), SqlBind::Int(3, highest)},
                       [&](SQLAccess *) { return rows.Add(row); });
    if (rc)
        rows.Reset(0);
    return rc;
}

namespace simple_kom_mgr {

// The distinct element keys of the key objects, in order of first appearance, as IN lists.
int32_t ElementInLists(const ZTObjArr &elements, ZTStrArr &lists) {
    // Removing duplicates keeps an element from landing in two lists, which would make the callers
    // report its rows twice.
    ZTKeyArr keys;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < elements.GetCount(); ++i)
        rc = keys.AddUnique(SqlFirstKey(elements.GetAt(i)));
    return rc ? rc : BuildIntInLists(keys, lists);
}

} // namespace simple_kom_mgr

// Reports only the direct source of each copied component, for many elements at once, where
// LoadPredecessorChain goes on to the source of the source. It also has no filter on the variant
// of the source component. Successful rows are appended to infos, but a failure empties it
// completely, including entries the caller had there before.
int32_t SimpleKomMgr::LoadPredecessorInfos(const ZTObjArr &elements, KomPredecessorInfoArr &infos) {
    if (!access || elements.GetCount() == 0)
        return 0;
    ZTStrArr lists;
    int32_t rc = ElementInLists(elements, lists);
    for (int32_t i = 0; rc == 0 && i < lists.GetCount(); ++i) {
        ZTString sql("SELECT /*+ Ordered */ copykom.komkeyi, copykom.komkavkeyi, copypro.prokavkeyi, orikom.kombezc, "
                     "oripro.probezc, orikat.katbezc FROM  pro copypro, kav copykav, kom copykom, kom orikom, pro "
                     "oripro, kav orikav, kat orikat WHERE copypro.prokeyi IN ");
        sql.Append(lists.GetAt(i));
        sql.AppendText(" AND copypro.prokavkeyi IS NOT NULL AND copykav.kavkeyi = copypro.prokavkeyi AND "
                       "copykom.komprokeyi = copypro.prokeyi AND copykom.komkavkeyi IS NOT NULL AND copykom.komkopi <> "
                       "0 AND orikom.komkeyi = copykom.komkopi AND orikom.komkavkeyi IS NOT NULL AND oripro.prokeyi = "
                       "orikom.komprokeyi AND oripro.prokavkeyi IS NOT NULL AND orikav.kavkeyi = oripro.prokavkeyi AND "
                       "orikav.kavkvtkeyi = copykav.kavkvtkeyi AND orikat.katkeyi = oripro.prokatkeyi");
        rc = SqlEachRow(access, sql.GetText(), {}, [&](SQLAccess *c) {
            KomPredecessorInfo info;
            // The reads go by position, so these targets must keep the order of the select list
            // above.
            const int32_t rc = SqlReadColumns(c, info.component.komkeyi, info.component.komkavkeyi, info.elementVariant,
                                              info.componentName, info.elementName, info.catalogName);
            return rc ? rc : infos.Add(info);
        });
    }
    if (rc) {
        access->EndSelect();
        infos.SetSize(0);
    }
    return rc;
}

// Pairs each component with the one its kompoli names, in two passes over the same lists. The
// first matches variants whose kav rows share a kavkvtkeyi; the second takes pairs where both
// sides have variant 0 and needs no kav row. Entries of the first pass therefore come before those
// of the second. As in LoadPredecessorInfos, a failure also removes entries that were in infos
// before the call.
int32_t SimpleKomMgr::LoadPoliInfos(const ZTObjArr &elements, KomPoliInfoArr &infos) {
    if (!access || elements.GetCount() == 0)
        return 0;
    ZTStrArr lists;
    int32_t rc = ElementInLists(elements, lists);
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (int32_t i = 0; rc == 0 && i < lists.GetCount(); ++i) {
            ZTString sql(pass == 0
                             ? "SELECT cur.komkeyi, cur.komkavkeyi, ori.komkeyi, ori.komkavkeyi, ori.komchki FROM "
                               "kom cur, kav kc, kav ko, kom ori WHERE cur.komprokeyi IN "
                             : "SELECT cur.komkeyi, ori.komkeyi, ori.komchki FROM kom cur, kom ori  WHERE "
                               "cur.komprokeyi IN ");
            sql.Append(lists.GetAt(i));
            sql.AppendText(pass == 0
                               ? " AND kc.kavkeyi = cur.komkavkeyi AND ori.komkeyi = cur.kompoli AND ko.kavkeyi = "
                                 "ori.komkavkeyi AND ko.kavkvtkeyi = kc.kavkvtkeyi"
                               : " AND cur.komkavkeyi = 0 AND ori.komkavkeyi = 0 AND ori.komkeyi = cur.kompoli");
            rc = SqlEachRow(access, sql.GetText(), {}, [&](SQLAccess *c) {
                KomPoliInfo info;
                // The second pass selects three columns instead of five, so the number of reads
                // has to follow the pass; the two variant keys then keep the values a new
                // KomPoliInfo starts with.
                const int32_t rc = pass == 0
                                       ? SqlReadColumns(c, info.component.komkeyi, info.component.komkavkeyi,
                                                        info.referred.komkeyi, info.referred.komkavkeyi, info.check)
                                       : SqlReadColumns(c, info.component.komkeyi, info.referred.komkeyi, info.check);
                return rc ? rc : infos.Add(info);
            });
        }
    }
    if (rc) {
        access->EndSelect();
        infos.SetSize(0);
    }
    return rc;
}

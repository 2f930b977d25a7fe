// The correction-mark operations that are more than one statement line: loads and deletions
// with a bound object type, the numbered insert and the numbering of unnumbered marks (both
// retried while another client takes the number), and the versioned update.
#include "managers/sql/SimpleKorMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "base/core/container/ZTStrArr.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_kor_mgr {

// Stores, loads, numbers and deletes correction marks in kor. The loads and deletes hand a
// statement and its binds to shared Sql helpers, with an empty korData row supplying the table.
// InsertNumbered and NumberMarks both start one above the result of HighestNumber and let a NOT
// EXISTS test inside the writing statement decide whether a number is still free, moving to the
// next one when no row was written. The two counter loads split their input keys into IN lists and
// run one statement per list.
constexpr int32_t kEndOfData = 1;
// kortyps tells what korobjkeyi points at: with 160 it holds a dvakeyi, with 180 a komkeyi. The
// loads and deletes below test both columns, because the same key value could occur in both
// tables.
constexpr int16_t kDocumentVariant = 160;
constexpr int32_t kComponent = 180;
constexpr int16_t kVersionColumn = 17; // korvnrs
// Tries per mark before the numbering gives up on a group that other clients keep filling.
constexpr int32_t kNumberAttempts = 100;

// The highest number of the marks without status data set of a document variant, page and
// variant (a mark of variant 0 or NULL counts for every variant); 0 when there is none.
int32_t HighestNumber(SQLAccess *access, int32_t dva, int32_t variant, int16_t page, int16_t &highest) {
    highest = 0;
    // With variant 0 the variant condition is dropped, so marks of every variant count: numbers 3
    // in variant 7 and 5 in variant 9 give 5, while asking for variant 7 gives 3. The shorter text
    // has no :3, which is why that bind depends on the variant too.
    const char *sql = variant != 0
                          ? "SELECT MAX(korshas) FROM kor WHERE korobjkeyi = :1 AND korsnrs = :2 AND (korvarkeyi = :3 "
                            "OR korvarkeyi IS NULL OR korvarkeyi = 0) AND (korsdskeyi = 0 OR korsdskeyi IS NULL )"
                          : "SELECT MAX(korshas) FROM kor WHERE korobjkeyi = :1 AND korsnrs = :2 AND (korsdskeyi = 0 "
                            "OR korsdskeyi IS NULL )";
    int32_t rc = access->Compile(sql);
    if (rc == 0)
        rc = access->BindInt(0, dva, 0);
    if (rc == 0)
        rc = access->BindShort(1, page, 0);
    if (rc == 0 && variant != 0)
        rc = access->BindInt(2, variant, 0);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0)
        rc = access->Fetch();
    if (rc == 0) {
        // MAX without GROUP BY yields one row even when no mark matches, and its value is then
        // NULL. The NULL test keeps highest at 0, so the first number handed out is 1.
        int16_t value = 0;
        rc = access->GetValue(0, value);
        if (rc == 0 && !access->IsNull(0))
            highest = value;
    }
    // End of data counts as "no marks", not as a failure. EndSelect runs on the error paths too,
    // before the caller compiles its next statement on the same access.
    if (rc == kEndOfData)
        rc = 0;
    access->EndSelect();
    return rc;
}

} // namespace simple_kor_mgr

using namespace simple_kor_mgr;

int32_t SimpleKorMgr::LoadByProList(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    korData row;
    // The head stops right after IN so that the element list can follow, and the tail closes the
    // outer subquery. A mark must carry exactly its component's variant and korsdskeyi 0; a NULL
    // in either column matches nothing in this row comparison.
    const char *head =
        "SELECT /*+ INDEX(kor kor_i2) */ %I FROM %T WHERE ( korobjkeyi, kortyps, korvarkeyi, korsdskeyi "
        ") IN ( SELECT /*+ INDEX(kom kom_i2) */ komkeyi, 180, komkavkeyi, 0 FROM kom WHERE komprokeyi IN ";
    if (variant == 0)
        return SqlLoadRowsByList(*this, row, head, elements, " )", {}, rows);
    return SqlLoadRowsByList(*this, row, head, elements, " AND ( komkavkeyi = :1 OR komkavkeyi = 0 ) )",
                             {SqlBind::Int(1, variant)}, rows);
}

// The variant is not passed in: the statement takes it from the element's own pro row through
// prokavkeyi.
int32_t SimpleKorMgr::LoadByProSds(const proKeyObj &element, int32_t sds, ZTObjArr &rows) {
    korData row;
    return SqlLoadRows(*this, row,
                       "SELECT DISTINCT %A FROM %T, pro, kom WHERE prokeyi = :1 AND komprokeyi = prokeyi AND "
                       "korobjkeyi = komkeyi AND ( korvarkeyi = 0 OR korvarkeyi IS NULL OR korvarkeyi = prokavkeyi ) "
                       "AND korsdskeyi = :2 AND kortyps = :3",
                       {SqlBind::Int(1, element.prokeyi), SqlBind::Int(2, sds), SqlBind::Int(3, kComponent)}, rows);
}

int32_t SimpleKorMgr::LoadByDva(const dvaKeyObj &dva, const kavKeyObj &variant, ZTObjArr &rows) {
    korData row;
    return SqlLoadRows(
        *this, row,
        "SELECT DISTINCT %A FROM %T WHERE korobjkeyi = :1 AND ( korvarkeyi = 0 OR korvarkeyi IS NULL "
        "OR korvarkeyi = :2 ) AND kortyps = :3 AND ( korsdskeyi = 0 OR korsdskeyi IS NULL )",
        {SqlBind::Int(1, dva.dvakeyi), SqlBind::Int(2, variant.kavkeyi), SqlBind::Short(3, kDocumentVariant)}, rows);
}

// Narrows LoadByDva to one page and one korsdskeyi value. That value is compared by equality, so
// with sds 0 a mark whose korsdskeyi is NULL is found by LoadByDva but not here.
int32_t SimpleKorMgr::LoadByDvaPage(const dvaKeyObj &dva, const kavKeyObj &variant, int16_t page, int32_t sds,
                                    ZTObjArr &rows) {
    korData row;
    return SqlLoadRows(*this, row,
                       "SELECT DISTINCT %A FROM %T WHERE korobjkeyi = :1 AND ( korvarkeyi = 0 OR korvarkeyi IS NULL "
                       "OR korvarkeyi = :2 ) AND kortyps = :3 AND korsnrs = :4 AND korsdskeyi = :5",
                       {SqlBind::Int(1, dva.dvakeyi), SqlBind::Int(2, variant.kavkeyi),
                        SqlBind::Short(3, kDocumentVariant), SqlBind::Short(4, page), SqlBind::Int(5, sds)},
                       rows);
}

// Marks with a korsdskeyi are inserted with the korshas they came with; the others get the next
// free number of their document variant, page and variant. The key and number go into a copy, so
// the caller learns the new key through keys and not from row.
int32_t SimpleKorMgr::InsertNumbered(const korData &row, ZTObjArr &keys) {
    if (row.korobjkeyi == 0)
        return VESKNGERR_DVA_NOT_IN_DB;
    if (!access)
        return ZTErr::SQL_DISCON;
    korData copy(row);
    if (copy.korsdskeyi != 0)
        return SqlInsertReturningKey(*this, copy, SqlKey::Generate, keys);
    // The key is drawn here with the number; a caller's own key would bypass that.
    if (copy.korkeyi != 0)
        return VESKNGERR_KOR_HASKEY;
    int32_t rc = GenerateNewKey(copy, access);
    int16_t number = 0;
    if (rc == 0)
        rc = HighestNumber(access, copy.korobjkeyi, copy.korvarkeyi, copy.korsnrs, number);
    if (rc)
        return rc;
    ++number;
    // The column values take the markers :1 to :n and the NOT EXISTS test continues with :n+1 to
    // :n+4. Binds count from 0, so with 20 columns the document variant is marker :21 but bind
    // index 20.
    const int32_t n = copy.ColumnCount();
    // Testing the number and inserting the row are one statement. A taken number makes the SELECT
    // return no row, so nothing is inserted and no SQL error arises. DISTINCT keeps several dbv
    // rows from producing several inserts.
    ZTString tmpl("INSERT INTO kor (%I) SELECT DISTINCT %V FROM dbv WHERE NOT EXISTS (SELECT /*+ INDEX(kor2 kor_i2) "
                  "*/ 1 FROM kor kor2 WHERE kor2.korobjkeyi = :");
    tmpl.Append(ZTStringFromLong(n + 1));
    tmpl.AppendText(" AND kor2.korsnrs = :");
    tmpl.Append(ZTStringFromLong(n + 2));
    tmpl.AppendText(" AND (kor2.korvarkeyi = :");
    tmpl.Append(ZTStringFromLong(n + 3));
    tmpl.AppendText(" OR kor2.korvarkeyi IS NULL OR kor2.korvarkeyi = 0) AND (kor2.korsdskeyi = 0 OR "
                    "kor2.korsdskeyi IS NULL) AND kor2.korshas = :");
    tmpl.Append(ZTStringFromLong(n + 4));
    tmpl.AppendText(")");
    ZTString sql;
    ExpandStatementPlaceholders(sql, copy, tmpl.GetText());
    if (sql.IsEmpty())
        return ZTErr::ALLOCERR;
    ZTKeyArr columns;
    rc = CollectColumns(copy, columns, 0);
    // Attempt and number advance together. If HighestNumber gave 4 and another client has since
    // stored 5, the first pass affects no row and the second inserts 6. The columns are bound
    // again in each pass because korshas is one of them.
    for (int32_t attempt = 0; rc == 0 && attempt < kNumberAttempts; ++attempt, ++number) {
        copy.korshas = number;
        rc = access->Compile(sql.GetText());
        if (rc == 0)
            rc = BindColumns(copy, access, columns, 0, 1);
        if (rc == 0)
            rc = access->BindInt(static_cast<int16_t>(n), copy.korobjkeyi, 0);
        if (rc == 0)
            rc = access->BindShort(static_cast<int16_t>(n + 1), copy.korsnrs, 0);
        if (rc == 0)
            rc = access->BindInt(static_cast<int16_t>(n + 2), copy.korvarkeyi, 0);
        if (rc == 0)
            rc = access->BindShort(static_cast<int16_t>(n + 3), number, 0);
        if (rc == 0)
            rc = access->Execute(0);
        if (rc == 0 && access->RowsAffected() != 0)
            return keys.Add(korKeyObj(copy.korkeyi, copy.korsdskeyi));
    }
    // Every number tried was taken: nothing was inserted, so no key is handed out.
    return rc ? rc : VESKNGERR_KOR_NUMBERS_TAKEN;
}

// The key argument is ignored: the row to update is found through the key columns of row itself.
// The work is done on a copy, so the caller's row keeps the version it came with.
int32_t SimpleKorMgr::UpdateChecked(const korKeyObj &, const korData &row, int32_t force) {
    if (!access)
        return ZTErr::SQL_DISCON;
    korData copy(row);
    ZTKeyArr keyColumns;
    int32_t rc = CollectKeyColumns(copy, keyColumns);
    if (rc == 0)
        rc = RunStatement(copy, access, force ? 9 : 8, nullptr, nullptr, &keyColumns, kVersionColumn);
    // An update that hits no row is not an SQL error, so it is turned into one here: as a version
    // difference normally, as a failed update when forced.
    if (rc == 0 && access->RowsAffected() == 0)
        return ReportRowError(copy, force ? ZTErr::SQL_NOUPD : VESKNGERR_KOR_VERSDIFF);
    return rc;
}

int32_t SimpleKorMgr::DeleteByKom(const komKeyObj &component) {
    korData row;
    // A component with a variant loses the marks of that variant and of variant 0, while marks of
    // other variants stay. With variant 0 the marks of every variant go.
    if (component.komkavkeyi != 0)
        return SqlExecute(
            *this, row,
            "DELETE FROM %T WHERE korobjkeyi = :1 AND kortyps = :2 AND ( korvarkeyi = :3 OR korvarkeyi "
            "= 0 )",
            {SqlBind::Int(1, component.komkeyi), SqlBind::Short(2, kComponent), SqlBind::Int(3, component.komkavkeyi)});
    return SqlExecute(*this, row, "DELETE FROM %T WHERE korobjkeyi = :1 AND kortyps = :2",
                      {SqlBind::Int(1, component.komkeyi), SqlBind::Short(2, kComponent)});
}

// The document variants are looked up in dva by the statement itself, so this must run while those
// dva rows still exist. Afterwards the subquery is empty and nothing is deleted, without an error.
int32_t SimpleKorMgr::DeleteByDok(const dokKeyObj &document) {
    korData row;
    return SqlExecute(*this, row,
                      "DELETE FROM %T WHERE korobjkeyi IN (SELECT dvakeyi FROM dva WHERE dvadokkeyi = :1) AND kortyps "
                      "= :2",
                      {SqlBind::Int(1, document.dokkeyi), SqlBind::Short(2, kDocumentVariant)});
}

int32_t SimpleKorMgr::DeleteByDva(const dvaKeyObj &dva) {
    korData row;
    return SqlExecute(*this, row, "DELETE FROM %T WHERE korobjkeyi = :1 AND kortyps = :2",
                      {SqlBind::Int(1, dva.dvakeyi), SqlBind::Short(2, kDocumentVariant)});
}

// Deletes every mark of the document variant that the dvf row names, on all pages and in all
// variants. The dvf row must still exist for the lookup.
int32_t SimpleKorMgr::DeleteByDvf(const dvfKeyObj &dvf) {
    korData row;
    return SqlExecute(*this, row,
                      "DELETE FROM %T WHERE korobjkeyi IN (SELECT dvfdvakeyi FROM dvf WHERE dvfkeyi = :1) AND kortyps "
                      "= :2",
                      {SqlBind::Int(1, dvf.dvfkeyi), SqlBind::Short(2, kDocumentVariant)});
}

int32_t SimpleKorMgr::NumberMarks(const dvaKeyObj &dva, const kavKeyObj &variant, int16_t page) {
    if (!access)
        return ZTErr::SQL_DISCON;
    // The keys are gathered before the first update because the updates compile on the same access
    // as this select. The order by korkeyi decides which mark gets the lower number.
    ZTObjArr marks;
    int32_t rc = access->Compile("SELECT korkeyi FROM kor WHERE korobjkeyi = :1 AND korsnrs = :2 AND (korvarkeyi = "
                                 ":3 OR korvarkeyi IS NULL OR korvarkeyi = 0) AND (korsdskeyi = 0 OR korsdskeyi IS "
                                 "NULL) AND korshas = 0 ORDER BY korkeyi");
    if (rc == 0)
        rc = access->BindInt(0, dva.dvakeyi, 0);
    if (rc == 0)
        rc = access->BindShort(1, page, 0);
    if (rc == 0)
        rc = access->BindInt(2, variant.kavkeyi, 0);
    if (rc == 0)
        rc = access->Execute(0);
    rc = SqlFetchEach(access, rc, [&](SQLAccess *c) {
        int32_t key = 0;
        const int32_t rc = SqlReadColumns(c, key);
        return rc ? rc : marks.Add(korKeyObj(key, 0));
    });
    if (rc || marks.GetCount() == 0)
        return rc;
    int16_t number = 0;
    rc = HighestNumber(access, dva.dvakeyi, variant.kavkeyi, page, number);
    ++number;
    // With 4 as the highest number, marks 10 and 12 get 5 and 6. If another client takes 5 first,
    // the update of mark 10 affects no row, the inner loop raises the number, and the marks get 6
    // and 7.
    for (int32_t i = 0; rc == 0 && i < marks.GetCount(); ++i, ++number) {
        const int32_t key = static_cast<korKeyObj *>(marks.GetAt(i))->korkeyi;
        bool done = false;
        for (int32_t attempt = 0; rc == 0 && !done && attempt < kNumberAttempts; ++attempt) {
            // Page, variant and document variant are read from the mark's own row, so just the key
            // and the number are bound; the number goes in twice, as :2 to store and :3 to test.
            // korvnrs rises as well, the column UpdateChecked passes as its version column.
            rc = access->Compile(
                "UPDATE kor kor1 SET kor1.korshas = :2, kor1.korvnrs = kor1.korvnrs + 1 WHERE kor1.korkeyi = :1 AND "
                "(kor1.korsdskeyi = 0 OR kor1.korsdskeyi IS NULL) AND NOT EXISTS (SELECT 1 FROM kor kor2 WHERE "
                "kor2.korobjkeyi = kor1.korobjkeyi AND kor2.korsnrs = kor1.korsnrs AND (kor2.korvarkeyi = "
                "kor1.korvarkeyi OR kor2.korvarkeyi IS NULL OR kor2.korvarkeyi = 0) AND (kor2.korsdskeyi = 0 OR "
                "kor2.korsdskeyi IS NULL) AND kor2.korshas = :3)");
            if (rc == 0)
                rc = access->BindInt(0, key, 0);
            if (rc == 0)
                rc = access->BindShort(1, number, 0);
            if (rc == 0)
                rc = access->BindShort(2, number, 0);
            if (rc == 0)
                rc = access->Execute(0);
            if (rc == 0 && access->RowsAffected() != 0)
                done = true;
            else if (rc == 0)
                ++number;
        }
        // A mark that found every number taken stays unnumbered: say so instead of moving on.
        if (rc == 0 && !done)
            rc = VESKNGERR_KOR_NUMBERS_TAKEN;
    }
    // The updates were run directly on the table, so cached copies of these marks could still show
    // number 0 and the earlier version.
    if (rc == 0)
        rc = CacheDropAll(marks);
    return rc;
}

// Yields one record per job and symbol, not per mark: three marks with the same symbol in one job
// give a single record, entered with 1. After a failure the list is empty, not partly filled.
int32_t SimpleKorMgr::LoadJobMarkSymbols(const ZTObjArr &jobs, JobDocCorrCounterArr &counters) {
    counters.SetSize(0);
    if (!access || jobs.GetCount() == 0)
        return 0;
    ZTStrArr lists;
    int32_t rc = BuildRowInLists(jobs, lists, 0);
    korData row;
    for (int32_t i = 0; rc == 0 && i < lists.GetCount(); ++i) {
        // The blank after ":1" keeps the marker apart from the keyword.
        ZTString sql("SELECT DISTINCT aufkeyi, korsyms FROM auf, wob, dva, %T WHERE aufwobkeyi = wobkeyi AND "
                     "wobobjkeyi = dvadokkeyi AND korobjkeyi = dvakeyi AND (korvarkeyi = wobvarkeyi OR korvarkeyi = 0 "
                     "OR korvarkeyi IS NULL) AND wobtyps = 150 AND korflfs = 0 AND korsdskeyi = 0 AND kortyps = :1 "
                     "AND aufkeyi IN ");
        sql.Append(lists.GetAt(i));
        rc = SqlEachRowFor(access, row, sql, {SqlBind::Short(1, kDocumentVariant)}, [&](SQLAccess *c) {
            JobDocCorrCounter record;
            int32_t job = 0;
            int16_t symbol = 0;
            if (int32_t rc = SqlReadColumns(c, job, symbol))
                return rc;
            record.Init(job, symbol, 1);
            return counters.Add(record);
        });
    }
    if (rc) {
        access->EndSelect();
        counters.SetSize(0);
    }
    return rc;
}

// A mark of variant 0 or NULL counts for each listed variant of its document. Two marks of variant
// 5 and one of variant 0, all with the same symbol, give the document in variant 5 a count of 3.
int32_t SimpleKorMgr::LoadDocMarkCounts(const ZTObjArr &documents, DocCorrCounterArr &counters) {
    counters.SetSize(0);
    if (documents.GetCount() == 0 || !access)
        return 0;
    ZTStrArr lists;
    int32_t rc = BuildRowInLists(documents, lists, 0);
    korData row;
    for (int32_t i = 0; rc == 0 && i < lists.GetCount(); ++i) {
        // Grouped by the plain column list: a parenthesised one is a row value to some databases.
        ZTString sql(
            "SELECT DISTINCT dokkeyi, dokkavkeyi, korsyms, COUNT(*) FROM dok, dva, %T WHERE dokkeyi = "
            "dvadokkeyi AND korobjkeyi = dvakeyi AND (korvarkeyi = dokkavkeyi OR korvarkeyi = 0 OR korvarkeyi "
            "IS NULL) AND korflfs = 0 AND korsdskeyi = 0 AND (dokkeyi, dokkavkeyi) IN <DOKKAVLIST> AND kortyps "
            "= :1 GROUP BY dokkeyi, dokkavkeyi, korsyms ORDER BY dokkeyi");
        sql.Replace("<DOKKAVLIST>", lists.GetAt(i), 1);
        rc = SqlEachRowFor(access, row, sql, {SqlBind::Short(1, kDocumentVariant)}, [&](SQLAccess *c) {
            DocCorrCounter record;
            int16_t symbol = 0;
            if (int32_t rc =
                    SqlReadColumns(c, record.document.dokkeyi, record.document.dokkavkeyi, symbol, record.count))
                return rc;
            record.symbol = symbol;
            return counters.Add(record);
        });
    }
    if (rc)
        counters.SetSize(0);
    return rc;
}

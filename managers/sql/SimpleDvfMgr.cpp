// Document-variant files: the reads that are not one idiom, the inserts per project variant and
// the editor entry, which is claimed and released by conditional updates so that two sessions
// never both hold a file.
#include "managers/sql/SimpleDvfMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_dvf_mgr {

// Loads, inserts and marks the dvf rows, which join a document variant to a project variant.
// Single-file reads share LoadOneRow, which merges its result into the cache; reads of a few
// columns by file key share FetchForKey, which leaves the select open for its caller. The editor
// column is changed by one conditional UPDATE, and the cached row is then adjusted to match.
constexpr int32_t kEndOfData = 1;
constexpr int32_t kDocumentChunk = 200;

// One file by a statement of two int binds; no row is the table's not-found code.
int32_t LoadOneRow(SimpleDvfMgr &mgr, const char *sql, int32_t first, int32_t second, dvfData &out) {
    // The output is cleared before anything can fail, so a missing file or a failed load never
    // leaves the caller with a previous row.
    out.Clear();
    if (!mgr.GetAccess())
        return 0;
    dvfData row;
    ZTObjArr rows;
    int32_t rc = SqlLoadRows(mgr, row, sql, {SqlBind::Int(1, first), SqlBind::Int(2, second)}, rows, SqlFlag::NoCache);
    if (rc == 0 && rows.GetCount() == 0)
        rc = VESKNGERR_DVF_NOT_IN_DB;
    if (rc == 0) {
        out = *static_cast<const dvfData *>(rows.GetAt(0));
        rc = mgr.CacheMerge(out);
    }
    return rc;
}

// A statement whose "%K" is the file's key, run up to its first row (1: none).
int32_t FetchForKey(SQLAccess *access, const dvfKeyObj &key, const char *sql) {
    // Whatever the result, the caller must call EndSelect afterwards, because the columns of the
    // fetched row are still to be read from the open statement.
    int32_t rc = CompileForDataSet(key, access, ZTString(sql));
    if (rc == 0)
        rc = BindKeyColumns(key, access);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0)
        rc = access->Fetch(0);
    return rc;
}

} // namespace simple_dvf_mgr

using namespace simple_dvf_mgr;

int32_t SimpleDvfMgr::LoadByDva(const dvaKeyObj &docVariant, int32_t ordered, ZTObjArr &rows) {
    // The ordered form joins kav for its sort column, so a file whose project variant has no kav
    // row is absent from it.
    if (ordered) {
        dvfData row;
        return SqlLoadRows(*this, row,
                           "SELECT %A FROM %T, kav WHERE dvfdvakeyi = :1 AND dvfkavkeyi = kavkeyi ORDER BY kavbezc",
                           {SqlBind::Int(1, docVariant.dvakeyi)}, rows);
    }
    dvfData pattern;
    pattern.dvfdvakeyi = docVariant.dvakeyi;
    return LoadMatching(pattern, rows);
}

// With join set, files are found through every document variant that belongs to the document, so
// one document can yield several. Without it, just the document variant entered in dokdvakeyi
// counts.
int32_t SimpleDvfMgr::LoadByDoks(const ZTObjArr &doks, int32_t join, ZTObjArr &rows) {
    dvfData row;
    return SqlLoadRowsByPairText(
        *this, row,
        join ? "SELECT %A FROM %T, dok, dva WHERE ( dokkeyi, dokkavkeyi ) IN (%IN%) AND dvfkavkeyi = dokkavkeyi AND "
               "dvfdvakeyi = dvakeyi AND dvadokkeyi = dokkeyi"
             : "SELECT %A FROM %T, dok WHERE ( dokkeyi, dokkavkeyi ) IN (%IN%) AND dokdvakeyi = dvfdvakeyi AND "
               "dvfkavkeyi = dokkavkeyi ",
        "%IN%", doks, kDocumentChunk, rows);
}

int32_t SimpleDvfMgr::LoadByDvaKav(int32_t docVariant, int32_t variant, dvfData &row) {
    return LoadOneRow(*this, "SELECT %A FROM %T WHERE dvfdvakeyi = :1 AND dvfkavkeyi = :2", docVariant, variant, row);
}

int32_t SimpleDvfMgr::LoadByDok(const dokKeyObj &dok, dvfData &row) {
    return LoadOneRow(*this,
                      "SELECT %A FROM %T, dok WHERE dokkeyi = :1 AND dokkavkeyi = :2 AND dvfdvakeyi = dokdvakeyi AND "
                      "dvfkavkeyi = dokkavkeyi",
                      dok.dokkeyi, dok.dokkavkeyi, row);
}

int32_t SimpleDvfMgr::InsertForKavs(const dvfData &row, const ZTObjArr &variants, ZTObjArr &keys) {
    if (row.dvfdvakeyi == 0)
        return VESKNGERR_DVA_NOT_IN_DB;
    dvfData copy(row);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        // The key is reset on each pass because the insert leaves the drawn key in copy; otherwise
        // the second row would start out with the key of the first.
        copy.dvfkeyi = 0;
        copy.dvfkavkeyi = SqlFirstKey(variants.GetAt(i));
        rc = Insert(copy, 1, 1);
        if (rc == 0)
            rc = keys.Add(dvfKeyObj(copy.dvfkeyi));
    }
    return rc;
}

int32_t SimpleDvfMgr::InsertChecked(dvfData &row) {
    if (row.dvfdvakeyi == 0)
        return VESKNGERR_DVA_NOT_IN_DB;
    return SqlInsertInPlace(*this, row, SqlKey::Generate);
}

int32_t SimpleDvfMgr::LoadEditor(const dvfKeyObj &key, ZTWString &editor) {
    editor = ZTWString();
    if (!access)
        return 0;
    int32_t rc = FetchForKey(access, key, "SELECT dvfbenc FROM %T WHERE %K");
    if (rc == 0)
        rc = access->GetValue(0, editor);
    access->EndSelect();
    // A missing file is reported like a file without an editor: code 0 and an empty name.
    return rc == kEndOfData ? 0 : rc;
}

// The WHERE clause tests and the SET writes in one statement, so no other session can get in
// between. If A claims a free file, changed is 1; a claim by B then matches no row and gives rc 0
// with changed 0. A release by B also changes nothing, since it matches on the user name. Callers
// must therefore look at changed, not just at rc.
int32_t SimpleDvfMgr::SetEditor(const dvfKeyObj &key, const ZTWString &user, int32_t claim, int32_t &changed) {
    dvfData row;
    const SqlBinds binds = {SqlBind::Int(1, key.dvfkeyi), SqlBind::WText(2, user)};
    // An empty editor is tested both ways because Oracle stores '' as NULL, where a comparison
    // with '' is never true.
    int32_t rc = claim
                     ? SqlExecute(*this, row,
                                  "UPDATE %T SET dvfbenc = :2 WHERE dvfkeyi = :1 AND (dvfbenc = '' OR dvfbenc IS NULL)",
                                  binds, &changed, nullptr)
                     : SqlExecute(*this, row, "UPDATE %T SET dvfbenc = '' WHERE dvfkeyi = :1 AND dvfbenc = :2", binds,
                                  &changed, nullptr);
    // A back end that cannot count (-1) gives no claim the caller could rely on.
    changed = rc == 0 && changed > 0 ? 1 : 0;
    if (changed) {
        // The cached file follows the database instead of being dropped: its holders see the editor.
        if (cache)
            if (auto *cached = dynamic_cast<dvfData *>(cache->Find(key)))
                cached->dvfbenc = claim ? user : ZTWString();
    }
    return rc;
}

int32_t SimpleDvfMgr::LoadKatAndVgb(const dvfKeyObj &key, katKeyObj &kat, vgbKeyObj &vgb) {
    kat.Clear();
    vgb.Clear();
    if (!access)
        return 0;
    int32_t rc = FetchForKey(access, key,
                             "SELECT kavkatkeyi, dvavgbkeyi FROM %T, kav, dva WHERE kavkeyi = dvfkavkeyi AND dvakeyi = "
                             "dvfdvakeyi AND %K");
    if (rc == 0)
        rc = SqlReadColumns(access, kat.katkeyi, vgb.vgbkeyi);
    access->EndSelect();
    // Runs for end of data too, before that code is turned into 0, so a missing file gives two
    // cleared keys.
    if (rc) {
        kat.Clear();
        vgb.Clear();
    }
    return rc == kEndOfData ? 0 : rc;
}

int32_t SimpleDvfMgr::DropCached(const ZTKeyArr &files) {
    return SqlDropCachedOfClass(*this, dvfData::kClassId, &files);
}

int32_t SimpleDvfMgr::DropCached() {
    return SqlDropCachedOfClass(*this, dvfData::kClassId, nullptr);
}

// Document variant files: the files of a document variant (optionally ordered by the name of the
// project variant), of lists of documents, one file by variants or by document, the inserts, and
// the editor entry that one user claims and releases in a guarded UPDATE.
#include "managers/sql/SimpleDvfMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/vgbData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_dvf_mgr {

constexpr int32_t kEndOfData = 1;

// The one file a selection by two keys finds: 0xE0012 without a row; the row read is merged.
int32_t LoadOneFile(GenericDBMgr &mgr, const char16_t *sql, int32_t first, int32_t second, dvfData &row) {
    row.Clear();
    SQLAccess *cursor = mgr.GetAccess();
    if (!cursor)
        return 0;
    dvfData read;
    int32_t rc = CompileForDataSetW(read, cursor, ZTWString(sql));
    if (rc == 0)
        rc = cursor->BindInt(0, first, 0);
    if (rc == 0)
        rc = cursor->BindInt(1, second, 0);
    if (rc == 0)
        rc = cursor->Execute(0);
    if (rc == 0)
        rc = FetchIntoDataSet(read, cursor);
    cursor->EndSelect();
    if (rc == kEndOfData)
        return VESKNGERR_DVF_NOT_IN_DB;
    if (rc)
        return rc;
    row = read;
    return mgr.GetCache() ? mgr.CacheMerge(row) : 0;
}

} // namespace simple_dvf_mgr

using namespace simple_dvf_mgr;

int32_t SimpleDvfMgr::LoadByDva(const dvaKeyObj &docVariant, int32_t ordered, ZTObjArr &rows) {
    dvfData row;
    if (ordered)
        return SqlLoadRows(*this, row,
                           "SELECT %A FROM %T, kav WHERE dvfdvakeyi = :1 AND dvfkavkeyi = kavkeyi ORDER BY "
                           "kavbezc",
                           {SqlBind::Int(1, docVariant.dvakeyi)}, rows);
    row.dvfdvakeyi = docVariant.dvakeyi;
    rows.Reset(0);
    const int32_t rc = LoadMatching(row, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleDvfMgr::LoadByDoks(const ZTObjArr &documents, int32_t join, ZTObjArr &rows) {
    dvfData row;
    return SqlLoadRowsByPairs(*this, row,
                              join ? u"SELECT %A FROM %T, dok, dva WHERE ( dokkeyi, dokkavkeyi ) IN (%IN%) AND "
                                     u"dvfkavkeyi = dokkavkeyi AND dvfdvakeyi = dvakeyi AND dvadokkeyi = dokkeyi"
                                   : u"SELECT %A FROM %T, dok WHERE ( dokkeyi, dokkavkeyi ) IN (%IN%) AND dokdvakeyi = "
                                     u"dvfdvakeyi AND dvfkavkeyi = dokkavkeyi ",
                              documents, rows);
}

int32_t SimpleDvfMgr::LoadByDvaKav(int32_t docVariant, int32_t variant, dvfData &row) {
    return LoadOneFile(*this, u"SELECT %A FROM %T WHERE dvfdvakeyi = :1 AND dvfkavkeyi = :2", docVariant, variant, row);
}

int32_t SimpleDvfMgr::LoadByDok(const dokKeyObj &document, dvfData &row) {
    return LoadOneFile(*this,
                       u"SELECT %A FROM %T, dok WHERE dokkeyi = :1 AND dokkavkeyi = :2 AND dvfdvakeyi = dokdvakeyi AND "
                       u"dvfkavkeyi = dokkavkeyi",
                       document.dokkeyi, document.dokkavkeyi, row);
}

int32_t SimpleDvfMgr::InsertForKavs(const dvfData &row, const ZTObjArr &variants, ZTObjArr &keys) {
    if (row.dvfdvakeyi == 0)
        return VESKNGERR_DVA_NOT_IN_DB;
    return SqlInsertPerVariant(*this, row, "dvfkavkeyi", variants, 1, keys);
}

int32_t SimpleDvfMgr::InsertChecked(dvfData &row) {
    if (row.dvfdvakeyi == 0)
        return VESKNGERR_DVA_NOT_IN_DB;
    return GenericDBMgr::Insert(row, 1, 1);
}

int32_t SimpleDvfMgr::LoadEditor(const dvfKeyObj &key, ZTWString &editor) {
    editor = ZTWString();
    if (!access)
        return 0;
    int32_t rc = CompileForDataSet(key, access, ZTString("SELECT dvfbenc FROM %T WHERE %K"));
    if (rc == 0)
        rc = BindKeyColumns(key, access);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc)
        return rc;
    rc = access->Fetch(0);
    if (rc == 0)
        rc = access->GetValue(0, editor);
    access->EndSelect();
    return rc == kEndOfData ? 0 : rc;
}

int32_t SimpleDvfMgr::SetEditor(const dvfKeyObj &key, const ZTWString &user, int32_t claim, int32_t &changed) {
    changed = 0;
    if (!access)
        return 0;
    // Both statements are guarded: a file held by another user is neither taken nor given up.
    dvfData row;
    int32_t rows = 0;
    const int32_t rc =
        SqlExecute(*this, row,
                   claim ? "UPDATE %T SET dvfbenc = :2 WHERE dvfkeyi = :1 AND (dvfbenc = '' OR dvfbenc IS NULL)"
                         : "UPDATE %T SET dvfbenc = '' WHERE dvfkeyi = :1 AND dvfbenc = :2",
                   {SqlBind::Int(1, key.dvfkeyi), SqlBind::WText(2, user)}, &rows);
    if (rc)
        return rc;
    changed = rows > 0 ? 1 : 0;
    // The cached row follows the change.
    if (changed && cache)
        if (auto *cached = dynamic_cast<dvfData *>(cache->Find(key)))
            cached->dvfbenc = claim ? user : ZTWString();
    return 0;
}

int32_t SimpleDvfMgr::LoadKatAndVgb(const dvfKeyObj &key, katKeyObj &project, vgbKeyObj &templ) {
    project = katKeyObj();
    templ = vgbKeyObj();
    if (!access)
        return 0;
    int32_t rc = CompileForDataSet(
        key, access,
        ZTString("SELECT kavkatkeyi, dvavgbkeyi FROM %T, kav, dva WHERE kavkeyi = dvfkavkeyi AND dvakeyi = dvfdvakeyi "
                 "AND %K"));
    if (rc == 0)
        rc = BindKeyColumns(key, access);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0)
        rc = access->Fetch(0);
    if (rc == 0)
        rc = access->GetValue(0, project.katkeyi);
    if (rc == 0)
        rc = access->GetValue(1, templ.vgbkeyi);
    access->EndSelect();
    return rc == kEndOfData ? 0 : rc;
}

int32_t SimpleDvfMgr::DropCached(const ZTKeyArr *keys) {
    return SqlDropCachedOfClass(*this, dvfData::kClassId, keys);
}

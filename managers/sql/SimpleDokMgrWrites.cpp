// The document reads that may bypass the object cache, and the document inserts with their
// reference checks.
#include "managers/sql/SimpleDokMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_dok_mgr_writes {

constexpr const char *kByKey = "SELECT %A FROM %T WHERE dokkeyi = :1 AND dokkavkeyi = :2";
// The file row names the document variant and the project variant; the variant's document in
// that project variant is the one asked for.
constexpr const char *kByFile = "SELECT %A FROM %T WHERE EXISTS ( SELECT 1 FROM dvf, dva WHERE dvfkeyi = :1 AND "
                                "dvakeyi = dvfdvakeyi AND dvadokkeyi = dok.dokkeyi AND dvfkavkeyi = dok.dokkavkeyi )";

// The first row of a selection into row; none gives the document's not-found code.
int32_t FirstRow(GenericDBMgr &mgr, const char *sql, SqlBinds binds, dokData &row, bool fresh) {
    row = dokData();
    if (!mgr.GetAccess())
        return 0;
    dokData scratch;
    ZTObjArr rows;
    const int32_t rc = SqlLoadRows(mgr, scratch, sql, binds, rows, fresh ? SqlFlag::NoCache : SqlFlag::None);
    if (rc)
        return rc;
    if (rows.GetCount() == 0)
        return VESKNGERR_DOK_NOT_IN_DB;
    row = *static_cast<const dokData *>(rows.GetAt(0));
    return 0;
}

} // namespace simple_dok_mgr_writes

int32_t SimpleDokMgr::LoadByFile(const dvfKeyObj &file, dokData &row, int32_t fresh) {
    return simple_dok_mgr_writes::FirstRow(*this, simple_dok_mgr_writes::kByFile, {SqlBind::Int(1, file.dvfkeyi)},
                                           row, fresh != 0);
}

int32_t SimpleDokMgr::LoadByKey(const dokKeyObj &key, dokData &row, int32_t fresh) {
    if (!fresh)
        return SqlLoadOne(*this, key, row, VESKNGERR_DOK_NOT_IN_DB);
    return simple_dok_mgr_writes::FirstRow(*this, simple_dok_mgr_writes::kByKey,
                                           {SqlBind::Int(1, key.dokkeyi), SqlBind::Int(2, key.dokkavkeyi)}, row, true);
}

int32_t SimpleDokMgr::InsertForVariants(const dokData &row, const ZTKeyArr &variants, ZTObjArr &keys) {
    keys.Reset(0);
    if (row.dokkatkeyi == 0)
        return VESKNGERR_KAT_NOT_IN_DB;
    dokData copy(row);
    copy.dokkeyi = 0;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        copy.dokkavkeyi = variants.GetAt(i);
        rc = SqlInsertReturningKey(*this, copy, i == 0 ? SqlKey::Generate : SqlKey::Given, keys);
        // The later variants share the key the first insert drew.
        if (rc == 0 && i == 0)
            copy.dokkeyi = static_cast<const dokKeyObj *>(keys.GetAt(0))->dokkeyi;
    }
    if (rc)
        keys.Reset(0);
    return rc;
}

int32_t SimpleDokMgr::Insert(const dokData &row) {
    if (row.dokkatkeyi == 0)
        return VESKNGERR_KAT_NOT_IN_DB;
    if (row.dokkavkeyi == 0)
        return VESKNGERR_KAV_NOT_IN_DB;
    if (row.dokvgbkeyi == 0)
        return VESKNGERR_VGB_NOT_IN_DB;
    return SqlInsert(*this, row, SqlKey::Generate);
}

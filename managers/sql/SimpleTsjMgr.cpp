// Transfer service jobs: loads over key lists (never cached) and the insert that hands back
// the key, drawn or the caller's.
#include "managers/sql/SimpleTsjMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/string/ZTString.h"
#include "db/SQLKeyIterator.h"
#include "managers/sql/SqlIdioms.h"

int32_t SimpleTsjMgr::LoadByKeys(const ZTObjArr &keys, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access || keys.GetCount() == 0)
        return 0;
    ZTStrArr lists;
    int32_t rc = BuildRowInLists(keys, lists, tsjKeyObj::kClassId);
    tsjData row;
    for (int32_t i = 0; rc == 0 && i < lists.GetCount(); ++i) {
        ZTString sql("SELECT %A FROM %T WHERE ( tsjkeyi ) IN ");
        sql.Append(lists.GetAt(i));
        rc = SqlLoadRows(*this, row, sql.GetText(), {}, rows, SqlFlag::Append | SqlFlag::KeepPartial | SqlFlag::NoCache);
    }
    return rc;
}

int32_t SimpleTsjMgr::Insert(const tsjData &row, tsjKeyObj &key, int32_t drawKey) {
    key = tsjKeyObj();
    tsjData copy(row);
    const int32_t rc = SqlInsertInPlace(*this, copy, drawKey ? SqlKey::Generate : SqlKey::Given);
    if (rc == 0)
        key.tsjkeyi = copy.tsjkeyi;
    return rc;
}

// Transfer service configurations: copies of all rows and the list of keys and short names.
#include "managers/sql/SimpleTscMgr.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/KeyNameData.h"
#include "managers/sql/SqlIdioms.h"

int32_t SimpleTscMgr::LoadAllCopies(ZTObjArr &rows) {
    rows.Reset(0);
    ZTObjArr all;
    int32_t rc = LoadAll(all);
    if (rc == 0)
        rc = rows.AddCopies(all);
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleTscMgr::LoadNames(LBArray2 &names) {
    names.Reset(0);
    const tscData row;
    ZTObjArr records;
    int32_t rc = SqlLoadKeyNames(*this, row, "SELECT tsckeyi, tscsnmc FROM %T", {}, records);
    for (int32_t i = 0; rc == 0 && i < records.GetCount(); ++i) {
        const auto *record = static_cast<const KeyNameData *>(records.GetAt(i));
        rc = names.Add(record->_aName, record->_nKey);
    }
    if (rc)
        names.Reset(0);
    return rc;
}

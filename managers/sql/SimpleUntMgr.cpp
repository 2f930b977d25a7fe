// Import configurations: copies of all rows and the key-name list, all kinds or one.
#include "managers/sql/SimpleUntMgr.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/KeyNameData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_unt_mgr {

// The key-name records of a finished query moved into the list; on error the list is empty.
int32_t FillNames(int32_t rc, const ZTObjArr &records, LBArray2 &names) {
    for (int32_t i = 0; rc == 0 && i < records.GetCount(); ++i) {
        const auto *record = static_cast<const KeyNameData *>(records.GetAt(i));
        rc = names.Add(record->_aName, record->_nKey);
    }
    if (rc)
        names.Reset(0);
    return rc;
}

} // namespace simple_unt_mgr

int32_t SimpleUntMgr::LoadAllCopies(ZTObjArr &rows) {
    rows.Reset(0);
    ZTObjArr all;
    int32_t rc = LoadAll(all);
    if (rc == 0)
        rc = rows.AddCopies(all);
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleUntMgr::LoadNames(LBArray2 &names, int16_t kind) {
    names.Reset(0);
    const untData row;
    ZTObjArr records;
    const int32_t rc =
        kind >= 0 ? SqlLoadKeyNames(*this, row, "SELECT untkeyi, untbezc FROM %T WHERE untarts = :1",
                                    {SqlBind::Short(1, kind)}, records)
                  : SqlLoadKeyNames(*this, row, "SELECT untkeyi, untbezc FROM %T", {}, records);
    return simple_unt_mgr::FillNames(rc, records, names);
}

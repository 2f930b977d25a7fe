// The placeholder-template insert of SimplePvgMgr for several catalogue variant types.
#include "managers/sql/SimplePvgMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/pvgData.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_pvg_mgr {

int32_t FirstKey(const ZTObject *object) {
    const auto *key = dynamic_cast<const ZTDataSet2 *>(object);
    if (!key || key->ColumnCount() < 1 || key->ColumnType(0) != SQL_BIND_INT || !key->ColumnAddress(0))
        return 0;
    return *static_cast<const int32_t *>(key->ColumnAddress(0));
}

} // namespace simple_pvg_mgr

int32_t SimplePvgMgr::InsertForVariantTypes(const pvgData &row, const ZTObjArr &types, ZTObjArr &keys) {
    pvgData copy = row;
    for (int32_t i = 0; i < types.GetCount(); ++i) {
        copy.pvgkvtkeyi = simple_pvg_mgr::FirstKey(types.GetAt(i));
        if (int32_t rc = SqlInsertReturningKey(*this, copy, SqlKey::Given, keys))
            return rc;
    }
    return 0;
}

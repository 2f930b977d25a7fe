// Status records of objects; the table is named in the text, not through %T.
#include "managers/sql/SimpleSdsMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_sds_mgr {

constexpr int16_t kObjectType = 160;

int32_t FirstInt(const ZTDataSet2 &object) {
    if (object.ColumnCount() < 1 || !object.ColumnAddress(0) || object.ColumnType(0) != SQL_BIND_INT)
        return 0;
    return *static_cast<const int32_t *>(object.ColumnAddress(0));
}

} // namespace simple_sds_mgr

using namespace simple_sds_mgr;

int32_t SimpleSdsMgr::LoadByObject(const ZTDataSet2 &object, ZTObjArr &rows) {
    sdsData model;
    return SqlLoadRows(*this, model, "SELECT %A FROM sds WHERE sdsobjkeyi = :1 AND sdstyps = :2 ORDER BY sdsnums",
                       {SqlBind::Int(1, FirstInt(object)), SqlBind::Short(2, kObjectType)}, rows);
}

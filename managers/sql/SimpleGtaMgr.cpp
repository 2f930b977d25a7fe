// Find-or-insert of a generic tag by its name and value.
#include "managers/sql/SimpleGtaMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/gtaData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_gta_mgr {

// No ORDER BY, so if several rows share the same name and value, the database decides which one
// comes first.
constexpr const char *kFind = "SELECT gtakeyi FROM gta WHERE gtatagc = :1 AND gtavalc = :2";
// A tag comes back once per matching goz row, since the join has no DISTINCT.
constexpr const char *kByObject =
    "SELECT %A FROM %T, goz WHERE gozgtakeyi = gtakeyi AND gozobjkeyi = :1 AND gozvarkeyi = :2 AND goztyps = :3";

} // namespace simple_gta_mgr

int32_t SimpleGtaMgr::FindOrInsert(const ZTWString &tag, const ZTWString &value, gtaKeyObj &key) {
    key = gtaKeyObj();
    gtaData row;
    ZTKeyArr found;
    int32_t rc = SqlLoadIntColumn(*this, row, simple_gta_mgr::kFind, {SqlBind::WText(1, tag), SqlBind::WText(2, value)},
                                  found, SqlFlag::NoCache);
    // The first hit wins and nothing is written; the insert below is reached when the lookup
    // succeeded but found nothing.
    if (rc == 0 && found.GetCount() > 0) {
        key.gtakeyi = found.GetAt(0);
        return 0;
    }
    // Without database access the result is 0 with the freshly reset key, so a return of 0 alone
    // does not prove that a tag exists.
    if (rc == 0 && !GetAccess())
        return 0;
    if (rc == 0) {
        row.gtatagc = tag;
        row.gtavalc = value;
        // A new tag does not enter the object cache.
        rc = GenericDBMgr::Insert(row, 1, 0);
        if (rc == 0)
            key.gtakeyi = row.gtakeyi;
    }
    if (rc)
        key = gtaKeyObj();
    return rc;
}

int32_t SimpleGtaMgr::LoadByObject(int32_t object, int32_t variant, int16_t type, ZTObjArr &rows) {
    // A missing object or type gives an empty list and success without a query. A variant of 0 is
    // not refused but bound like any other value.
    if (object == 0 || type == 0) {
        rows.Reset(0);
        return 0;
    }
    gtaData row;
    return SqlLoadRows(*this, row, simple_gta_mgr::kByObject,
                       {SqlBind::Int(1, object), SqlBind::Int(2, variant), SqlBind::Short(3, type)}, rows,
                       SqlFlag::NoCache | SqlFlag::KeepPartial);
}

// The usages whose object is named by the first key column alone (type 4), the component usages
// of a key list in one variant, and the insert of a usage given as its key.
#include "managers/sql/SimpleBvwMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/bvwData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_bvw_mgr {

// The load and the delete below share these three conditions and the same binds, so the delete
// removes the rows the load would show.
constexpr char kUsages[] = "SELECT %A FROM %T WHERE bvwobjkeyi = :1 AND bvwkavkeyi = :2 AND bvwtyps = :3";
constexpr char kDeleteUsages[] = "DELETE FROM %T WHERE bvwobjkeyi = :1 AND bvwkavkeyi = :2 AND bvwtyps = :3";
constexpr int16_t kSingleKeyObject = 4;

} // namespace simple_bvw_mgr

using namespace simple_bvw_mgr;

// The variant is bound as a fixed 0, so usages stored under another variant are not found; the
// object supplies only its first key column.
int32_t SimpleBvwMgr::LoadUsagesType4(const ZTDataSet2 &object, ZTObjArr &rows) {
    bvwData row;
    return SqlLoadRows(*this, row, kUsages,
                       {SqlBind::Int(1, SqlFirstKey(&object)), SqlBind::Int(2, 0), SqlBind::Short(3, kSingleKeyObject)},
                       rows);
}

int32_t SimpleBvwMgr::DeleteUsagesType4(const ZTDataSet2 &object) {
    bvwData row;
    return SqlExecute(*this, row, kDeleteUsages,
                      {SqlBind::Int(1, SqlFirstKey(&object)), SqlBind::Int(2, 0), SqlBind::Short(3, kSingleKeyObject)});
}

// Variant 0 means no variant condition, so usages of every variant are returned. Any other value
// takes that variant and the rows stored under 0: for variant 3, rows with 3 and 0 come back, but
// not those with 5.
int32_t SimpleBvwMgr::LoadKomUsagesByKeys(const ZTKeyArr &components, int32_t variant, ZTObjArr &rows) {
    bvwData row;
    constexpr char head[] = "SELECT /*+ INDEX(bvw PK_BVW) */ %I FROM %T WHERE bvwtyps = 0 AND bvwobjkeyi IN ";
    if (variant == 0)
        return SqlLoadRowsByList(*this, row, head, components, "", {}, rows);
    // The type is written into the head, which leaves :1 free for the variant.
    return SqlLoadRowsByList(*this, row, head, components, " AND ( bvwkavkeyi = :1 OR bvwkavkeyi = 0 )",
                             {SqlBind::Int(1, variant)}, rows);
}

// Fills just the four key columns; the others keep the values a new bvwData starts with. A
// duplicate is not swallowed here, the result of the insert goes straight to the caller.
int32_t SimpleBvwMgr::InsertAsIs(const bvwKeyObj &usage) {
    bvwData row;
    row.bvwobjkeyi = usage.bvwobjkeyi;
    row.bvwtyps = usage.bvwtyps;
    row.bvwkavkeyi = usage.bvwkavkeyi;
    row.bvwbldkeyi = usage.bvwbldkeyi;
    return SqlInsert(*this, row, SqlKey::Given);
}

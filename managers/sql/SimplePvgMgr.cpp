// The placeholder-template insert of SimplePvgMgr for several catalogue variant types.
#include "managers/sql/SimplePvgMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/pvgData.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"

// Inserts one copy of row per entry in types, changing only pvgkvtkeyi between them and passing
// keys along to each insert. The first error returns at once, without undoing earlier inserts
// here.
int32_t SimplePvgMgr::InsertForVariantTypes(const pvgData &row, const ZTObjArr &types, ZTObjArr &keys) {
    pvgData copy = row;
    for (int32_t i = 0; i < types.GetCount(); ++i) {
        copy.pvgkvtkeyi = SqlFirstKey(types.GetAt(i));
        if (int32_t rc = SqlInsertReturningKey(*this, copy, SqlKey::Given, keys))
            return rc;
    }
    return 0;
}

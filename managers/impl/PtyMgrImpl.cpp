// The property-type load of a catalogue type over every object type.
#include "managers/impl/PtyMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "managers/sql/SimplePtyMgr.h"

int32_t PtyMgrImpl::LoadByKty(const ktyKeyObj &kty, ZTObjArr &rows) {
    SimplePtyMgr sql(GetSessionSQLAccess(), Cache());
    return sql.LoadByCatalogType(kty, 0, rows);
}

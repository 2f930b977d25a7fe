// The placement of linked elements: the interface names the variant before the pagination.
#include "managers/impl/LnkMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "managers/sql/SimpleLnkMgr.h"

int32_t LnkMgrImpl::LoadLinkedPlacementInfo(const ZTKeyArr &elements, int32_t variant, int32_t pagination,
                                            ZTObjArr &infos) {
    SimpleLnkMgr sql(GetSessionSQLAccess(), Cache());
    return sql.LoadLinkInfoForElements(elements, pagination, variant, infos);
}

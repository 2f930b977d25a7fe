// The field definitions of a project type's menu: the class appends to its out array, the
// manager's answer holds only what this call read.
#include "managers/impl/FdfMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "managers/sql/SimpleFdfMgr.h"

int32_t FdfMgrImpl::LoadByProjectType(const ktyKeyObj &projectType, int16_t type, ZTObjArr &rows) {
    rows.Reset(0);
    SimpleFdfMgr sql(GetSessionSQLAccess(), nullptr);
    return sql.LoadByKtyAndType(projectType, type, rows);
}

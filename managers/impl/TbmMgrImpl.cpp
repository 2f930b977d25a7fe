// A matrix goes together with the table formats built on it: the format rows first, then the
// matrix row, in one transaction unless the caller already holds one.
#include "managers/impl/TbmMgrImpl.h"

#include "managers/sql/SimpleTbfMgr.h"
#include "managers/sql/SimpleTbmMgr.h"
#include "managers/sql/SqlIdioms.h"

int32_t TbmMgrImpl::DeleteWithFormats(const tbmKeyObj &key) {
    SQLAccess *access = GetSessionSQLAccess();
    if (!access)
        return 0;
    SimpleTbfMgr formats(access, nullptr);
    SimpleTbmMgr matrices(access, nullptr);
    SqlTransaction bracket(access);
    int32_t rc = bracket.Begin();
    if (rc == 0)
        rc = formats.DeleteByMatrix(key);
    if (rc == 0)
        rc = matrices.DeleteByKey(key);
    return bracket.End(rc);
}

// The job's output rows are named by the job-queue key.
#include "managers/impl/DfzMgrImpl.h"

#include "datamodel/aquData.h"
#include "managers/sql/SimpleDfzMgr.h"

int32_t DfzMgrImpl::MarkDone(int32_t job, const ZTWString &file) {
    SimpleDfzMgr sql(GetSessionSQLAccess(), Cache());
    return sql.SetDoneByAqu(aquKeyObj(job), file);
}

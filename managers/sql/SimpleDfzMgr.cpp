// A job's output rows marked done with the server's date. A job-queue key 0 names no job and
// marks nothing (the rows without job are not the job's); a server date that cannot be read
// ends the call with its code rather than writing an empty date.
#include "managers/sql/SimpleDfzMgr.h"

#include "base/core/value/ZTDatum.h"
#include "datamodel/aquData.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"

int32_t SimpleDfzMgr::SetDoneByAqu(const aquKeyObj &job, const ZTWString &file) {
    if (!access || job.aqukeyi == 0)
        return 0;
    ZTDatum now;
    const int32_t rc = access->GetCurrentDate(now);
    if (rc != 0)
        return rc;
    return SqlExecute(*this, dfzData(), "UPDATE dfz SET dfzstas = 1, dfzfnac =:2, dfzdrdd =:3 WHERE dfzaqukeyi = :1",
                      {SqlBind::Int(1, job.aqukeyi), SqlBind::WText(2, file), SqlBind::Date(3, now)}, nullptr, "dfz");
}

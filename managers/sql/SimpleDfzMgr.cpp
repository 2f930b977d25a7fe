// A job's output rows marked done with the server's date.
#include "managers/sql/SimpleDfzMgr.h"

#include "base/core/value/ZTDatum.h"
#include "db/SQLAccess.h"

int32_t SimpleDfzMgr::MarkDone(int32_t job, const ZTWString &file) {
    if (!access)
        return 0;
    ZTDatum now;
    const int32_t rc = access->GetCurrentDate(now);
    if (rc != 0)
        return rc;
    return SetDone(job, file, now);
}

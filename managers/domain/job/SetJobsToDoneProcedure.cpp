#include "managers/domain/job/SetJobsToDoneProcedure.h"

#include "datamodel/JobListRowData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

int32_t SetJobsToDoneProcedure::Run() {
    m_changed.Reset(0);
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = Open(client);
    jobweb::RowReply reply;
    if (rc == 0)
        rc = jobweb::CallForRows(*client, "setJobsToDone", reply);
    // The reply's list 2 may carry other rows beside the job-list rows; only those count.
    if (rc == 0)
        rc = jobweb::CopyRowsOfClass(reply.rows->list2, JobListRowData::kClassId, m_changed);
    if (rc)
        m_changed.Reset(0);
    return rc;
}

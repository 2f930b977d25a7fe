/*
 * Sends a request id and a page number to getJobsPaged and copies the JobListRowData rows of the
 * reply's second list to the caller.
 */
#include "managers/domain/job/GetFoundJobsProcedure.h"

#include "datamodel/JobListRowData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

int32_t GetFoundJobsProcedure::Run() {
    m_rows.Reset(0);
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = jobweb::OpenJobsClient(m_context, client);
    if (rc)
        return rc;
    rc = client->AddInt("requestUID", m_requestId);
    if (rc == 0)
        rc = client->AddInt("pageNumber", m_page);
    if (rc == 0)
        rc = client->AddInts("fillFieldsIdxs", ZTKeyArr());
    jobweb::RowReply reply;
    if (rc == 0)
        rc = jobweb::CallForRows(*client, "getJobsPaged", reply);
    if (rc == 0)
        rc = jobweb::CopyRowsOfClass(reply.rows->list2, JobListRowData::kClassId, m_rows);
    // A copy that fails midway has already added rows, so they are dropped rather than returned as
    // a short page.
    if (rc)
        m_rows.Reset(0);
    return rc;
}

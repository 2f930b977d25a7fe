#include "managers/domain/job/StartWorkflowProcedure.h"

#include "db/ZTDataSet2ArrStruct.h"
#include "managers/domain/job/JobProcedures.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

int32_t StartWorkflowProcedure::Run() {
    jobweb::EmptyLists(m_created, m_changed, m_deleted);
    const int32_t rc = Send();
    if (rc)
        jobweb::EmptyLists(m_created, m_changed, m_deleted);
    return rc;
}

int32_t StartWorkflowProcedure::Send() {
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = jobweb::OpenJobsClient(m_context, client);
    if (rc)
        return rc;
    // The objects, the start status and, when one is chosen, the work plan last.
    ZTObjArr request;
    rc = request.CopyFrom(m_objects);
    if (rc == 0)
        rc = request.Add(m_start);
    if (rc == 0 && m_workPlan.zplkeyi != 0)
        rc = request.Add(m_workPlan);
    if (rc)
        return 0x70019;
    rc = jobweb::SendRows(*client, "attachmentId", request);
    jobweb::RowReply reply;
    if (rc == 0)
        rc = jobweb::CallForRows(*client, "startWorkflow", reply);
    if (rc == 0)
        rc = jobweb::TakeLists(*reply.rows, m_created, m_changed, m_deleted);
    return rc;
}

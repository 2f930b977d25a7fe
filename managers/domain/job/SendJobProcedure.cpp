#include "managers/domain/job/SendJobProcedure.h"

#include "db/ZTDataSet2ArrStruct.h"
#include "managers/objects/Job.h"
#include "managers/objects/JobAttachments.h"
#include "managers/objects/JobRecipients.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

int32_t SendJobProcedure::Run() {
    m_out.Reset(0);
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = jobweb::OpenJobsClient(m_context, client);
    if (rc)
        return rc;
    ZTObjArr request;
    rc = request.Add(m_job.GetData());
    if (rc == 0)
        rc = request.AddCopies(m_recipients.GetRows());
    if (rc == 0)
        rc = request.AddCopies(m_attachments.GetRows());
    if (rc)
        return 0x70019;
    rc = jobweb::SendRows(*client, "attachmentId", request);
    jobweb::RowReply reply;
    if (rc == 0)
        rc = jobweb::CallForRows(*client, m_create ? "createJob" : "updateJob", reply);
    if (rc == 0)
        rc = m_out.CopyFrom(m_create ? reply.rows->list1 : reply.rows->list2);
    if (rc)
        m_out.Reset(0);
    return rc;
}

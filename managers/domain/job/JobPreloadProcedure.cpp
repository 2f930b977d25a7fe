/*
 * Starts a job search on the server: the derived class supplies the operation and search
 * parameters, and this code adds sorting and the completed-jobs choice and reads the reply. The
 * three results are zeroed first, so a failure leaves zeros.
 */
#include "managers/domain/job/JobPreloadProcedure.h"

#include "datamodel/JobPreloadData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

int32_t JobPreloadProcedure::Run() {
    m_total = m_perPage = m_requestId = 0;
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = jobweb::OpenJobsClient(m_context, client);
    if (rc)
        return rc;
    rc = AddSearch(*client);
    // The mask keeps the low 16 bits of the field id, so 65537 would be sent as 1.
    if (rc == 0)
        rc = client->AddShort("sortJobFieldId", static_cast<int16_t>(m_sortField & 0xFFFF));
    if (rc == 0)
        rc = client->AddBool("completedJobsToo", m_completedToo != 0);
    if (rc == 0)
        rc = client->AddBool("descending", m_descending != 0);
    jobweb::RowReply reply;
    if (rc == 0)
        rc = jobweb::CallForRows(*client, Operation(), reply);
    if (rc)
        return rc;
    if (reply.rows->list2.GetCount() == 1 && reply.rows->list2.GetAt(0)->GetClassId() == JobPreloadData::kClassId) {
        const auto &preload = static_cast<const JobPreloadData &>(*reply.rows->list2.GetAt(0));
        m_total = preload.totalJobs;
        m_perPage = preload.jobsProPage;
        m_requestId = preload.requestID;
    }
    return 0;
}

/*
 * Runs deleteJobs for the job keys and splits the reply's row lists into created, changed and
 * deleted; any failure leaves all three empty.
 */
#include "managers/domain/job/DeleteJobsProcedure.h"

#include "db/ZTDataSet2ArrStruct.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

int32_t DeleteJobsProcedure::Run() {
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = Open(client);
    jobweb::RowReply reply;
    if (rc == 0)
        rc = jobweb::CallForRows(*client, "deleteJobs", reply);
    if (rc == 0)
        rc = jobweb::TakeLists(*reply.rows, m_created, m_changed, m_deleted);
    if (rc)
        jobweb::EmptyLists(m_created, m_changed, m_deleted);
    return rc;
}

/*
 * Builds the key list before opening the client, so a failure there returns with the client null
 * and nothing opened.
 */
#include "managers/domain/job/JobKeysProcedure.h"

#include "services/soap/ZTSoapClient.h"

#include <memory>

int32_t JobKeysProcedure::Open(std::unique_ptr<ZTSoapClient> &client) {
    client.reset();
    ZTKeyArr keys;
    int32_t rc = jobweb::JobKeys(m_jobs, keys);
    if (rc)
        return rc;
    rc = jobweb::OpenJobsClient(m_context, client);
    if (rc == 0)
        rc = client->AddInts("jobKeys", keys);
    return rc;
}

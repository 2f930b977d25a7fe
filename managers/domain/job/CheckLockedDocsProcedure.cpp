/*
 * Sends the job keys to the checkLockedDocuments operation and puts the reply text into the
 * caller's string, which any failure leaves empty, a failed Open included.
 */
#include "managers/domain/job/CheckLockedDocsProcedure.h"

#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

int32_t CheckLockedDocsProcedure::Run() {
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = Open(client);
    if (rc == 0)
        rc = TranslateWebServiceFault(
            client->CallWString("checkLockedDocuments", "checkLockedDocumentsResponse", m_message), *client);
    if (rc)
        m_message.Empty();
    return rc;
}

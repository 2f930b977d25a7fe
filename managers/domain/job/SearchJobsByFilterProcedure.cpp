#include "managers/domain/job/SearchJobsByFilterProcedure.h"

#include "services/soap/ZTSoapClient.h"

int32_t SearchJobsByFilterProcedure::AddSearch(ZTSoapClient &client) {
    const int32_t rc = client.AddInt("selectionFilterItem", m_filter);
    // Without context rows the id is sent empty and nothing is attached.
    return rc ? rc : jobweb::SendRows(client, "contextKeysAttachmentId", m_contextRows);
}

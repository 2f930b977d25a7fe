#include "managers/domain/job/SearchJobsByUserCriteriumProcedure.h"

#include "services/soap/ZTSoapClient.h"

int32_t SearchJobsByUserCriteriumProcedure::AddSearch(ZTSoapClient &client) {
    ZTObjArr rows;
    const int32_t rc = rows.Add(m_criteria);
    return rc ? rc : jobweb::SendRows(client, "attachmentId", rows);
}

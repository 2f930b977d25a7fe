#include "services/soap/SetStatusProcedure.h"

#include "base/core/container/ZTKeyArr.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/WorkflowProcedures.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

using workflowservice::kWorkflowService;

int32_t SetStatusProcedure::Run() {
    ZTSoapClient *raw = nullptr;
    int32_t rc = PrepareProcedure(m_context, kWorkflowService, WsErr::WORKFLOW_CONFIG, raw);
    std::unique_ptr<ZTSoapClient> client(raw);
    ZTKeyArr objects;
    if (rc == 0)
        rc = objects.Add(m_object.wobkeyi);
    if (rc == 0)
        rc = client->AddInts("workflowObjects", objects);
    if (rc == 0)
        rc = client->AddShort("statusKey", m_status.stakeys);
    if (rc == 0)
        rc = client->AddShort("incStatusAction", 1);
    if (rc == 0)
        rc = client->AddShort("decStatusAction", 1);
    int32_t unused = 0;
    if (rc == 0)
        rc = TranslateWebServiceFault(client->CallInt("setStatus", "setStatusResponse", unused), *client);
    return rc;
}

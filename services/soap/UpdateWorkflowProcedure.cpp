#include "services/soap/UpdateWorkflowProcedure.h"

#include "services/soap/SoapRowSet.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/WorkflowProcedures.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

using workflowservice::kWorkflowService;

int32_t UpdateWorkflowProcedure::Run() {
    ZTSoapClient *raw = nullptr;
    int32_t rc = PrepareProcedure(m_context, kWorkflowService, WsErr::WORKFLOW_CONFIG, raw);
    std::unique_ptr<ZTSoapClient> client(raw);
    if (rc == 0)
        rc = soaprowset::AttachList(*client, m_rows, 1);
    if (rc == 0)
        rc = client->AddString("attachmentId", ZTString(soaprowset::kAttachmentId));
    if (rc == 0)
        rc = client->AddDate("dueDate", m_due);
    if (rc == 0)
        rc = client->AddShort("incStatusAction", 1);
    if (rc == 0)
        rc = client->AddShort("decStatusAction", 1);
    int32_t unused = 0;
    if (rc == 0)
        rc = TranslateWebServiceFault(client->CallInt("updateWorkflow", "updateWorkflowResponse", unused), *client);
    return rc;
}

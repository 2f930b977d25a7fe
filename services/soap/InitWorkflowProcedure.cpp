#include "services/soap/InitWorkflowProcedure.h"

#include "base/core/container/ZTKeyArr.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/WorkflowProcedures.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

using workflowservice::kWorkflowService;

int32_t InitWorkflowProcedure::Run() {
    ZTKeyArr objects;
    int16_t type = 0, status = 0;
    int32_t timePlan = 0;
    ZTDatum due;
    due.SetNull();
    bool dueSet = false;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const wobData *>(m_rows.GetAt(i));
        if (!row)
            continue;
        rc = objects.Add(row->wobobjkeyi);
        if (rc == 0)
            rc = objects.Add(row->wobvarkeyi);
        if (type == 0)
            type = row->wobtyps;
        if (status == 0)
            status = row->wobstakeys;
        if (timePlan == 0)
            timePlan = row->wobzplkeyi;
        if (!dueSet && !row->wobdfsd.IsNull()) {
            due = row->wobdfsd;
            dueSet = true;
        }
    }
    if (rc)
        return rc;
    ZTSoapClient *raw = nullptr;
    rc = PrepareProcedure(m_context, kWorkflowService, WsErr::WORKFLOW_CONFIG, raw);
    std::unique_ptr<ZTSoapClient> client(raw);
    if (rc == 0)
        rc = client->AddInts("objectKeys", objects);
    if (rc == 0)
        rc = client->AddShort("veskDbObjType", type);
    if (rc == 0)
        rc = client->AddShort("statusKey", status);
    if (rc == 0)
        rc = client->AddInt("timeplanKey", timePlan);
    if (rc == 0)
        rc = client->AddDate("dueDate", due);
    int32_t unused = 0;
    if (rc == 0)
        rc = TranslateWebServiceFault(client->CallInt("initWorkflowGeneric", "initWorkflowGenericResponse", unused),
                                      *client);
    return rc;
}

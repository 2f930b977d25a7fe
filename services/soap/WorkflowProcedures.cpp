#include "services/soap/WorkflowProcedures.h"

#include "base/core/container/ZTKeyArr.h"
#include "services/soap/SoapRowSet.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

using workflowservice::kWorkflowService;

// The workflow extension service's operations (service 22, "WorkflowExtService"): starting the
// workflow of objects, setting the status of a workflow object and updating workflow objects.
// Each is built on the caller's stack and run by the web-service session, which logs in again
// and reruns it while the session is lost. The inputs are the caller's; none is owned.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/staData.h"
#include "datamodel/wobData.h"
#include "managers/impl/IWebServiceConnectMgr.h"

#include <cstdint>

namespace workflowservice {
constexpr int32_t kWorkflowService = 22;
} // namespace workflowservice

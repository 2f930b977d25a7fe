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

class InitWorkflowProcedure : public IWebServiceProcedure {
public:
    // rows: wobData.
    InitWorkflowProcedure(ZTUnknown *context, const ZTObjArr &rows) : m_context(context), m_rows(rows) {}

    // "initWorkflowGeneric": object and variant key of every row in row order, then the first
    // non-zero type, status and time plan and the first due date that is set.
    int32_t Run() override;

private:
    ZTUnknown *m_context;
    const ZTObjArr &m_rows;
};

class SetStatusProcedure : public IWebServiceProcedure {
public:
    SetStatusProcedure(ZTUnknown *context, const wobKeyObj &object, const staKeyObj &status)
        : m_context(context), m_object(object), m_status(status) {}

    int32_t Run() override;

private:
    ZTUnknown *m_context;
    const wobKeyObj &m_object;
    const staKeyObj &m_status;
};

class UpdateWorkflowProcedure : public IWebServiceProcedure {
public:
    UpdateWorkflowProcedure(ZTUnknown *context, const ZTObjArr &rows, const ZTDatum &due)
        : m_context(context), m_rows(rows), m_due(due) {}

    // The rows go as the first list of the attached row set; a row set that cannot be written
    // ends the run before any call.
    int32_t Run() override;

private:
    ZTUnknown *m_context;
    const ZTObjArr &m_rows;
    const ZTDatum &m_due;
};

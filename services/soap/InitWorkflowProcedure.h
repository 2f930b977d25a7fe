#pragma once

#include "base/core/container/ZTObjArr.h"
#include "managers/impl/IWebServiceConnectMgr.h"

#include <cstdint>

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

#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDatum.h"
#include "managers/impl/IWebServiceConnectMgr.h"

#include <cstdint>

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

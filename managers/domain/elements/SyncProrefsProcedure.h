#pragma once

#include "base/core/container/ZTObjArr.h"
#include "managers/impl/IWebServiceConnectMgr.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

class SyncProrefsProcedure : public IWebServiceProcedure {
public:
    // rows: the documents whose element references are aligned (copied).
    SyncProrefsProcedure(ZTUnknown *context, const ZTObjArr &rows);

    [[nodiscard]] int32_t Run() override;

    // The second list of the reply.
    const ZTObjArr &GetResultRows() const { return m_results; }
    // 0, or the code that copying the input rows gave (Run returns it).
    int32_t GetInputError() const { return m_inputError; }

private:
    ZTUnknown *m_context;
    ZTObjArr m_input;
    ZTObjArr m_results;
    int32_t m_inputError;
};

#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/impl/IWebServiceProcedure.h"

#include <cstdint>

// One page (from 0) of a preloaded job search: its job-list rows, in reply order.
class GetFoundJobsProcedure : public IWebServiceProcedure {
public:
    GetFoundJobsProcedure(ZTUnknown *context, int32_t requestId, int32_t page, ZTObjArr &rows)
        : m_context(context), m_requestId(requestId), m_page(page), m_rows(rows) {}
    [[nodiscard]] int32_t Run() override;

private:
    ZTUnknown *m_context;
    int32_t m_requestId;
    int32_t m_page;
    ZTObjArr &m_rows;
};

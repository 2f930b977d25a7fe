#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "managers/impl/IWebServiceConnectMgr.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

class GetSwitchoutProcedure : public IWebServiceProcedure {
public:
    // out: the caller's list, which each successful run fills.
    GetSwitchoutProcedure(ZTUnknown *context, const dokKeyObj &document, const kavKeyObj &baseVariant, ZTObjArr &out);

    [[nodiscard]] int32_t Run() override;

private:
    ZTUnknown *m_context;
    dokKeyObj m_document;
    kavKeyObj m_baseVariant;
    ZTObjArr &m_out;
};

#pragma once

#include "datamodel/staData.h"
#include "datamodel/wobData.h"
#include "managers/impl/IWebServiceConnectMgr.h"

#include <cstdint>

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

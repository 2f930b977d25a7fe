#pragma once

#include "base/core/container/ZTObjArr.h"
#include "managers/domain/job/JobKeysProcedure.h"

#include <cstdint>

class MaySetToDoneProcedure : public JobKeysProcedure {
public:
    MaySetToDoneProcedure(ZTUnknown *context, const ZTObjArr &jobs, ZTObjArr &allowed)
        : JobKeysProcedure(context, jobs), m_allowed(allowed) {}
    [[nodiscard]] int32_t Run() override;

private:
    ZTObjArr &m_allowed;
};

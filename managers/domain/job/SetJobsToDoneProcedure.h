#pragma once

#include "base/core/container/ZTObjArr.h"
#include "managers/domain/job/JobKeysProcedure.h"

#include <cstdint>

class SetJobsToDoneProcedure : public JobKeysProcedure {
public:
    SetJobsToDoneProcedure(ZTUnknown *context, const ZTObjArr &jobs, ZTObjArr &changed)
        : JobKeysProcedure(context, jobs), m_changed(changed) {}
    [[nodiscard]] int32_t Run() override;

private:
    ZTObjArr &m_changed;
};

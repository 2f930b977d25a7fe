/*
 * The three result lists are references to the caller's lists, which must outlive the procedure;
 * Run fills or empties them, while the base class handles the jobs.
 */
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "managers/domain/job/JobKeysProcedure.h"

#include <cstdint>

class DeleteJobsProcedure : public JobKeysProcedure {
public:
    DeleteJobsProcedure(ZTUnknown *context, const ZTObjArr &jobs, ZTObjArr &created, ZTObjArr &changed,
                        ZTObjArr &deleted)
        : JobKeysProcedure(context, jobs), m_created(created), m_changed(changed), m_deleted(deleted) {}
    [[nodiscard]] int32_t Run() override;

private:
    ZTObjArr &m_created;
    ZTObjArr &m_changed;
    ZTObjArr &m_deleted;
};

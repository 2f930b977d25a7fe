#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/staData.h"
#include "datamodel/zplData.h"
#include "managers/impl/IWebServiceProcedure.h"

#include <cstdint>

class StartWorkflowProcedure : public IWebServiceProcedure {
public:
    StartWorkflowProcedure(ZTUnknown *context, const ZTObjArr &objects, const staKeyObj &start,
                           const zplKeyObj &workPlan, ZTObjArr &created, ZTObjArr &changed, ZTObjArr &deleted)
        : m_context(context), m_objects(objects), m_start(start), m_workPlan(workPlan), m_created(created),
          m_changed(changed), m_deleted(deleted) {}
    [[nodiscard]] int32_t Run() override;

private:
    [[nodiscard]] int32_t Send();

    ZTUnknown *m_context;
    const ZTObjArr &m_objects;
    const staKeyObj &m_start;
    const zplKeyObj &m_workPlan;
    ZTObjArr &m_created;
    ZTObjArr &m_changed;
    ZTObjArr &m_deleted;
};

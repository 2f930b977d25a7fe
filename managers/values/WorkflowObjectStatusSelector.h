#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class wobKeyObj;

// Statuses of a workflow object, deleted ones included, ordered by status.
class WorkflowObjectStatusSelector : public ZTSelector2 {
public:
    explicit WorkflowObjectStatusSelector(const wobKeyObj &workflowObject);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int16_t status = 0;

private:
    int32_t m_object;
};

// The workflow state of one object (a wob row): its working plan and status, held by the
// workflow-object manager.
#pragma once

#include "datamodel/wobData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"

#include <cstdint>

class WorkflowObject : public ValueObjectOf<WorkflowObject, 4518, wobKeyObj, wobData> {
public:
    using ValueObjectOf::ValueObjectOf;

    int16_t GetStatus() const { return GetRow().wobstakeys; }
    int32_t GetWorkingPlan() const { return GetRow().wobabpkeyi; }
    // A different status marks the object modified.
    void SetStatus(int16_t status) {
        if (status == GetRow().wobstakeys)
            return;
        MutableRow().wobstakeys = status;
        GetState().Change(2);
    }
};

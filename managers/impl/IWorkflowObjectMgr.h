// The workflow-object manager's interface: the workflow state of objects by object key,
// variant and object type. Only the operations that callers use so far are declared, in the
// interface's order; the manager adds the others in between.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class WorkflowObject;
class staKeyObj;

class IWorkflowObjectMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4851;

    virtual int32_t GetStatusKey(staKeyObj &status, int32_t object, int32_t variant, int16_t type) = 0;
    virtual int16_t GetStatus(int32_t object, int32_t variant, int16_t type) = 0;
    // Borrowed, or null.
    virtual WorkflowObject *GetWorkflowObject(int32_t object, int32_t variant, int16_t type) = 0;
};

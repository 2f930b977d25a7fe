// The Workflow tab's rules that need no window: which working plans are offered and which is
// current, the status and time plan kept from the workflow row, and what OK saves. Only editing
// saves a workflow object and assigned users at once; viewing saves nothing, and a copy's chosen
// users go to the new asset once it exists, never to the source of the copy.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"

#include <cstdint>
#include <vector>

class wobData;

namespace vesk::modPict {

// The object type of assets in the workflow tables.
constexpr int16_t kAssetObjectType = 140;

struct WorkingPlanRow {
    int32_t key = 0;
    ZTWString name;
    int16_t objectType = 0;
    int16_t deleted = 0;
};

// The plans offered, sorted by name, and the key of the current one (0 when none is offered).
// A plan is offered for assets when not deleted; in edit mode the workflow row's own plan is
// offered even when deleted, and is current. Otherwise the first plan read is current, and for a
// new asset the first by name.
struct OfferedWorkingPlans {
    std::vector<WorkingPlanRow> plans;
    int32_t current = 0;
};
OfferedWorkingPlans OfferWorkingPlans(const std::vector<WorkingPlanRow> &read, int32_t mode, int32_t rowPlanKey);

// The key kept from the workflow row when the list offers it, else the list's first; 0 for an
// empty list.
[[nodiscard]] int32_t KeptOrFirst(const std::vector<int32_t> &keys, int32_t rowKey);

// The status may be changed only with the job right or the right to make working plans.
bool StatusChangeAllowed(int32_t jobRight, int32_t planRight);

// What the user chose on the tab.
struct WorkflowChoice {
    int32_t plan = 0;
    int16_t status = 0;
    int32_t timePlan = 0;
    ZTDatum start, due;
};

// The dialog's workflow row made ready for saving: the asset as its object in edit and view
// modes, no object and no workflow object for a new asset or a copy, the chosen keys and dates.
void PrepareWorkflowRow(wobData &row, int32_t mode, int32_t imageKey, const WorkflowChoice &choice);

// The services the saving goes through: the connector's assigned users, the workflow web
// service and the workflow-object manager.
class ImageWorkflowServices {
public:
    virtual ~ImageWorkflowServices() = default;
    [[nodiscard]] virtual int32_t SetAssignedUsers(int32_t imageKey, const std::vector<ZTWString> &names) = 0;
    [[nodiscard]] virtual int32_t InitWorkflow(const wobData &row) = 0;
    // The asset's first workflow object of the asset type; found stays false without one.
    [[nodiscard]] virtual int32_t LoadFirstWorkflowObject(int32_t imageKey, wobData &row, bool &found) = 0;
    [[nodiscard]] virtual int32_t UpdateWorkflow(const wobData &row, const ZTDatum &due) = 0;
    [[nodiscard]] virtual int32_t UpdateRow(const wobData &row) = 0;
};

// OK of the tab, after PrepareWorkflowRow. Edit mode: the assigned users when they were changed,
// a workflow object made when the asset has none, then updated and written. Every other mode
// writes nothing here. The first failure is returned.
[[nodiscard]] int32_t SaveImageWorkflow(wobData &row, int32_t mode, int32_t imageKey, int32_t assignmentsChanged,
                                        const std::vector<ZTWString> &assignedUsers, ImageWorkflowServices &services);

// After a copy has made the new asset: the users chosen on the tab are assigned to it.
[[nodiscard]] int32_t AssignUsersToCopy(int32_t mode, int32_t newImageKey, int32_t assignmentsChanged,
                                        const std::vector<ZTWString> &assignedUsers, ImageWorkflowServices &services);

} // namespace vesk::modPict

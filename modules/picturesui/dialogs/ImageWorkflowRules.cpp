/*
 * Turns the workflow choices into a filled workflow row and decides which service calls save it.
 * PrepareWorkflowRow has to run before SaveImageWorkflow, which reads the object key, the workflow
 * key and the due date from the row. The saving functions reach the outside only through
 * ImageWorkflowServices and pass on the first nonzero code, so calls made before a failure stay
 * done.
 */
#include "modules/picturesui/dialogs/ImageWorkflowRules.h"

#include "datamodel/wobData.h"
#include "modules/picturesui/dialogs/ImageDataRules.h"

#include <algorithm>

namespace vesk::modPict {

OfferedWorkingPlans OfferWorkingPlans(const std::vector<WorkingPlanRow> &read, int32_t mode, int32_t rowPlanKey) {
    OfferedWorkingPlans offered;
    for (const WorkingPlanRow &plan : read) {
        const bool own = mode == kModeEdit && plan.key == rowPlanKey;
        if (!own && (plan.objectType != kAssetObjectType || plan.deleted != 0))
            continue;
        // The first accepted plan is a provisional choice that a match with the row replaces. With
        // plans 7, 3, 9 read and rowPlanKey 3, current goes from 7 to 3 and 9 leaves it alone.
        if (offered.plans.empty() || plan.key == rowPlanKey)
            offered.current = plan.key;
        offered.plans.push_back(plan);
    }
    std::stable_sort(offered.plans.begin(), offered.plans.end(),
                     [](const WorkingPlanRow &a, const WorkingPlanRow &b) { return a.name.Compare(b.name) < 0; });
    if (mode == kModeImport && !offered.plans.empty())
        offered.current = offered.plans.front().key;
    return offered;
}

int32_t KeptOrFirst(const std::vector<int32_t> &keys, int32_t rowKey) {
    if (keys.empty())
        return 0;
    return std::find(keys.begin(), keys.end(), rowKey) != keys.end() ? rowKey : keys.front();
}

bool StatusChangeAllowed(int32_t jobRight, int32_t planRight) {
    return jobRight != 0 || planRight != 0;
}

void PrepareWorkflowRow(wobData &row, int32_t mode, int32_t imageKey, const WorkflowChoice &choice) {
    // Without an asset no workflow key may survive, not even in edit or view mode.
    if (imageKey == 0)
        row.wobkeyi = 0;
    if (mode == kModeEdit || mode == kModeView) {
        row.wobobjkeyi = imageKey;
    } else {
        row.wobkeyi = 0;
        // An object key of 0 makes SaveImageWorkflow return before it calls a service.
        row.wobobjkeyi = 0;
    }
    row.wobabpkeyi = choice.plan;
    row.wobstakeys = choice.status;
    row.wobzplkeyi = choice.timePlan;
    row.wobtyps = kAssetObjectType;
    row.wobvarkeyi = 0;
    row.wobdfsd = choice.due;
    row.wobdstd = choice.start;
}

int32_t SaveImageWorkflow(wobData &row, int32_t mode, int32_t imageKey, int32_t assignmentsChanged,
                          const std::vector<ZTWString> &assignedUsers, ImageWorkflowServices &services) {
    // Viewing is chosen exactly when the user may not edit the asset; a new asset or a copy gets
    // its workflow row through the connector.
    if (mode != kModeEdit || row.wobobjkeyi == 0)
        return 0;
    if (assignmentsChanged)
        if (const int32_t rc = services.SetAssignedUsers(imageKey, assignedUsers))
            return rc;
    // The object just made is read back, since InitWorkflow takes the row as const and cannot put
    // the new key into it.
    if (row.wobkeyi == 0) {
        if (const int32_t rc = services.InitWorkflow(row))
            return rc;
        bool found = false;
        wobData made = row;
        if (const int32_t rc = services.LoadFirstWorkflowObject(imageKey, made, found))
            return rc;
        // This assignment returns an error code, which is checked like that of a call.
        if (found)
            if (const int32_t rc = (row = made))
                return rc;
    }
    if (const int32_t rc = services.UpdateWorkflow(row, row.wobdfsd))
        return rc;
    return services.UpdateRow(row);
}

int32_t AssignUsersToCopy(int32_t mode, int32_t newImageKey, int32_t assignmentsChanged,
                          const std::vector<ZTWString> &assignedUsers, ImageWorkflowServices &services) {
    if ((mode != kModeCopy && mode != kModeArchiveCopy) || !assignmentsChanged || newImageKey == 0)
        return 0;
    return services.SetAssignedUsers(newImageKey, assignedUsers);
}

} // namespace vesk::modPict

// One status a workflow object has reached (a wfs row, with its due, completion and other
// dates), and the status lists the modules show: all statuses, those of one working plan, and
// the job settings attached to a status.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/abpData.h"
#include "datamodel/staData.h"
#include "datamodel/wfsData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"

#include <cstdint>

class WorkflowObjectStatus : public ValueObjectOf<WorkflowObjectStatus, 4517, wfsKeyObj, wfsData> {
public:
    using ValueObjectOf::ValueObjectOf;

    // Against the server's clock: without a due date always; not completed, until the due date
    // has passed; completed, when that was at or before the due date. False when the server
    // time cannot be read.
    bool IsInTime() const;
};

// Every status row (staData), by ascending number.
[[nodiscard]] int32_t LoadStatusesByNumber(ZTUnknown *context, ZTObjArr &rows);
// Appends the status rows of a working plan (the array is not emptied first) and sorts the
// array by number. A status that can no longer be read is left out; the result is the code of
// the query of the plan's status keys.
[[nodiscard]] int32_t LoadPlanStatuses(ZTUnknown *context, const abpKeyObj &plan, ZTObjArr &rows);
// The job settings (jseKeyObj) attached to a status; with a job type other than 0 only those of
// that type. The array is empty after an error.
[[nodiscard]] int32_t LoadStatusJobSettings(ZTUnknown *context, const staKeyObj &status, ZTObjArr &keys,
                                            int16_t jobType);

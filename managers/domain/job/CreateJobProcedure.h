/*
 * Fixes the base class's flag to true for a creation and passes the caller's list through for the
 * created rows; it adds no state or steps.
 */
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "managers/domain/job/JobProcedures.h"
#include "managers/domain/job/SendJobProcedure.h"

class Job;
class JobAttachments;
class JobRecipients;

class CreateJobProcedure : public SendJobProcedure {
public:
    CreateJobProcedure(ZTUnknown *context, const Job &job, const JobRecipients &recipients,
                       const JobAttachments &attachments, ZTObjArr &created)
        : SendJobProcedure(context, true, job, recipients, attachments, created) {}
};

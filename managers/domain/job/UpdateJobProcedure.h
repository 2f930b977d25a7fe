#pragma once

#include "base/core/container/ZTObjArr.h"
#include "managers/domain/job/JobProcedures.h"
#include "managers/domain/job/SendJobProcedure.h"

class Job;
class JobAttachments;
class JobRecipients;

class UpdateJobProcedure : public SendJobProcedure {
public:
    UpdateJobProcedure(ZTUnknown *context, const Job &job, const JobRecipients &recipients,
                       const JobAttachments &attachments, ZTObjArr &changed)
        : SendJobProcedure(context, false, job, recipients, attachments, changed) {}
};

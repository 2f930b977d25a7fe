#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/domain/job/JobProcedures.h"
#include "managers/impl/IWebServiceProcedure.h"

#include <cstdint>

class Job;
class JobAttachments;
class JobRecipients;

// Sends the job's current row with its recipients and attachments. The create form reads list 1
// of the reply into out, the update form list 2.
class SendJobProcedure : public IWebServiceProcedure {
public:
    SendJobProcedure(ZTUnknown *context, bool create, const Job &job, const JobRecipients &recipients,
                     const JobAttachments &attachments, ZTObjArr &out)
        : m_context(context), m_create(create), m_job(job), m_recipients(recipients), m_attachments(attachments),
          m_out(out) {}
    [[nodiscard]] int32_t Run() override;

private:
    ZTUnknown *m_context;
    bool m_create;
    const Job &m_job;
    const JobRecipients &m_recipients;
    const JobAttachments &m_attachments;
    ZTObjArr &m_out;
};

// A jobs-module contract with the workflow switched on that does nothing: tests derive from it
// and override the operations they watch.
#pragma once

#include "app/contracts/IModJob.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

namespace testsupport {

class JobModuleDouble : public IModJob {
public:
    int32_t IsWorkflowEnabled() override { return 1; }
    int32_t CreateJob(const Job &, const JobRecipients &, const JobAttachments &, int32_t) override { return 0; }
    int32_t StartDocumentWorkflow(const dokKeyObj &, const ZTObjArr &, const staKeyObj &, int32_t) override {
        return 0;
    }
    int32_t StartElementWorkflow(const proKeyObj &, const ZTObjArr &, const staKeyObj &, int32_t) override {
        return 0;
    }
    int32_t UpdateJob(const Job &, const JobRecipients &, const JobAttachments &, ZTObjArr &, int32_t) override {
        return 0;
    }
    int32_t CheckLockedDocuments(const ZTObjArr &, ZTWString &) override { return 0; }
    int32_t MaySetToDone(const ZTObjArr &, ZTObjArr &) override { return 0; }
    int32_t SetJobsToDone(const ZTObjArr &, ZTObjArr &, int32_t) override { return 0; }
    int32_t DeleteJobs(const ZTObjArr &, int32_t) override { return 0; }
    int32_t CollectDocumentJobs(const dokKeyObj &, const ZTObjArr &, ZTObjArr &) override { return 0; }
};

} // namespace testsupport

// The automation jobs module's contract answering as a module that is not installed and creates
// or submits no job. A test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModAutomatJobs.h"

#include <cstdint>

namespace testsupport {

class AutomatJobsModuleDouble : public IModAutomatJobs {
public:
    int32_t CreateProofJobs(const IxUIDRef &, int32_t, const ZTKeyArr *) override { return 0; }
    int32_t CreateCertifiedDocJob(const IxUIDRef &, int32_t, const ZTKeyArr *) override { return 0; }
    int32_t CreateComponentAreaJob(const IxUIDRef &) override { return 0; }
    int32_t CreateStatusJob(const IxUIDRef &) override { return 0; }
    int32_t CreateElementJobs() override { return 0; }
    int32_t CreatePdfJobs() override { return 0; }
    int32_t CreatePostScriptJobs() override { return 0; }
    int32_t CreateShopJobs() override { return 0; }
    int32_t IsInstalled() const override { return 0; }
    int32_t IsForceJob() const override { return 0; }
    int32_t SubmitJobs() override { return 0; }
    int32_t CreateWorkflowJobs(int32_t, int32_t) override { return 0; }
};

} // namespace testsupport

// The automation jobs module (id 1023) as the application core calls it: each request asks the
// user for the job's details and queues the job.
#pragma once

#include <cstdint>

class IxUIDRef;
class LBArray2;
class ZTKeyArr;

class IModAutomatJobs {
public:
    virtual ~IModAutomatJobs() = default;

    // jobSettings: the job-setting keys to use, or null to ask.
    [[nodiscard]] virtual int32_t CreateProofJobs(const IxUIDRef &document, int32_t dvaKey,
                                                  const ZTKeyArr *jobSettings) = 0;
    [[nodiscard]] virtual int32_t CreateCertifiedDocJob(const IxUIDRef &document, int32_t ask,
                                                        const ZTKeyArr *jobSettings) = 0;
    [[nodiscard]] virtual int32_t CreateComponentAreaJob(const IxUIDRef &document) = 0;
    [[nodiscard]] virtual int32_t CreateStatusJob(const IxUIDRef &document) = 0;
    [[nodiscard]] virtual int32_t CreateElementJobs() = 0;
    [[nodiscard]] virtual int32_t CreatePdfJobs() = 0;
    [[nodiscard]] virtual int32_t CreatePostScriptJobs() = 0;
    [[nodiscard]] virtual int32_t CreateShopJobs() = 0;

    // The switch "Installed" of the central group "Automat": 0 keeps the documents module from
    // submitting jobs.
    [[nodiscard]] virtual int32_t IsInstalled() const = 0;
    // The switch "ForceJob" of the same group: a closing document gets the e-proofs of its status.
    [[nodiscard]] virtual int32_t IsForceJob() const = 0;
    // Sends the pending entries of the documents to the queue; the documents module calls it when
    // a document closes at the desk.
    [[nodiscard]] virtual int32_t SubmitJobs() = 0;
    // Queues the jobs of the workflow statuses the document file has passed since it was opened;
    // preview 0 leaves the preview jobs out.
    [[nodiscard]] virtual int32_t CreateWorkflowJobs(int32_t dvfKey, int32_t preview) = 0;
    // The queue palette: with reload the job types read again (in the interface language) and
    // the rows reloaded while it is shown. A module without the palette does nothing.
    [[nodiscard]] virtual int32_t RefreshQueuePalette(int32_t reload) const {
        (void)reload;
        return 0;
    }
    // The job settings of the job type (key, name), the list emptied first; a module without job
    // settings adds none.
    [[nodiscard]] virtual int32_t GetJobSettings(int16_t jobType, LBArray2 &settings) const {
        (void)jobType;
        (void)settings;
        return 0;
    }
};

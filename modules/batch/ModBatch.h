// The batch printing module: the user picks database documents and output options in the batch
// chooser, then the module opens, prints and closes them one after the other, driven by three
// messages it posts to itself. It also names every print job the host starts.
#pragma once

#include "app/contracts/BatchProp.h"
#include "app/contracts/DocParamArr.h"
#include "app/contracts/IModBatch.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class DataModelFactory;
class IxUIDRef;

class ModBatch : public ModVeskLayoutBase, public IModBatch {
public:
    static constexpr int32_t kModuleId = 1028;
    // How often a step waits through the message queue for a layout context before the batch
    // ends; the central configuration's "ContextRetries" replaces it.
    static constexpr int32_t kDefaultContextRetries = 20;

    ModBatch();
    ~ModBatch() override;

    // Creates the message and document receivers unless the application runs unattended.
    [[nodiscard]] int32_t Init() override;
    // The settings of the login; a failed read keeps the previous ones and never fails the login.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // "BatchPrinting" of the central configuration: the title flag, the job-name pattern and the
    // bound of the context retries. The result code of the configuration access.
    [[nodiscard]] int32_t ReadSettings();

    // The name of the print job (and of its output file) for the document; empty when none
    // applies, so that the host's own name stays.
    ZTWString GetPrintJobName(const IxUIDRef &document);

    // The menu action: chooser, job list, first step posted. 0 or the code to show.
    [[nodiscard]] int32_t StartBatchPrint() override;
    // The three steps (messages 1085, 1086, 1087); a non-zero result has ended the batch.
    [[nodiscard]] int32_t OpenNextDocument();
    [[nodiscard]] int32_t PrintFrontDocument();
    [[nodiscard]] int32_t CloseFrontDocument();
    // Empties the job list and clears the batch-printing flag.
    void CancelBatch();
    // Each chosen document followed by its other layout variants in the same project variant.
    [[nodiscard]] int32_t AddAllLayoutVariants();

    int32_t GetJobCount() const override { return m_jobs.GetCount(); }
    const BatchProp *GetCurrentJobProperties() const override { return m_jobs.GetCount() > 0 ? &m_options : nullptr; }
    const DocParamArr &GetJobList() const { return m_jobs; }
    const BatchProp &GetOptions() const { return m_options; }
    const ZTWString &GetJobNamePattern() const { return m_pattern; }
    int32_t IsTitleJobName() const { return m_titleAsJobName; }
    int32_t GetContextRetries() const { return m_maxContextRetries; }
    int32_t IsNextWithOwnSettings() const { return m_nextUsesOwnSettings; }

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    DataModelFactory *Factory() const;
    void DeleteJobs();
    // The step found no layout context: posts the message again while retries are left, else
    // answers the error that ends the batch.
    [[nodiscard]] int32_t RetryLater(int32_t message);

    // Element 0 is the document in work; empty while no batch runs. Owned.
    DocParamArr m_jobs;
    BatchProp m_options;
    int32_t m_nextUsesOwnSettings = 0;
    int32_t m_titleAsJobName = 0;
    ZTWString m_pattern;
    int32_t m_maxContextRetries = kDefaultContextRetries;
    // Retries of the current step so far; back to 0 once a step finds a layout context.
    int32_t m_contextRetries = 0;
};

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModBatch();

// The automation jobs module: queue rows for the front document or for documents, elements and
// shops a user chooses. Rows for one document wait in a pending list until the documents module
// has saved the document and calls SubmitJobs; the dialog operations insert at once.
#pragma once

#include "app/contracts/IModAutomatJobs.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class DataModelFactory;
class DocParamArr;
class LBArray2;
class IModAutomatOld;
class aquData;
class dvfData;

class ModAutomatJobs : public ModVeskLayoutBase, public IModAutomatJobs {
public:
    static constexpr int32_t kModuleId = 1023;
    // Job types this module writes.
    static constexpr int16_t kJobComponentAreas = 10;
    static constexpr int16_t kJobPdf = 11;
    static constexpr int16_t kJobPreview = 12;
    static constexpr int16_t kJobPostScript = 15;
    static constexpr int16_t kJobProof = 16;
    static constexpr int16_t kJobCertified = 17;
    static constexpr int16_t kJobIntoOnePdf = 18;
    static constexpr int16_t kJobStatusExport = 30;
    static constexpr int16_t kJobShopExport = 31;
    // A document entry collected into one PDF.
    static constexpr int32_t kFlagCollected = 0x20;

    ModAutomatJobs();
    ~ModAutomatJobs() override;

    [[nodiscard]] int32_t CreatePalettes() override;
    // ReadCentralSettings, then the queue palette reloaded; errors go to the error alert.
    [[nodiscard]] int32_t ReadConfiguration() override { return ReadConfig(); }
    [[nodiscard]] int32_t ReadConfig();
    void Logout() override;

    // "Installed" and "ForceJob" of the group "Automat".
    [[nodiscard]] int32_t ReadCentralSettings();
    int32_t IsInstalled() const override { return Installed; }
    int32_t IsForceJob() const override { return ForceJob; }

    // The job settings of the type (key, name), empty while the engine is missing or the type
    // may not be used: 11, 15 and 17 need PDF generation, 16 the PDF proof format.
    [[nodiscard]] int32_t GetJobSettings(int16_t jobType, LBArray2 &settings) const override;

    // The pending list: an equal entry is kept once; a new one gets the next temporary key.
    [[nodiscard]] int32_t AddJob(const aquData &entry);
    // Inserts the pending entries of the submitted types in order. The entries inserted stay
    // out of the list also when a later one fails; the failed one and the rest stay pending.
    [[nodiscard]] int32_t SubmitJobs() override;
    const ZTObjArr &GetPendingJobs() const { return pendingJobs; }

    [[nodiscard]] int32_t CreateProofJobs(const IxUIDRef &document, int32_t dvaKey,
                                          const ZTKeyArr *jobSettings) override;
    [[nodiscard]] int32_t CreateCertifiedDocJob(const IxUIDRef &document, int32_t ask,
                                                const ZTKeyArr *jobSettings) override;
    [[nodiscard]] int32_t CreateComponentAreaJob(const IxUIDRef &document) override;
    [[nodiscard]] int32_t CreateStatusJob(const IxUIDRef &document) override;
    [[nodiscard]] int32_t CreateElementJobs() override;
    [[nodiscard]] int32_t CreatePdfJobs() override { return CreateOutputJobs(kJobPdf); }
    [[nodiscard]] int32_t CreatePostScriptJobs() override { return CreateOutputJobs(kJobPostScript); }
    [[nodiscard]] int32_t CreateShopJobs() override;
    // The jobs of the workflow statuses the document file's variant left since it was opened (or
    // last saved): from the one before the current status back to the opening one, each status's
    // jobs through the automation manager. With preview 0 the preview jobs (12) are left out.
    [[nodiscard]] int32_t CreateWorkflowJobs(int32_t dvfKey, int32_t preview) override;
    // PDF (11) or PostScript (15) jobs for the front document: the job settings last chosen,
    // kept in the INI as a comma list, are preselected in the selection dialog.
    [[nodiscard]] int32_t CreateOutputJobs(int16_t jobType);
    // The PDF job dialog: the chosen documents with the chosen setting, inserted at once.
    [[nodiscard]] int32_t CreateOutputJobsInDialog(int16_t jobType);
    [[nodiscard]] int32_t CreateDocumentJob(const IxUIDRef &document, int32_t jobSetting, int16_t jobType);

    // The collecting entry of type 18 over the chosen documents (project, variant and folio
    // version where all agree, else 0; their count and page range), inserted at once; its key and
    // its command file "IntoOnePDF_Cmd_<key>.txt".
    [[nodiscard]] int32_t CreateIntoOnePdfJob(int32_t jobSetting, const DocParamArr &documents, ZTWString &commandFile,
                                              int32_t &key);
    // What the PDF job dialog's OK queues: with intoOnePdf the collecting entry first, then one
    // entry of the type per document, inserted at once.
    [[nodiscard]] int32_t InsertOutputJobs(int16_t jobType, int32_t jobSetting, int32_t intoOnePdf,
                                           const DocParamArr &documents);

    // The INI's comma list: keys in order, each once, blanks and empty items skipped.
    [[nodiscard]] static int32_t ParseKeyList(const ZTWString &text, ZTKeyArr &keys);
    static ZTWString KeyListText(const ZTKeyArr &keys);
    // The automation module, null when it is not loaded.
    static IModAutomatOld *Engine();

private:
    DataModelFactory *Factory() const;
    ZTWString UserName() const;
    // The document file of the front document's slug: 1 when found, 0 without a slug.
    [[nodiscard]] int32_t ReadDocumentFile(const IxUIDRef &document, dvfData &file, int32_t &rc) const;
    int32_t PageVariantOf(const dvfData &file) const;
    // The queue palette's Refresh when it is there.
    [[nodiscard]] int32_t RefreshQueuePalette(int32_t reload) const override;

    int32_t nextTempKey = 0;
    ZTObjArr pendingJobs;
    int32_t Installed = 1;
    int32_t ForceJob = 0;
};

// The module factory table's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModAutomatJobs();

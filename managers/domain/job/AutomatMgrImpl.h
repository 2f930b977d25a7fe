// The automation's job settings and queue entries: the settings are loaded with their check
// configurations into the object store 4708, selected and named from there, and new jobs go
// into the queue (aqu) with the defaults the batch engine relies on, never twice while an equal
// one is waiting. A workflow status of a document variant turns into the jobs its assigned
// settings ask for.
#pragma once

#include "base/core/object/ZTSelector2.h"
#include "managers/impl/IAutomatMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class jseData;

class AutomatMgrImpl : public MgrImplBase<IAutomatMgr> {
public:
    static constexpr int32_t kSettingStore = 4708;
    // The job types of the automation that are queued here.
    static constexpr int16_t kPdfExport = 11;
    static constexpr int16_t kDocPreview = 12;
    static constexpr int16_t kDocVariantsReport = 13;
    static constexpr int16_t kVariantPdf = 14;
    static constexpr int16_t kPostScriptExport = 15;
    static constexpr int16_t kEProof = 16;
    static constexpr int16_t kCertifiedDoc = 17;
    static constexpr int16_t kCollectPdf = 18;
    static constexpr int16_t kResample = 32;

    // context: the object-model factory (or the registry) the stores and table managers are
    // reached on.
    explicit AutomatMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~AutomatMgrImpl() override = default;

    ZTObject *Clone() const override { return new AutomatMgrImpl(Registry()); }

    [[nodiscard]] int32_t LoadJobSettings(const ZTKeyArr *clusters) override;
    [[nodiscard]] int32_t SelectJobSettingsOfType(int16_t jobType, ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectJobSettings(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) override;
    [[nodiscard]] int32_t GetJobSettingNamesOfType(int16_t jobType, LBArray2 &names) override;
    [[nodiscard]] int32_t GetJobSettingNames(const ZTSelector2 &selector, LBArray2 &names, int32_t sort) override;
    AutomatJobSetting *GetJobSetting(const jseKeyObj &key) override;
    [[nodiscard]] int32_t AddPdfExportJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2, const ZTDataSet2 &row3,
                                          const jseKeyObj &setting) override;
    [[nodiscard]] int32_t AddPostScriptExportJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2, const ZTDataSet2 &row3,
                                                 const jseKeyObj &setting) override;
    [[nodiscard]] int32_t AddResampleJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2,
                                         const jseKeyObj &setting) override;
    [[nodiscard]] int32_t AddDocPreviewJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2, const ZTDataSet2 &row3,
                                           const jseKeyObj &setting) override;
    [[nodiscard]] int32_t AddDocVariantsReportJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2,
                                                  const jseKeyObj &setting) override;
    [[nodiscard]] int32_t AddVariantPdfJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2, const ZTDataSet2 &row3,
                                           const jseKeyObj &setting) override;
    [[nodiscard]] int32_t AddEProofJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2,
                                       const jseKeyObj &setting) override;
    [[nodiscard]] int32_t AddCertifiedDocJob(const ZTDataSet2 &row1, const ZTDataSet2 &row2, const staKeyObj &status,
                                             const jseKeyObj &setting) override;
    [[nodiscard]] int32_t AddJob(const aquData &row, aquKeyObj *key) override;
    [[nodiscard]] int32_t AddJobsForStatus(const ZTDataSet2 &row1, const ZTDataSet2 &row2, const ZTDataSet2 &row3,
                                           const staKeyObj &status, const ZTKeyArr *excluded) override;

    // The check configurations (crm rows) of a setting: those of the groups assigned to it (jcz
    // rows among `assignments`), then those of the groups its jsechkc names; each once.
    [[nodiscard]] int32_t CollectCheckConfigurations(const jseData &setting, const ZTObjArr &assignments,
                                                     ZTObjArr &out);

private:
    // A new queue row of the type with the setting and up to three parameter keys, then AddJob.
    [[nodiscard]] int32_t AddTypedJob(int16_t jobType, const jseKeyObj &setting, int32_t first, int32_t second,
                                      int32_t third);
    // The job the setting's type asks for; other types queue nothing.
    [[nodiscard]] int32_t AddJobOfSetting(const AutomatJobSetting &setting, const ZTDataSet2 &row1,
                                          const ZTDataSet2 &row2, const ZTDataSet2 &row3, const staKeyObj &status);
};

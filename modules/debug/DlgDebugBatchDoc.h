// The debug batch's chooser: the document chooser with the chosen documents and a job-settings
// page. With a job type chosen every entry becomes an automation job of that type; without one
// the documents are opened, saved and closed by the debug module's cycle.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/PalDebugJobParams.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"
#include "modules/docpalette/DlgSelectDoc.h"

#include <cstdint>

class DocParamArr;
class IxCheckBox;
class IxPopup;
class IxStaticText;
class PalSelectDocList;
class IModuleApp;

class PalDebugJobParams : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalDebugJobParams;
    static constexpr int32_t kResourceId = view_pal_debug_job_params::kView;
    static constexpr int32_t kChooserWindowId = inid::kWindowDlgSelectDoc;
    static constexpr int32_t kJobPdf = 11;

    PalDebugJobParams();
    ~PalDebugJobParams() override;

    // The application whose database offers the job settings; not owned.
    void SetApp(IModuleApp *app) { m_app = app; }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalDebugJobParams"); }

    // Selects the type when the list holds it and fills the settings of that type; the
    // manager's result (0 for a type not offered).
    [[nodiscard]] int32_t SelectJobType(int32_t type);
    // Selects the setting when the list holds it; 0.
    [[nodiscard]] int32_t SelectJobSettings(int32_t key);

    int32_t GetJobType() const { return m_jobType; }
    int32_t GetJobSettings() const { return m_jobSettings; }
    int32_t GetIntoOnePdf() const { return m_intoOnePdf; }
    const LBArray2 &GetJobTypes() const { return m_jobTypes; }
    const LBArray2 &GetJobSettingsList() const { return m_settingsList; }

private:
    [[nodiscard]] int32_t FillJobTypes();
    [[nodiscard]] int32_t FillNoSettings();

    IModuleApp *m_app = nullptr;
    IxStaticText *m_jobTypeLabel = nullptr;
    IxPopup *m_jobTypePopup = nullptr;
    LBArray2 m_jobTypes;
    IxStaticText *m_settingsLabel = nullptr;
    IxPopup *m_settingsPopup = nullptr;
    LBArray2 m_settingsList;
    IxCheckBox *m_intoOnePdfBox = nullptr;
    int32_t m_intoOnePdf = 0;
    int32_t m_jobType = 0;
    int32_t m_jobSettings = 0;
};

class DlgDebugBatchDoc : public DlgSelectDoc {
public:
    static constexpr int32_t kTitleBatchPrint = 0x601F8;

    explicit DlgDebugBatchDoc(IModuleApp *app);
    ~DlgDebugBatchDoc() override;

    void CreateControls() override;
    [[nodiscard]] int32_t GetSelectedCount() override;
    [[nodiscard]] int32_t FillDocParam(int32_t index, DocParam &param, int32_t command) override;

    PalSelectDocList *GetDocumentList() const;
    PalDebugJobParams *GetJobParams() const;
};

// Runs the chooser modally as the debug module asks.
[[nodiscard]] int32_t RunDebugBatchChooser(IModuleApp *app, DocParamArr &chosen, int32_t &confirmed);

// "Create PDF jobs" / "Create Postscript jobs": the document chooser with the list of chosen
// document files and the job-settings page. After OK the chosen files come back as job records,
// with the job setting and, for PDF, whether the documents are collected into one PDF.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/PalPdfJobParams.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"
#include "modules/docpalette/DlgSelectDoc.h"

#include <cstdint>

class IxCheckBox;
class IxPopup;
class PalSelectDocList;

struct PdfJobParams {
    // 0 PDF, 1 PostScript.
    int32_t mode = 0;
    // jsekeyi, 0 none.
    int32_t jobSetting = 0;
    int32_t intoOnePdf = 0;
};

class PalPdfJobParams : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalPdfJobParams;
    static constexpr int32_t kResourceId = view_pal_pdf_job_params::kView;

    PalPdfJobParams();
    ~PalPdfJobParams() override;

    void SetParams(const PdfJobParams &params);
    void GetParams(PdfJobParams &target) const;
    // The job settings of 11 (PDF) or 15 (PostScript), sorted by name, only while the engine
    // generates PDF.
    [[nodiscard]] int32_t FillJobSettings();
    // PDF only: the check box enabled by the flag, showing the stored choice while enabled.
    void EnableIntoOnePdf(int32_t flag);
    bool HasSelection() const;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalPdfJobParams"); }

    const LBArray2 &GetJobSettings() const { return jobSettings; }

private:
    IxPopup *m_popup = nullptr;
    LBArray2 jobSettings;
    int32_t jobSetting = 0;
    int32_t storedIntoOnePdf = 0;
    IxCheckBox *m_check = nullptr;
    int32_t mode = 0;
    int32_t intoOnePdf = 0;
};

class DlgPdfJobDoc : public DlgSelectDoc {
public:
    static constexpr int32_t kTitlePdf = (6 << 16) | 522;
    static constexpr int32_t kTitlePostScript = (6 << 16) | 523;
    // The job kind of a chosen document file.
    static constexpr int32_t kChosenFileAction = 13;
    static constexpr int32_t kDropNotification = 10;
    static constexpr int32_t kDoubleClickEvent = 5;

    DlgPdfJobDoc(IModuleApp *app, int32_t titleTextId);
    ~DlgPdfJobDoc() override;

    void SetParams(const PdfJobParams &params) { m_params = params; }
    void GetParams(PdfJobParams &target) const;

    void CreateControls() override;
    // A double click in the document list adds the files of the chosen documents to the list tab.
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    [[nodiscard]] int32_t GetSelectedCount() override;
    // A job setting and at least one chosen document.
    [[nodiscard]] bool IsActionAllowed(int32_t command) override;
    [[nodiscard]] int32_t FillDocParam(int32_t index, DocParam &param, int32_t command) override;
    // Documents dragged back out of the chooser leave the chosen list.
    [[nodiscard]] int32_t OnDropDocuments(int32_t kind, const DlgSelectDocumentMessage &message) override;
    // Collecting needs more than one document, all of one variant.
    void UpdateIntoOnePdf();

    PalSelectDocList *GetDocumentList() const;
    PalPdfJobParams *GetParamsTab() const;

private:
    PdfJobParams m_params;
};

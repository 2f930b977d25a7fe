#include "modules/automationui/DlgPdfJobDoc.h"

#include "app/contracts/DocParam.h"
#include "app/core/DlgSelectDocumentMessage.h"
#include "app/core/ModAutomatJobsPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/modules/PalSelectDocList.h"
#include "app/modules/SelDocData.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "app/contracts/IModAutomatOld.h"
#include "modules/automation/AutoSettings.h"
#include "modules/automationui/ModAutomatJobs.h"

#include <new>

namespace dlg_pdf_job_doc {

constexpr int32_t kTabPage = 3;
constexpr int32_t kTitleParams = (244 << 16) | 1;
constexpr int32_t kTextSetting = (244 << 16) | 2;
constexpr int32_t kTextIntoOnePdf = (244 << 16) | 4;

} // namespace dlg_pdf_job_doc

using namespace dlg_pdf_job_doc;

// --- The job-settings page ---

PalPdfJobParams::PalPdfJobParams() : IxPallete(kWindowId, kResourceId, DlgSelectDoc::kWindowId, kTabPage, kTitleParams, -1) {}

PalPdfJobParams::~PalPdfJobParams() = default;

void PalPdfJobParams::SetParams(const PdfJobParams &params) {
    mode = params.mode;
    jobSetting = params.jobSetting;
    intoOnePdf = params.intoOnePdf;
}

void PalPdfJobParams::GetParams(PdfJobParams &target) const {
    target.mode = mode;
    target.jobSetting = jobSetting;
    target.intoOnePdf = intoOnePdf;
}

void PalPdfJobParams::CreateControls() {
    auto *label = new (std::nothrow) IxStaticText(this, view_pal_pdf_job_params::kSettingLabel, kTextSetting);
    m_popup = new (std::nothrow) IxPopup(this, view_pal_pdf_job_params::kSetting);
    m_check = new (std::nothrow) IxCheckBox(this, view_pal_pdf_job_params::kIntoOnePdf, kTextIntoOnePdf);
    const int32_t rc = label && m_popup && m_check ? AttachControls({label, m_popup, m_check}) : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_popup = nullptr;
        m_check = nullptr;
        IxErrorAlert(rc);
    }
}

void PalPdfJobParams::InitControls() {
    if (!m_check)
        return;
    if (mode == 1) {
        m_check->Show(0);
    } else {
        m_check->Show(1);
        m_check->SetChecked(0);
        m_check->Enable(0);
    }
    if (const int32_t rc = FillJobSettings(); rc != 0)
        IxErrorAlert(rc);
}

int32_t PalPdfJobParams::FillJobSettings() {
    jobSettings.Clear();
    ModAutomatJobsPtr jobs;
    IModAutomatOld *engine = ModAutomatJobs::Engine();
    const AutoSettings *automatSettings = engine ? engine->GetJobSettings() : nullptr;
    if (!automatSettings || !jobs || !automatSettings->PdfGenerationEnabled)
        return 0;
    int32_t rc = jobs->GetJobSettings(mode == 1 ? ModAutomatJobs::kJobPostScript : ModAutomatJobs::kJobPdf, jobSettings);
    if (rc == 0 && jobSettings.GetCount() > 1)
        rc = jobSettings.SortByText(1);
    if (rc != 0) {
        jobSettings.Clear();
        return rc;
    }
    if (m_popup && jobSettings.GetCount() > 0) {
        const int32_t at = jobSettings.FindKey(jobSetting);
        m_popup->SetItems(jobSettings, at >= 0 ? at : 0);
        jobSetting = jobSettings.GetKeyAt(at >= 0 ? at : 0);
    }
    return 0;
}

void PalPdfJobParams::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (widgetId == view_pal_pdf_job_params::kSetting && HasSelection())
        jobSetting = jobSettings.GetKeyAt(m_popup->GetSelectedIndex());
    else if (widgetId == view_pal_pdf_job_params::kIntoOnePdf && m_check)
        storedIntoOnePdf = intoOnePdf = m_check->IsChecked();
}

void PalPdfJobParams::LoadSettings(ZTWConfig &config) {
    config.SetSectionA("PalPdfJobParams", 0);
    int32_t key = 0;
    if (mode == 1) {
        config.GetLong("JseKeyPS", key, 0);
    } else {
        config.GetLong("JseKeyPDF", key, 0);
        config.GetBool("IntoOnePDF", storedIntoOnePdf, 0);
    }
    if (const int32_t at = jobSettings.FindKey(key); at >= 0) {
        jobSetting = key;
        if (m_popup)
            m_popup->SetSelectedIndex(at);
    }
}

void PalPdfJobParams::SaveSettings(ZTWConfig &config) {
    if (!HasSelection())
        return;
    config.SetSectionA("PalPdfJobParams", 0);
    if (mode == 1) {
        config.SetLong(ZTWString(u"JseKeyPS"), jobSetting);
        return;
    }
    config.SetLong(ZTWString(u"JseKeyPDF"), jobSetting);
    if (m_check && m_check->IsEnabled())
        config.SetBool(ZTWString(u"IntoOnePDF"), intoOnePdf);
}

void PalPdfJobParams::EnableIntoOnePdf(int32_t flag) {
    if (mode == 1 || !m_check)
        return;
    m_check->Enable(flag);
    intoOnePdf = flag ? storedIntoOnePdf : 0;
    m_check->SetChecked(intoOnePdf);
}

bool PalPdfJobParams::HasSelection() const {
    const int32_t at = m_popup ? m_popup->GetSelectedIndex() : -1;
    return at >= 0 && at < jobSettings.GetCount();
}

// --- The chooser ---

DlgPdfJobDoc::DlgPdfJobDoc(IModuleApp *app, int32_t titleTextId) : DlgSelectDoc(app, kModePdfJob, titleTextId) {}

DlgPdfJobDoc::~DlgPdfJobDoc() = default;

PalSelectDocList *DlgPdfJobDoc::GetDocumentList() const {
    return FindPage<PalSelectDocList>();
}

PalPdfJobParams *DlgPdfJobDoc::GetParamsTab() const {
    return FindPage<PalPdfJobParams>();
}

void DlgPdfJobDoc::GetParams(PdfJobParams &target) const {
    if (const PalPdfJobParams *params = GetParamsTab())
        params->GetParams(target);
    else
        target = m_params;
}

void DlgPdfJobDoc::CreateControls() {
    DlgSelectDoc::CreateControls();
    PalSelectDocList *documents = nullptr;
    PalPdfJobParams *params = nullptr;
    if (!CreatePages(documents, params))
        return;
    params->SetParams(m_params);
    ShowPages(*documents, *params);
}

void DlgPdfJobDoc::OnControlEvent(int32_t widgetId, int32_t event) {
    DlgSelectDoc::OnControlEvent(widgetId, event);
    if (widgetId != view_select_doc::kListId || event != kDoubleClickEvent)
        return;
    if (const int32_t rc = AddSelectedFilesTo(GetDocumentList()); rc != 0)
        IxErrorAlert(rc);
}

void DlgPdfJobDoc::OnOk() {
    if (const PalPdfJobParams *params = GetParamsTab())
        params->GetParams(m_params);
    DlgSelectDoc::OnOk();
}

int32_t DlgPdfJobDoc::GetSelectedCount() {
    return CountChosen<PalSelectDocList>();
}

bool DlgPdfJobDoc::IsActionAllowed(int32_t command) {
    UpdateIntoOnePdf();
    const PalPdfJobParams *params = GetParamsTab();
    if (command != kCommandOk && command != kCommandApply)
        return false;
    return params && params->HasSelection() && GetSelectedCount() > 0;
}

void DlgPdfJobDoc::UpdateIntoOnePdf() {
    PalPdfJobParams *params = GetParamsTab();
    const PalSelectDocList *documents = GetDocumentList();
    if (!params || !documents)
        return;
    const int32_t count = documents->GetItemCount();
    bool oneVariant = count > 1;
    for (int32_t i = 1; oneVariant && i < count; ++i)
        oneVariant = documents->GetItemAtRow(i)->kavkeyi == documents->GetItemAtRow(0)->kavkeyi;
    params->EnableIntoOnePdf(oneVariant ? 1 : 0);
}

int32_t DlgPdfJobDoc::OnDropDocuments(int32_t kind, const DlgSelectDocumentMessage &message) {
    PalSelectDocList *documents = GetDocumentList();
    if (kind != kDropNotification || !documents)
        return 0;
    return documents->RemoveDocuments(message.m_files, message.m_variants, message.m_paginations);
}

int32_t DlgPdfJobDoc::FillDocParam(int32_t index, DocParam &param, int32_t command) {
    (void)command;
    const PalSelectDocList *documents = GetDocumentList();
    const SelDocData *item = documents ? documents->GetItemAtRow(index) : nullptr;
    if (!item)
        return ZTErr::ALLOCERR;
    param._nAction = kChosenFileAction;
    param._nSaiKey = item->pavkeyi;
    param._nDvfKey = item->dvfkeyi;
    param._nContentKavKey = item->kavkeyi;
    DataModelFactory *factory = App() ? App()->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    if (const int32_t rc = ReadFileVariant(*factory, item->dvfkeyi, param); rc != 0)
        return rc;
    if (param._nDokKey == 0)
        return 0;
    return ReadDocumentPages(*factory, param);
}

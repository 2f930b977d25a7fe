#include "modules/debug/DlgDebugBatchDoc.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/DocParamArr.h"
#include "app/contracts/IModuleApp.h"
#include "app/modules/PalSelectDocList.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/debug/ModDebug.h"

#include <new>

namespace dlg_debug_batch_doc {

struct JobType {
    int32_t textId;
    int32_t value;
};
// The offered job types, in this order.
constexpr JobType kJobTypes[] = {
    {(6 << 16) | 7, 0},    {(5 << 16) | 186, 1},  {(5 << 16) | 196, 11}, {(5 << 16) | 197, 15},
    {(5 << 16) | 315, 32}, {(5 << 16) | 201, 21}, {(5 << 16) | 284, 24}, {(5 << 16) | 285, 25},
    {(5 << 16) | 289, 27}, {(5 << 16) | 290, 29}, {(5 << 16) | 291, 28}, {(5 << 16) | 308, 31},
};
// The types whose job settings are offered; the others have none.
constexpr int32_t kTypesWithSettings[] = {11, 15, 24, 27, 29, 31, 32};
constexpr int32_t kTextNone = (6 << 16) | 7;
constexpr int32_t kTextTitle = (244 << 16) | 1;
constexpr int32_t kTextSettings = (244 << 16) | 2;
constexpr int32_t kTextIntoOnePdf = (244 << 16) | 4;
constexpr int32_t kTextJobType = (244 << 16) | 5;
constexpr int32_t kKind = 3;

bool HasSettings(int32_t type) {
    for (int32_t t : kTypesWithSettings)
        if (t == type)
            return true;
    return false;
}

} // namespace dlg_debug_batch_doc

using namespace dlg_debug_batch_doc;

PalDebugJobParams::PalDebugJobParams()
    : IxPallete(kWindowId, kResourceId, kChooserWindowId, kKind, kTextTitle, -1) {}

PalDebugJobParams::~PalDebugJobParams() = default;

void PalDebugJobParams::CreateControls() {
    m_jobTypeLabel = new (std::nothrow) IxStaticText(this, view_pal_debug_job_params::kJobTypeLabel, kTextJobType);
    m_jobTypePopup = new (std::nothrow) IxPopup(this, view_pal_debug_job_params::kJobTypePopup);
    m_settingsLabel = new (std::nothrow) IxStaticText(this, view_pal_debug_job_params::kSettingsLabel, kTextSettings);
    m_settingsPopup = new (std::nothrow) IxPopup(this, view_pal_debug_job_params::kSettingsPopup);
    m_intoOnePdfBox = new (std::nothrow) IxCheckBox(this, view_pal_debug_job_params::kIntoOnePdf, kTextIntoOnePdf);
    const int32_t rc = m_jobTypeLabel && m_jobTypePopup && m_settingsLabel && m_settingsPopup && m_intoOnePdfBox
                           ? AttachControls({m_jobTypeLabel, m_jobTypePopup, m_settingsLabel, m_settingsPopup,
                                             m_intoOnePdfBox})
                           : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_jobTypePopup = m_settingsPopup = nullptr;
        m_intoOnePdfBox = nullptr;
        IxErrorAlert(rc);
    }
}

int32_t PalDebugJobParams::FillJobTypes() {
    m_jobTypes.Clear();
    for (const JobType &type : kJobTypes)
        if (const int32_t rc = m_jobTypes.Add(GetTextById(type.textId), type.value); rc != 0)
            return rc;
    if (m_jobTypePopup)
        m_jobTypePopup->SetItems(m_jobTypes, 0);
    return 0;
}

int32_t PalDebugJobParams::FillNoSettings() {
    m_settingsList.Clear();
    return m_settingsList.Add(GetTextById(kTextNone), 0);
}

void PalDebugJobParams::InitControls() {
    int32_t rc = FillJobTypes();
    if (rc == 0)
        rc = FillNoSettings();
    if (rc == 0 && m_settingsPopup)
        m_settingsPopup->SetItems(m_settingsList, 0);
    if (m_intoOnePdfBox)
        m_intoOnePdfBox->SetChecked(m_intoOnePdf);
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

int32_t PalDebugJobParams::SelectJobType(int32_t type) {
    const int32_t at = m_jobTypes.FindKey(type);
    if (at < 0)
        return 0;
    if (m_jobTypePopup)
        m_jobTypePopup->SetSelectedIndex(at);
    m_jobType = type;
    int32_t rc = 0;
    if (HasSettings(type)) {
        m_settingsList.Clear();
        DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
        if (factory)
            rc = AutomatMgr(factory).GetJobSettingNamesOfType(static_cast<int16_t>(type), m_settingsList);
    } else {
        rc = FillNoSettings();
    }
    // The popup shows the list from its first entry; without controls that entry counts alike.
    if (m_settingsPopup)
        m_settingsPopup->SetItems(m_settingsList, 0);
    const int32_t selected = m_settingsPopup ? m_settingsPopup->GetSelectedIndex() : 0;
    if (selected >= 0 && selected < m_settingsList.GetCount())
        m_jobSettings = m_settingsList.GetKeyAt(selected);
    UpdateControls();
    return rc;
}

int32_t PalDebugJobParams::SelectJobSettings(int32_t key) {
    const int32_t at = m_settingsList.FindKey(key);
    if (at >= 0) {
        if (m_settingsPopup)
            m_settingsPopup->SetSelectedIndex(at);
        m_jobSettings = key;
    }
    return 0;
}

void PalDebugJobParams::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (widgetId == view_pal_debug_job_params::kJobTypePopup && m_jobTypePopup) {
        m_jobType = 0;
        m_jobSettings = 0;
        m_settingsList.Clear();
        const int32_t at = m_jobTypePopup->GetSelectedIndex();
        if (at >= 0 && at < m_jobTypes.GetCount())
            if (const int32_t rc = SelectJobType(m_jobTypes.GetKeyAt(at)); rc != 0)
                IxErrorAlert(rc);
    } else if (widgetId == view_pal_debug_job_params::kSettingsPopup && m_settingsPopup) {
        m_jobSettings = 0;
        const int32_t at = m_settingsPopup->GetSelectedIndex();
        if (at >= 0 && at < m_settingsList.GetCount())
            m_jobSettings = m_settingsList.GetKeyAt(at);
    } else if (widgetId == view_pal_debug_job_params::kIntoOnePdf && m_intoOnePdfBox) {
        m_intoOnePdf = m_intoOnePdfBox->IsChecked();
    }
    UpdateControls();
}

void PalDebugJobParams::UpdateControls() {
    if (m_settingsPopup)
        m_settingsPopup->Enable(m_jobType != 0 ? 1 : 0);
    if (m_intoOnePdfBox)
        m_intoOnePdfBox->Enable(m_jobType == kJobPdf ? 1 : 0);
}

void PalDebugJobParams::LoadSettings(ZTWConfig &config) {
    int32_t type = 0, settings = 0, intoOne = 0;
    ZTDiscard(config.GetLong("JobType", type, 0), "a missing key reads as none");
    int32_t rc = SelectJobType(type);
    if (rc == 0) {
        ZTDiscard(config.GetLong("JobSettings", settings, 0), "a missing key reads as none");
        rc = SelectJobSettings(settings);
    }
    if (rc == 0) {
        ZTDiscard(config.GetBool("IntoOnePDF", intoOne, 0), "a missing key reads as off");
        m_intoOnePdf = intoOne != 0 ? 1 : 0;
        if (m_intoOnePdfBox)
            m_intoOnePdfBox->SetChecked(m_intoOnePdf);
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalDebugJobParams::SaveSettings(ZTWConfig &config) {
    ZTDiscard(config.SetLong(ZTWString(u"JobType"), m_jobType), "an INI that keeps nothing loses a preference");
    ZTDiscard(config.SetLong(ZTWString(u"JobSettings"), m_jobSettings), "as above");
    ZTDiscard(config.SetBool(ZTWString(u"IntoOnePDF"), m_intoOnePdf), "as above");
}

DlgDebugBatchDoc::DlgDebugBatchDoc(IModuleApp *app) : DlgSelectDoc(app, kModeBatch, kTitleBatchPrint) {}

DlgDebugBatchDoc::~DlgDebugBatchDoc() = default;

PalSelectDocList *DlgDebugBatchDoc::GetDocumentList() const {
    return FindPage<PalSelectDocList>();
}

PalDebugJobParams *DlgDebugBatchDoc::GetJobParams() const {
    return FindPage<PalDebugJobParams>();
}

void DlgDebugBatchDoc::CreateControls() {
    DlgSelectDoc::CreateControls();
    PalSelectDocList *documents = nullptr;
    PalDebugJobParams *params = nullptr;
    if (!CreatePages(documents, params))
        return;
    params->SetApp(App());
    ShowPages(*documents, *params);
}

int32_t DlgDebugBatchDoc::GetSelectedCount() {
    return CountChosen<PalSelectDocList>();
}

int32_t DlgDebugBatchDoc::FillDocParam(int32_t index, DocParam &param, int32_t command) {
    (void)command;
    const PalSelectDocList *documents = GetDocumentList();
    const SelDocData *item = documents ? documents->GetItemAtRow(index) : nullptr;
    if (!item)
        return ZTErr::ALLOCERR;
    item->FillKeys(param);
    param._nAction = ModDebug::kKindDocument;
    const PalDebugJobParams *params = GetJobParams();
    if (!params || params->GetJobType() == 0)
        return 0;
    param._nAction = ModDebug::kKindJob;
    param._nJobType = static_cast<int16_t>(params->GetJobType());
    param._nJseKey = params->GetJobSettings();
    DataModelFactory *factory = App() ? App()->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTErr::ALLOCERR;
    dvfData file;
    if (const int32_t rc = ClientDvfMgr(factory).LoadByKey(dvfKeyObj(item->dvfkeyi), file, 0); rc != 0)
        return rc;
    param._nDvaKey = file.dvfdvakeyi;
    return 0;
}

int32_t RunDebugBatchChooser(IModuleApp *app, DocParamArr &chosen, int32_t &confirmed) {
    confirmed = 0;
    auto *dialog = new (std::nothrow) DlgDebugBatchDoc(app);
    if (!dialog)
        return ZTErr::ALLOCERR;
    int32_t rc = dialog->DoModal();
    if (rc == 0 && dialog->IsConfirmed()) {
        confirmed = 1;
        DocParamArr results;
        rc = dialog->GetResults(results);
        rc = chosen.TakeAll(results, rc);
    }
    delete dialog;
    return rc;
}

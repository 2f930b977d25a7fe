#include "modules/batch/DlgBatchDoc.h"

#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "app/modules/PalBatchProp.h"
#include "app/modules/PalSelectDocList.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxWindowManager.h"

#include <new>

namespace {

lanKeyObj CurrentLanguage() {
    ModContextPtr context;
    if (!context)
        return lanKeyObj();
    LanguageContext language;
    context->GetLanguage(language);
    return language.m_contentLanguage;
}

template <class Page> Page *Listed(int32_t windowId) {
    IxWindowManager *windows = IxWindowManager::Get();
    return windows ? dynamic_cast<Page *>(windows->FindWindow(windowId)) : nullptr;
}

} // namespace

DlgBatchDoc::DlgBatchDoc(VeskLayoutApp *app) : DlgSelectDoc(app, kModeBatch, kTitleBatchPrint) {}

DlgBatchDoc::~DlgBatchDoc() {
    delete m_ownSettings;
    delete m_ownDocuments;
}

PalSelectDocList *DlgBatchDoc::GetDocumentList() const {
    return m_ownDocuments ? m_ownDocuments : Listed<PalSelectDocList>(PalSelectDocList::kWindowId);
}

PalBatchProp *DlgBatchDoc::GetSettings() const {
    return m_ownSettings ? m_ownSettings : Listed<PalBatchProp>(PalBatchProp::kWindowId);
}

void DlgBatchDoc::CreateControls() {
    DlgSelectDoc::CreateControls();
    IxRider *rider = GetRider();
    if (!rider || !App())
        return;
    auto *documents = new (std::nothrow) PalSelectDocList(*App(), CurrentLanguage());
    auto *settings = documents ? new (std::nothrow) PalBatchProp() : nullptr;
    if (documents && Listed<PalSelectDocList>(PalSelectDocList::kWindowId) != documents)
        m_ownDocuments = documents;
    if (settings && Listed<PalBatchProp>(PalBatchProp::kWindowId) != settings)
        m_ownSettings = settings;
    if (!documents || !settings) {
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    documents->SetBatchMode(1);
    settings->GetOptions() = m_options;
    rider->AddTab(PalSelectDocList::kWindowId);
    rider->AddTab(PalBatchProp::kWindowId);
    rider->SelectTab(PalSelectDocList::kWindowId);
}

void DlgBatchDoc::OnOk() {
    if (PalBatchProp *settings = GetSettings())
        m_options = settings->GetOptions();
    DlgSelectDoc::OnOk();
}

int32_t DlgBatchDoc::GetSelectedCount() {
    const PalSelectDocList *documents = GetDocumentList();
    return documents ? documents->GetItemCount() : 0;
}

int32_t DlgBatchDoc::FillDocParam(int32_t index, DocParam &param, int32_t command) {
    (void)command;
    const PalSelectDocList *documents = GetDocumentList();
    if (!documents)
        return ZTErr::ALLOCERR;
    const SelDocData *item = documents->GetItemAtRow(index);
    if (!item)
        return ZTErr::ALLOCERR;
    param._nDvfKey = item->dvfkeyi;
    param._nKavKey = item->kavkeyi;
    param._nContentKavKey = item->kavkeyi;
    param._nPavKey = item->pavkeyi;
    param._nAction = kChosenDocumentAction;
    return 0;
}

int32_t RunBatchDocChooser(VeskLayoutAppImpl *app, BatchProp &options, DocParamArr &chosen, int32_t &cancelled) {
    cancelled = 1;
    auto *dialog = new (std::nothrow) DlgBatchDoc(app);
    if (!dialog)
        return ZTErr::ALLOCERR;
    dialog->GetOptions() = options;
    int32_t rc = dialog->DoModal();
    if (rc == 0 && dialog->IsConfirmed()) {
        cancelled = 0;
        options = dialog->GetOptions();
        DocParamArr results;
        rc = dialog->GetResults(results);
        for (int32_t i = 0; i < results.GetCount(); ++i) {
            if (rc == 0 && chosen.Add(results.At(i)) == 0)
                continue;
            if (rc == 0)
                rc = ZTErr::ALLOCERR;
            delete results.At(i);
        }
    }
    delete dialog;
    return rc;
}

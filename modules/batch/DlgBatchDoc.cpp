/*
 * Carries a working copy of the batch options through the modal chooser and gathers the chosen
 * documents into the caller's list. The options go from the caller to the dialog to the settings
 * page, and back the same way only on OK. The chosen list supplies both the count and the rows
 * from which the job records are filled.
 */
#include "modules/batch/DlgBatchDoc.h"

#include "app/contracts/IModuleApp.h"
#include "app/modules/PalBatchProp.h"
#include "app/modules/PalSelectDocList.h"
#include "base/core/object/ZTErrors.h"

#include <new>

DlgBatchDoc::DlgBatchDoc(IModuleApp *app) : DlgSelectDoc(app, kModeBatch, kTitleBatchPrint) {}

DlgBatchDoc::~DlgBatchDoc() = default;

PalSelectDocList *DlgBatchDoc::GetDocumentList() const {
    return FindPage<PalSelectDocList>();
}

PalBatchProp *DlgBatchDoc::GetSettings() const {
    return FindPage<PalBatchProp>();
}

void DlgBatchDoc::CreateControls() {
    DlgSelectDoc::CreateControls();
    PalSelectDocList *documents = nullptr;
    PalBatchProp *settings = nullptr;
    if (!CreatePages(documents, settings))
        return;
    settings->GetOptions() = m_options;
    ShowPages(*documents, *settings);
}

void DlgBatchDoc::OnOk() {
    // The page can be gone already; m_options then keeps the values it had.
    if (PalBatchProp *settings = GetSettings())
        m_options = settings->GetOptions();
    DlgSelectDoc::OnOk();
}

int32_t DlgBatchDoc::GetSelectedCount() {
    return CountChosen<PalSelectDocList>();
}

// A missing page and a row without an item both answer ALLOCERR, so an unfilled record never
// passes as success.
int32_t DlgBatchDoc::FillDocParam(int32_t index, DocParam &param, int32_t command) {
    (void)command;
    const PalSelectDocList *documents = GetDocumentList();
    if (!documents)
        return ZTErr::ALLOCERR;
    const SelDocData *item = documents->GetItemAtRow(index);
    if (!item)
        return ZTErr::ALLOCERR;
    item->FillKeys(param);
    param._nAction = kChosenDocumentAction;
    return 0;
}

int32_t RunBatchDocChooser(IModuleApp *app, BatchProp &options, DocParamArr &chosen, int32_t &cancelled) {
    // Stays 1 on every path but a confirmed dialog, so a failed allocation or a dialog error also
    // reads as cancelled.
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
        rc = chosen.TakeAll(results, rc);
    }
    delete dialog;
    return rc;
}

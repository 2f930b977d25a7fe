/*
 * Gathers document files in one tab page and turns each chosen row into a schedule record. The row
 * count of that page's list decides whether commands are allowed, and its rows are what
 * FillDocParam addresses by index. FillDocParam fills one parameter object in a chain of reads, so
 * their order is fixed and the first error ends the chain.
 */
#include "modules/documents/DlgSelectDocSchedule.h"

#include "app/contracts/DocParam.h"
#include "app/core/DlgSelectDocumentMessage.h"
#include "app/contracts/IModuleApp.h"
#include "app/modules/PalSelectDocList.h"
#include "app/modules/SelDocData.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/wobData.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace dlg_select_doc_schedule {
// The workflow object of a document.
constexpr int16_t kDocumentWorkflowType = 150;
} // namespace dlg_select_doc_schedule

DlgSelectDocSchedule::DlgSelectDocSchedule(IModuleApp *app) : DlgSelectDoc(app, kModePlain, kTitle) {}

DlgSelectDocSchedule::~DlgSelectDocSchedule() = default;

PalSelectDocList *DlgSelectDocSchedule::GetDocumentList() const {
    return FindPage<PalSelectDocList>();
}

void DlgSelectDocSchedule::CreateControls() {
    DlgSelectDoc::CreateControls();
    PalSelectDocList *documents = nullptr;
    if (CreatePage(documents))
        ShowPage(*documents);
}

int32_t DlgSelectDocSchedule::GetSelectedCount() {
    return CountChosen<PalSelectDocList>();
}

bool DlgSelectDocSchedule::IsActionAllowed(int32_t command) {
    (void)command;
    return GetSelectedCount() > 0;
}

int32_t DlgSelectDocSchedule::OnDropDocuments(int32_t kind, const DlgSelectDocumentMessage &message) {
    PalSelectDocList *documents = GetDocumentList();
    // A drop from another source than this selection, or one that arrives while the page does not
    // exist, changes nothing and is not an error.
    if (kind != kDragFromSelection || !documents)
        return 0;
    return documents->RemoveDocuments(message.m_files, message.m_variants, message.m_paginations);
}

int32_t DlgSelectDocSchedule::FillDocParam(int32_t index, DocParam &param, int32_t command) {
    using namespace dlg_select_doc_schedule;
    (void)command;
    const PalSelectDocList *documents = GetDocumentList();
    const SelDocData *item = documents ? documents->GetItemAtRow(index) : nullptr;
    // Also the answer for an index the list has no item for.
    if (!item)
        return ZTErr::ALLOCERR;
    param._nAction = kScheduleAction;
    param._nDvfKey = item->dvfkeyi;
    DataModelFactory *factory = App() ? App()->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTErr::SQL_NOSRV;
    if (const int32_t rc = ReadFileVariant(*factory, item->dvfkeyi, param); rc != 0)
        return rc;
    if (const int32_t rc = ReadDocumentPages(*factory, param); rc != 0)
        return rc;
    wobData workflow;
    // The document and catalogue keys used here are not set in this method itself; they must be in
    // the record by now, so this lookup has to follow the two reads above.
    if (const int32_t rc =
            ClientWobMgr(factory).LoadByObject(param._nDokKey, param._nKavKey, kDocumentWorkflowType, workflow);
        rc != 0)
        return rc;
    // Reached only when all reads succeeded. After an earlier error the record is partly filled,
    // so a caller may use it only on 0.
    param._nAbpKey = workflow.wobabpkeyi;
    param._nWorkflowState = workflow.wobstakeys;
    return 0;
}

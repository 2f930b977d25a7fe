// The document status dialog and the document schedule of an open database document.
#include "modules/documents/ModDokuUI.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/DocParamArr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DlgSelectPopup.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/abpData.h"
#include "datamodel/dvfData.h"
#include "datamodel/staData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "managers/proxies/JobRightsMgr.h"
#include "managers/objects/WorkflowObjectStatus.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/docpalette/dialogs/DlgDocSchedule.h"
#include "modules/documents/DlgSelectDocSchedule.h"

#include <algorithm>
#include <new>
#include <vector>

namespace mod_doku_ui_status {

// The plan's statuses ordered by their number; a tie keeps the order read.
std::vector<const staData *> SortedStatuses(const ZTObjArr &rows) {
    std::vector<const staData *> sorted;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const staData *>(rows.GetAt(i)))
            sorted.push_back(row);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const staData *a, const staData *b) { return a->stanums < b->stanums; });
    return sorted;
}

// Clears the nesting guard however the dialog's road ends.
class StatusDialogGuard {
public:
    StatusDialogGuard(int32_t &open, int32_t &refused) : m_open(open), m_refused(refused) { m_open = 1; }
    ~StatusDialogGuard() {
        m_open = 0;
        m_refused = 0;
    }
    StatusDialogGuard(const StatusDialogGuard &) = delete;
    StatusDialogGuard &operator=(const StatusDialogGuard &) = delete;

private:
    int32_t &m_open;
    int32_t &m_refused;
};

// The schedule's records, deleted with it; the dialog only points at them.
struct ScheduleRecords {
    DocParamArr documents;
    ScheduleRecords() = default;
    ScheduleRecords(const ScheduleRecords &) = delete;
    ScheduleRecords &operator=(const ScheduleRecords &) = delete;
    ~ScheduleRecords() {
        for (int32_t i = 0; i < documents.GetCount(); ++i)
            delete documents.At(i);
    }
};

// The first record's working plan is the schedule's: records of another plan are taken out.
// True when one was.
bool KeepOneWorkingPlan(DocParamArr &records) {
    bool removed = false;
    for (int32_t i = records.GetCount() - 1; i >= 1; --i) {
        if (records.At(i)->_nAbpKey == records.At(0)->_nAbpKey)
            continue;
        delete records.At(i);
        records.RemoveAt(i);
        removed = true;
    }
    return removed;
}

} // namespace mod_doku_ui_status

using namespace mod_doku_ui_status;

int32_t ModDokuUI::ChangeDocumentStatus(const dvfKeyObj &file, int32_t *changed) {
    if (changed)
        *changed = 0;
    if (file.dvfkeyi == 0)
        return 0;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    Document *document = factory ? DocumentMgr(factory).FindDocument(file) : nullptr;
    if (!document)
        return VESKNGERR_DOK_NOTFOUND;
    const int16_t current = document->GetStatus();
    ZTObjArr rows;
    if (const int32_t rc = ClientStaMgr(factory).LoadByAbp(abpKeyObj(document->GetWorkflowValue()), rows))
        return rc;
    const std::vector<const staData *> sorted = SortedStatuses(rows);
    int32_t at = -1;
    for (size_t i = 0; current != 0 && i < sorted.size(); ++i)
        if (sorted[i]->stakeys == current) {
            at = static_cast<int32_t>(i);
            break;
        }
    DocumentRightsMgr rights(factory);
    const int32_t mayLater = rights.MaySetLaterStatus(file);
    const int32_t mayEarlier = rights.MaySetEarlierStatus(file);
    DlgSelectPopup dialog;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const auto position = static_cast<int32_t>(i);
        const bool listed = at < 0 ? mayLater != 0
                                   : position < at ? mayEarlier != 0 : position == at || mayLater != 0;
        if (!listed)
            continue;
        if (const int32_t rc = dialog.entries.Add(sorted[i]->stabezc, sorted[i]->stakeys))
            return rc;
    }
    if (dialog.entries.GetCount() <= 1)
        return 0;
    if (m_statusDialogOpen) {
        // A second document's close while the dialog is up: told once the dialog is done.
        m_statusRefused = 1;
        return 0;
    }
    StatusDialogGuard guard(m_statusDialogOpen, m_statusRefused);
    const bool readOnly = !ComponentRightsMgr(factory).MayModifyCompLayout(document->GetDokKey(), nullptr) &&
                          !ElementRightsMgr(factory).MayApplyEleLayout(file, nullptr);
    if (readOnly) {
        dialog.SetOption(DlgSelectPopup::kOptionLocked, 1);
        dialog.SetOption(DlgSelectPopup::kOptionNoOk, 1);
    }
    dialog.titleTextId = kTextStatusTitle;
    dialog.selectedKey = current;
    dialog.allowUnchanged = 1;
    int32_t rc = dialog.DoModal();
    if (rc == 0 && dialog.GetResult() == dialog.GetOkButtonId() && dialog.selectedKey != current) {
        ZTDiscard(IxModalAlert(GetTextById(kTextStatusAfterSave), IxAlertOk, 3, IxAlertOk), "OK alone");
        rc = DocumentMgr(factory).SetWorkflowStatus(file, static_cast<int16_t>(dialog.selectedKey));
        if (rc == 0) {
            IxDocUtils::SetFrontDocDirty(IxUIDRef(), 1);
            if (changed)
                *changed = 1;
        }
    }
    if (m_statusRefused)
        ZTDiscard(IxModalAlert(GetTextById(kTextStatusRefused), IxAlertOk, 3, IxAlertOk), "OK alone");
    return rc;
}

int32_t ModDokuUI::IsStatusQuestionDue(const Document &document) {
    if (m_closeStatusMode == u'y')
        return 1;
    if (m_closeStatusMode != u'c')
        return 0;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory || !JobRightsMgr(factory).MayChangeDocStatus(abpKeyObj(document.GetWorkflowValue())))
        return 0;
    const WorkflowObjectStatus *status = DocumentMgr(factory).GetDocumentWorkflowStatus(document.GetDvfKey());
    return status && !status->IsInTime() ? 1 : 0;
}

int32_t ModDokuUI::ShowDocumentSchedule(const IxUIDRef &handle) {
    using namespace mod_doku_ui_status;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ScheduleRecords records;
    dvfKeyObj file;
    if (!handle.IsNull() && ReadDvfKeyFromDokSlug(handle, file) && file.dvfkeyi != 0) {
        Document *document = DocumentMgr(factory).FindDocument(file);
        if (!document)
            return VESKNGERR_DOK_NOTFOUND;
        auto *record = new (std::nothrow) DocParam();
        if (!record)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = records.documents.Add(record)) {
            delete record;
            return rc;
        }
        record->_nAction = kScheduleAction;
        record->_nDvfKey = file.dvfkeyi;
        record->_nDvaKey = document->GetDvaKeyValue();
        record->_nDokKey = document->GetDokKeyValue();
        record->_nKatKey = document->GetKatKeyValue();
        record->_nKavKey = document->GetVariantKavKeyValue();
        record->_nAbpKey = document->GetWorkflowValue();
        record->_nWorkflowState = document->GetStatus();
        document->GetPageRange(record->_nFirstPage, record->_nLastPage);
    } else {
        // No database document in front: the user chooses the documents.
        DlgSelectDocSchedule chooser(app);
        if (const int32_t rc = chooser.DoModal())
            return rc;
        if (!chooser.IsConfirmed())
            return 0;
        if (const int32_t rc = chooser.GetResults(records.documents))
            return rc;
        if (KeepOneWorkingPlan(records.documents))
            ZTDiscard(IxModalAlert(GetTextById(kTextScheduleOtherPlan), IxAlertOk, 3, IxAlertOk), "OK alone");
    }
    if (records.documents.GetCount() == 0)
        return 0;
    ZTObjArr rows;
    int32_t rc = ClientStaMgr(factory).LoadByAbp(abpKeyObj(records.documents.At(0)->_nAbpKey), rows);
    DlgDocSchedule dialog;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const staData *>(rows.GetAt(i)))
            rc = dialog.statuses.Add(row->stabezc, row->stakeys);
    if (rc == 0) {
        dialog.app = app;
        DataBaseMgr(factory).GetUserName(dialog.headerText);
        for (int32_t i = 0; rc == 0 && i < records.documents.GetCount(); ++i)
            rc = dialog.documents.Add(records.documents.At(i));
        if (rc == 0)
            rc = dialog.DoModal();
    }
    return rc;
}

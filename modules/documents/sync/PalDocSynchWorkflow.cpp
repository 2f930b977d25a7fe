#include "modules/documents/sync/DlgDocSynch.h"

#include "app/contracts/IModJobUI.h"
#include "app/core/ModJobUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/abpData.h"
#include "datamodel/agrData.h"
#include "datamodel/bnuData.h"
#include "datamodel/staData.h"
#include "datamodel/zplData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientAgrMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ClientZplMgr.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace pal_doc_synch_workflow {

constexpr int32_t kWorkflowTabKind = 3;
constexpr int16_t kCustomerEdition = 5;
constexpr int32_t kTextNone = 0x60006, kTextChooseAssignments = 0x20026;

void InsertNone(LBArray2 &list) {
    ZTDiscard(list.InsertAt(0, GetTextById(kTextNone), 0), "only a failed allocation leaves the entry out");
}

// The entry of the key, else the first.
void Show(IxPopup *popup, const LBArray2 &list, int32_t key) {
    const int32_t at = list.FindKey(key);
    if (popup)
        popup->SetItems(list, at >= 0 ? at : 0);
}

int32_t SelectedKey(const IxPopup *popup, const LBArray2 &list) {
    return popup ? list.GetKeyAt(popup->GetSelectedIndex()) : list.GetKeyAt(0);
}

ZTWString DateText(const ZTDatum &date) {
    if (date.IsNull())
        return ZTWString();
    ZTString out;
    ZTDiscard(date.Format(out, "%d.%m.%Y"), "formatting always succeeds");
    return ZTStringToWide(out, ZTCodePageWestern);
}

// Empty: the null date and valid; otherwise valid when the date parser reads a date.
bool ReadDate(const IxEdit *field, ZTDatum &date) {
    date.SetNull();
    ZTWString text;
    if (field)
        field->GetText(text);
    if (text.GetLength() == 0)
        return true;
    const ZTString narrow = ZTWideToString(text, ZTCodePageMerged);
    return date.SetText(narrow.GetText()) == 0 && !date.IsNull();
}

} // namespace pal_doc_synch_workflow

using namespace pal_doc_synch_workflow;

PalDocSynchWorkflow::PalDocSynchWorkflow(IModuleApp *application, DlgDocSynch &dialog)
    : IxPallete(kWindowId, kResourceId, DlgDocSynch::kWindowId, kWorkflowTabKind, kTitleTextId, -1),
      m_application(application), m_dialog(dialog) {}

PalDocSynchWorkflow::~PalDocSynchWorkflow() = default;

int32_t PalDocSynchWorkflow::IsCustomer() const {
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    return factory && CentralConfig(factory).IsCustomer(kCustomerEdition) ? 1 : 0;
}

void PalDocSynchWorkflow::SetInput(const LBArray2 &workPlans, int32_t workPlan, int32_t timePlan, int32_t statusRight,
                                   int32_t workflowRight) {
    ZTDiscard(m_planList.Reset(0), "an empty list");
    for (int32_t i = 0; i < workPlans.GetCount(); ++i)
        ZTDiscard(m_planList.Add(*workPlans.GetTextAt(i), workPlans.GetKeyAt(i)), "only a failed allocation offers fewer plans");
    m_plan = IsCustomer() ? 0 : workPlan;
    m_timePlan = timePlan;
    m_statusRight = statusRight;
    m_workflowRight = workflowRight;
}

void PalDocSynchWorkflow::CreateControls() {
    auto *planLabel = new (std::nothrow) IxStaticText(this, view_pal_doc_synch_workflow::kPlanLabel, 0xA5001A);
    m_plans = new (std::nothrow) IxPopup(this, view_pal_doc_synch_workflow::kPopup);
    auto *timeLabel = new (std::nothrow) IxStaticText(this, view_pal_doc_synch_workflow::kTimePlan, 0xA5001B);
    m_timePlans = new (std::nothrow) IxPopup(this, view_pal_doc_synch_workflow::kTimePlanPopup);
    auto *statusLabel = new (std::nothrow) IxStaticText(this, view_pal_doc_synch_workflow::kDocumentStatus, 0xA5001C);
    m_statuses = new (std::nothrow) IxPopup(this, view_pal_doc_synch_workflow::kDocumentStatusPopup);
    auto *startLabel = new (std::nothrow) IxStaticText(this, view_pal_doc_synch_workflow::kStartDate, 0xA5001D);
    m_start = new (std::nothrow) IxEdit(this, view_pal_doc_synch_workflow::kStartDateEdit, 0);
    auto *dueLabel = new (std::nothrow) IxStaticText(this, view_pal_doc_synch_workflow::kDueDate, 0xA5001E);
    m_due = new (std::nothrow) IxEdit(this, view_pal_doc_synch_workflow::kDueDateEdit, 0);
    auto *assignLabel = new (std::nothrow) IxStaticText(this, view_pal_doc_synch_workflow::kUserAssignments, 0xA50028);
    m_assignments = new (std::nothrow) IxEdit(this, view_pal_doc_synch_workflow::kUserAssignmentsEdit, 0);
    auto *choose = new (std::nothrow) IxButton(this, view_pal_doc_synch_workflow::kButton, kTextChooseAssignments);
    auto *remove = new (std::nothrow) IxButton(this, view_pal_doc_synch_workflow::kRemoveAllUserAssignments, 0xA50029);
    const int32_t rc = planLabel && m_plans && timeLabel && m_timePlans && statusLabel && m_statuses && startLabel &&
                               m_start && dueLabel && m_due && assignLabel && m_assignments && choose && remove
                           ? AttachControls({planLabel, m_plans, timeLabel, m_timePlans, statusLabel, m_statuses,
                                             startLabel, m_start, dueLabel, m_due, assignLabel, m_assignments, choose,
                                             remove})
                           : ZTErr::ALLOCERR;
    if (rc) {
        m_plans = m_timePlans = m_statuses = nullptr;
        m_start = m_due = m_assignments = nullptr;
        IxErrorAlert(rc);
    }
}

void PalDocSynchWorkflow::InitControls() {
    ZTDiscard(m_planList.SortByText(1), "an unsorted list still offers every plan");
    ZTDiscard(m_planList.SetSortKind(0), "the entry in front stays in front");
    InsertNone(m_planList);
    Show(m_plans, m_planList, m_plan);
    m_plan = SelectedKey(m_plans, m_planList);
    int32_t rc = FillTimePlans();
    if (rc == 0)
        rc = FillStatuses();
    if (rc == 0 && m_assignments)
        m_assignments->Enable(0);
    if (rc)
        IxErrorAlert(rc);
    UpdateControls();
}

int32_t PalDocSynchWorkflow::FillTimePlans() {
    ZTDiscard(m_timePlanList.Reset(0), "an empty list");
    const int32_t remembered = m_timePlan;
    int32_t rc = 0;
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    if (m_plan != 0 && factory) {
        ZTObjArr rows;
        rc = ClientZplMgr(factory).LoadByAbp(abpKeyObj(m_plan), rows);
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto *row = static_cast<const zplData *>(rows.GetAt(i));
            rc = m_timePlanList.Add(row->zplbezc, row->zplkeyi);
        }
        if (rc)
            return rc;
    }
    ZTDiscard(m_timePlanList.SortByText(1), "an unsorted list still offers every plan");
    ZTDiscard(m_timePlanList.SetSortKind(0), "the entry in front stays in front");
    InsertNone(m_timePlanList);
    Show(m_timePlans, m_timePlanList, remembered);
    m_timePlan = SelectedKey(m_timePlans, m_timePlanList);
    return 0;
}

int32_t PalDocSynchWorkflow::FillStatuses() {
    ZTDiscard(m_statusList.Reset(0), "an empty list");
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    if (m_plan != 0 && factory) {
        ZTObjArr rows;
        if (const int32_t rc = ClientStaMgr(factory).LoadByAbp(abpKeyObj(m_plan), rows))
            return rc;
        std::vector<const staData *> ordered;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            ordered.push_back(static_cast<const staData *>(rows.GetAt(i)));
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const staData *a, const staData *b) { return a->stanums < b->stanums; });
        for (const staData *status : ordered)
            if (const int32_t rc = m_statusList.Add(status->stabezc, status->stakeys))
                return rc;
    }
    InsertNone(m_statusList);
    const int32_t index = IsCustomer() || m_statusList.GetCount() < 2 ? 0 : 1;
    if (m_statuses)
        m_statuses->SetItems(m_statusList, index);
    m_status = m_statusList.GetKeyAt(index);
    return 0;
}

void PalDocSynchWorkflow::ShowAssignments() {
    ZTWString text;
    if (m_users.GetCount() + m_groups.GetCount() > 0) {
        ZTDiscard(m_users.SortByText(1), "an unsorted list still names everybody");
        ZTDiscard(m_groups.SortByText(1), "as above");
        for (const LBArray2 *list : {&m_users, &m_groups})
            for (int32_t i = 0; i < list->GetCount(); ++i) {
                if (text.GetLength() > 0)
                    text.Append(u", ");
                text.Append(*list->GetTextAt(i));
            }
    }
    if (m_assignments)
        m_assignments->SetText(text);
}

int32_t PalDocSynchWorkflow::ChooseAssignments() {
    ModJobUIPtr jobs;
    if (!jobs)
        return 0;
    int32_t chosen = 0;
    if (const int32_t rc = jobs->ChooseRecipients(m_users, m_groups, chosen); rc != 0 || !chosen)
        return rc;
    ShowAssignments();
    PassOn();
    return 0;
}

void PalDocSynchWorkflow::PassOn() {
    m_dialog.MarkModified();
    synchronizeData options;
    ZTObjArr users, groups;
    m_dialog.GetUserConfig().GetOptions(options);
    GetData(options, users, groups);
    m_dialog.GetUserConfig().SetOptions(options, 1);
    m_dialog.GetUserConfig().SetAssignments(users, groups);
}

void PalDocSynchWorkflow::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (m_showing)
        return;
    int32_t rc = 0;
    switch (widgetId) {
    case view_pal_doc_synch_workflow::kPopup:
        m_plan = SelectedKey(m_plans, m_planList);
        rc = FillTimePlans();
        if (rc == 0)
            rc = FillStatuses();
        PassOn();
        break;
    case view_pal_doc_synch_workflow::kTimePlanPopup:
        m_timePlan = SelectedKey(m_timePlans, m_timePlanList);
        PassOn();
        break;
    case view_pal_doc_synch_workflow::kDocumentStatusPopup:
        m_status = SelectedKey(m_statuses, m_statusList);
        PassOn();
        break;
    case view_pal_doc_synch_workflow::kStartDateEdit:
    case view_pal_doc_synch_workflow::kDueDateEdit:
        PassOn();
        break;
    case view_pal_doc_synch_workflow::kButton:
        rc = ChooseAssignments();
        break;
    case view_pal_doc_synch_workflow::kRemoveAllUserAssignments:
        ZTDiscard(m_users.Reset(0), "an empty list");
        ZTDiscard(m_groups.Reset(0), "an empty list");
        ShowAssignments();
        PassOn();
        break;
    default:
        return;
    }
    if (rc)
        IxErrorAlert(rc);
    UpdateControls();
}

void PalDocSynchWorkflow::UpdateControls() {
    EnableControl(view_pal_doc_synch_workflow::kPopup, m_planList.GetCount() > 1 && m_workflowRight ? 1 : 0);
    EnableControl(view_pal_doc_synch_workflow::kTimePlanPopup,
                  m_timePlanList.GetCount() > 1 && m_workflowRight ? 1 : 0);
    EnableControl(view_pal_doc_synch_workflow::kDocumentStatusPopup,
                  m_statusList.GetCount() > 1 && m_statusRight ? 1 : 0);
    EnableControl(view_pal_doc_synch_workflow::kStartDateEdit, m_workflowRight ? 1 : 0);
    EnableControl(view_pal_doc_synch_workflow::kDueDateEdit, m_workflowRight ? 1 : 0);
    EnableControl(view_pal_doc_synch_workflow::kRemoveAllUserAssignments,
                  m_users.GetCount() + m_groups.GetCount() > 0 ? 1 : 0);
    m_dialog.UpdateControls();
}

void PalDocSynchWorkflow::SetData(const synchronizeData &options, const ZTObjArr &users, const ZTObjArr &groups) {
    m_showing = 1;
    int32_t rc = 0;
    if (m_planList.FindKey(options.abpkeyi) >= 0) {
        m_plan = options.abpkeyi;
        Show(m_plans, m_planList, m_plan);
        rc = FillTimePlans();
        if (rc == 0)
            rc = FillStatuses();
    }
    if (m_timePlanList.FindKey(options.zplkeyi) >= 0) {
        m_timePlan = options.zplkeyi;
        Show(m_timePlans, m_timePlanList, m_timePlan);
    }
    if (m_statusList.FindKey(options.stakeys) >= 0) {
        m_status = options.stakeys;
        Show(m_statuses, m_statusList, m_status);
    }
    if (m_start)
        m_start->SetText(DateText(options.startDate));
    if (m_due)
        m_due->SetText(DateText(options.endDate));
    ZTDiscard(m_users.Reset(0), "an empty list");
    ZTDiscard(m_groups.Reset(0), "an empty list");
    if (rc == 0) {
        for (int32_t i = 0; i < users.GetCount(); ++i)
            ZTDiscard(m_users.Add(static_cast<const bnuKeyObj *>(users.GetAt(i))->bnunamc, 0),
                      "only a failed allocation leaves a user out");
        DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
        if (groups.GetCount() > 0 && factory) {
            ZTObjArr rows;
            rc = ClientAgrMgr(factory).LoadAll(rows);
            for (int32_t i = 0; rc == 0 && i < groups.GetCount(); ++i) {
                const int32_t key = static_cast<const agrKeyObj *>(groups.GetAt(i))->agrkeyi;
                for (int32_t j = 0; j < rows.GetCount(); ++j) {
                    const auto *row = static_cast<const agrData *>(rows.GetAt(j));
                    if (row->agrkeyi == key)
                        ZTDiscard(m_groups.Add(row->agrbezc, key), "only a failed allocation leaves a group out");
                }
            }
        }
    }
    ShowAssignments();
    m_showing = 0;
    if (rc)
        IxErrorAlert(rc);
    UpdateControls();
}

void PalDocSynchWorkflow::GetData(synchronizeData &options, ZTObjArr &users, ZTObjArr &groups) const {
    options.abpkeyi = m_plan;
    options.zplkeyi = m_timePlan;
    options.stakeys = static_cast<int16_t>(m_status);
    ZTDatum date;
    options.startDate = ReadDate(m_start, date) ? date : ZTDatum();
    options.endDate = ReadDate(m_due, date) ? date : ZTDatum();
    users.Reset(0);
    groups.Reset(0);
    for (int32_t i = 0; i < m_users.GetCount(); ++i)
        ZTDiscard(users.Add(bnuKeyObj(*m_users.GetTextAt(i))), "only a failed allocation leaves a user out");
    for (int32_t i = 0; i < m_groups.GetCount(); ++i)
        ZTDiscard(groups.Add(agrKeyObj(m_groups.GetKeyAt(i))), "only a failed allocation leaves a group out");
}

int32_t PalDocSynchWorkflow::IsValid() const {
    ZTDatum date;
    return ReadDate(m_start, date) && ReadDate(m_due, date) ? 1 : 0;
}

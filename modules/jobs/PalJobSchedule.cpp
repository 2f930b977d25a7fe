#include "modules/jobs/PalJobSchedule.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/abpData.h"
#include "datamodel/staData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "managers/objects/Job.h"
#include "managers/objects/WorkflowObjectStatus.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ClientWfsMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/WorkflowObjectStatusMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/jobs/DlgJob.h"
#include "modules/jobs/JobDialogData.h"

#include <new>

namespace pal_job_schedule {
constexpr int32_t kEmbeddedKind = 3;
constexpr int32_t kManualText = 0x7C0012, kByStatusText = 0x7C0013, kAfterSendingText = 0x7C0018,
                  kEarliestText = 0x7C0019;
// The edit mode of the system's numeric entry fields.
constexpr int16_t kNumericMode = 1;

bool DigitsOnly(const ZTWString &text) {
    if (text.GetLength() == 0)
        return false;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (text.GetText()[i] < u'0' || text.GetText()[i] > u'9')
            return false;
    return true;
}

ZTWString EditText(const IxEdit *edit) {
    ZTWString text;
    if (edit)
        edit->GetText(text);
    return text;
}

} // namespace pal_job_schedule

namespace pjs = pal_job_schedule;

int32_t _StatusSorter::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto *x = static_cast<const staData *>(a);
    const auto *y = static_cast<const staData *>(b);
    if (x->staabpkeyi != y->staabpkeyi)
        return x->staabpkeyi > y->staabpkeyi ? 1 : -1;
    return x->stanums - y->stanums;
}

PalJobSchedule::PalJobSchedule(IModuleApp *app, DlgJob *dialog)
    : IxPallete(kWindowId, kResourceId, DlgJob::kWindowId, pjs::kEmbeddedKind, kTitleText, -1), m_app(app),
      m_dialog(dialog) {}

void PalJobSchedule::SetJobData(JobDialogData *data, int32_t mode) {
    m_data = data;
    m_mode = mode;
}

ZTWString PalJobSchedule::DateText(const ZTDatum &date) {
    if (date.IsNull())
        return ZTWString();
    ZTString text;
    ZTDiscard(date.Format(text, "%d.%m.%Y"), "formatting always succeeds");
    return ZTStringToWide(text, 0);
}

ZTDatum PalJobSchedule::ReadDate(const ZTWString &text) {
    ZTDatum date;
    if (date.Parse(ZTWideToString(text, 0), ZTString("D.M.Y")) != 0)
        date.SetNull();
    return date;
}

void PalJobSchedule::CreateControls() {
    m_date = new (std::nothrow) IxEdit(this, view_pal_job_schedule::kDateEdit, 0);
    m_statusDate = new (std::nothrow) IxEdit(this, view_pal_job_schedule::kEdit, 0);
    m_workingDays = new (std::nothrow) IxEdit(this, view_pal_job_schedule::kWorkingDays, 0);
    m_duration = new (std::nothrow) IxEdit(this, view_pal_job_schedule::kDuration, 0);
    m_status = new (std::nothrow) IxPopup(this, view_pal_job_schedule::kDueAtPopup);
    m_due = new (std::nothrow) IxRadioGroup(this, view_pal_job_schedule::kDueDateRadios, -1);
    m_start = new (std::nothrow) IxRadioGroup(this, view_pal_job_schedule::kStartGroup, -1);
    if (!m_date || !m_statusDate || !m_workingDays || !m_duration || !m_status || !m_due || !m_start) {
        IxErrorAlert(ZTErr::ALLOCERR);
        m_date = nullptr;
        return;
    }
    if (AttachControls({m_date, m_statusDate, m_workingDays, m_duration, m_status}) != 0) {
        m_date = nullptr;
        return;
    }
    m_due->AddButton(view_pal_job_schedule::kSetManually, pjs::kManualText);
    m_due->AddButton(view_pal_job_schedule::kAutomaticallyByStatus, pjs::kByStatusText);
    m_start->AddButton(view_pal_job_schedule::kDirectlyAfterTheJobHasBeenSent, pjs::kAfterSendingText);
    m_start->AddButton(view_pal_job_schedule::kEarliestEditingAllowedFrom, pjs::kEarliestText);
    if (AttachControls({m_due, m_start}) != 0)
        m_date = nullptr;
}

void PalJobSchedule::UpdateHasDocuments() {
    m_hasDocuments = m_data->documents.GetCount() > 0 ? 1 : 0;
    m_due->EnableButton(view_pal_job_schedule::kAutomaticallyByStatus, m_hasDocuments);
}

void PalJobSchedule::InitControls() {
    if (!m_date || !m_data || !m_data->job)
        return;
    Job &job = *m_data->job;
    m_statusDate->Enable(0);
    UpdateHasDocuments();
    ZTDiscard(FillStatusPopup(job.GetData().aufendstas), "an unreadable plan leaves the popup as it is");
    SetDueMode(job.GetData().aufendstas != 0 && m_hasDocuments ? view_pal_job_schedule::kAutomaticallyByStatus
                                                               : view_pal_job_schedule::kSetManually);
    m_start->SetSelected(view_pal_job_schedule::kDirectlyAfterTheJobHasBeenSent);
    m_workingDays->Enable(0);
    m_workingDays->SetMode(pjs::kNumericMode);
    m_startMode = 1;
    if (m_mode == jobmodes::kEdit || m_mode == jobmodes::kDuplicate) {
        m_dueDate = job.GetDueDate();
        if (!m_dueDate.IsNull())
            m_date->SetText(DateText(job.GetData().aufbisd));
        if (job.GetData().aufvivi > 0) {
            m_start->SetSelected(view_pal_job_schedule::kEarliestEditingAllowedFrom);
            ZTWString days;
            days.Format(u"%d", static_cast<int>(job.GetData().aufvivi));
            m_workingDays->SetText(days);
            m_workingDays->Enable(1);
            m_startMode = 0;
        }
    }
    ZTWString duration;
    duration.Format(u"%d", static_cast<int>(job.GetDuration()));
    m_duration->SetText(duration);
}

int32_t PalJobSchedule::GetSelectedStatus() const {
    const int32_t at = m_status ? m_status->GetSelectedIndex() : -1;
    return at >= 0 && at < m_statuses.GetCount() ? m_statuses.GetKeyAt(at) : 0;
}

int16_t PalJobSchedule::GetWorkingDays() const {
    int32_t days = 0;
    if (m_workingDays)
        m_workingDays->GetInt(days);
    return static_cast<int16_t>(days);
}

int32_t PalJobSchedule::FillStatusPopup(int32_t select) {
    if (!m_data || !m_data->job || !m_status)
        return 0;
    int32_t object = 0, variant = 0;
    int16_t type = 0;
    m_data->job->GetWorkflowObjectRef(object, variant, type);
    LBArray2 statuses;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (object != 0 && factory) {
        wobData flow;
        if (const int32_t rc = ClientWobMgr(factory).LoadByObject(object, variant, type, flow))
            return rc;
        ZTObjArr rows;
        if (const int32_t rc = ClientStaMgr(factory).LoadByAbp(abpKeyObj(flow.wobabpkeyi), rows))
            return rc;
        _StatusSorter sorter;
        rows.Sort(&sorter);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto *row = dynamic_cast<const staData *>(rows.GetAt(i));
            if (!row)
                return ZTErr::ALLOCERR;
            if (const int32_t rc = statuses.Add(row->stabezc, row->stakeys))
                return rc;
        }
        // The first status of the plan is where every object starts: never a due status.
        if (statuses.GetCount() > 0)
            ZTDiscard(statuses.RemoveAt(0), "removing an entry that exists");
    }
    m_statuses.Clear();
    for (int32_t i = 0; i < statuses.GetCount(); ++i)
        if (const int32_t rc = m_statuses.Add(*statuses.GetTextAt(i), statuses.GetKeyAt(i)))
            return rc;
    const bool byStatus = m_due->IsSelected(view_pal_job_schedule::kAutomaticallyByStatus) != 0;
    const int32_t at = m_statuses.FindKey(select);
    m_status->SetItems(m_statuses, at >= 0 ? at : 0);
    if (m_statuses.GetCount() == 0) {
        m_status->Enable(0);
        SetDueMode(view_pal_job_schedule::kSetManually);
    } else {
        m_status->Enable(byStatus ? 1 : 0);
    }
    m_due->EnableButton(view_pal_job_schedule::kAutomaticallyByStatus, m_statuses.GetCount() > 0 ? 1 : 0);
    if (m_due->IsSelected(view_pal_job_schedule::kAutomaticallyByStatus))
        ShowStatusDate();
    return 0;
}

void PalJobSchedule::ShowDueDate() {
    m_date->SetText(DateText(m_dueDate));
}

void PalJobSchedule::SetDueMode(int32_t button) {
    if (button == view_pal_job_schedule::kSetManually) {
        m_dueMode = 0;
        m_due->SetSelected(view_pal_job_schedule::kSetManually);
        m_date->Enable(1);
        m_status->Enable(0);
        m_statusDate->SetText(ZTWString());
        ShowDueDate();
    } else {
        m_dueDate = ReadDate(pjs::EditText(m_date));
        m_dueMode = 1;
        m_due->SetSelected(view_pal_job_schedule::kAutomaticallyByStatus);
        m_date->Enable(0);
        m_status->Enable(m_statuses.GetCount() > 0 ? 1 : 0);
        m_date->SetText(ZTWString());
        ShowStatusDate();
    }
    m_due->EnableButton(view_pal_job_schedule::kAutomaticallyByStatus, m_hasDocuments);
}

void PalJobSchedule::ShowStatusDate() {
    int32_t object = 0, variant = 0;
    int16_t type = 0;
    if (m_data && m_data->job)
        m_data->job->GetWorkflowObjectRef(object, variant, type);
    const int32_t status = GetSelectedStatus();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    ZTDatum date;
    if (object != 0 && status != 0 && factory) {
        if (WorkflowObjectStatus *entry =
                WorkflowObjectStatusMgr(factory).GetWorkflowObjectStatus(object, variant, status, type)) {
            date = entry->GetRow().wfsetsd;
        } else {
            // The object's statuses are not held yet: the planned date from its row.
            wobData flow;
            wfsData row;
            if (ClientWobMgr(factory).LoadByObject(object, variant, type, flow) == 0 &&
                ClientWfsMgr(factory).LoadByKey(wfsKeyObj(flow.wobkeyi, static_cast<int16_t>(status)), row) == 0 &&
                row.wfswobkeyi == flow.wobkeyi && row.wfsstakeys == status)
                date = row.wfsetsd;
        }
    }
    m_statusDate->SetText(DateText(date));
}

void PalJobSchedule::Modified() {
    m_data->SetModified(1);
}

void PalJobSchedule::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_date || !m_data || !m_data->job)
        return;
    Job &job = *m_data->job;
    aufData row = job.GetData();
    switch (widgetId) {
    case view_pal_job_schedule::kStartGroup:
    case view_pal_job_schedule::kDirectlyAfterTheJobHasBeenSent:
    case view_pal_job_schedule::kEarliestEditingAllowedFrom:
        if (m_start->IsSelected(view_pal_job_schedule::kDirectlyAfterTheJobHasBeenSent) && m_startMode == 0) {
            m_workingDays->Enable(0);
            m_startMode = 1;
            row.aufvivi = 0;
            job.SetData(row);
            Modified();
        } else if (m_start->IsSelected(view_pal_job_schedule::kEarliestEditingAllowedFrom) && m_startMode == 1) {
            m_workingDays->Enable(1);
            m_startMode = 0;
            row.aufvivi = GetWorkingDays();
            job.SetData(row);
            Modified();
        }
        break;
    case view_pal_job_schedule::kWorkingDays:
        row.aufvivi = GetWorkingDays();
        job.SetData(row);
        Modified();
        break;
    case view_pal_job_schedule::kDueDateRadios:
    case view_pal_job_schedule::kSetManually:
    case view_pal_job_schedule::kAutomaticallyByStatus:
        if (m_due->IsSelected(view_pal_job_schedule::kAutomaticallyByStatus)) {
            SetDueMode(view_pal_job_schedule::kAutomaticallyByStatus);
            row.aufendstas = static_cast<int16_t>(GetSelectedStatus());
            job.SetData(row);
            job.SetDueDate(ZTDatum());
        } else {
            SetDueMode(view_pal_job_schedule::kSetManually);
            row.aufendstas = 0;
            job.SetData(row);
            job.SetDueDate(ReadDate(pjs::EditText(m_date)));
        }
        Modified();
        break;
    case view_pal_job_schedule::kDateEdit:
        m_dueDate = ReadDate(pjs::EditText(m_date));
        job.SetDueDate(m_dueDate);
        Modified();
        break;
    case view_pal_job_schedule::kDueAtPopup:
        if (const int32_t status = GetSelectedStatus(); status != 0) {
            row.aufendstas = static_cast<int16_t>(status);
            job.SetData(row);
            job.SetDueDate(ZTDatum());
        }
        ShowStatusDate();
        Modified();
        break;
    case view_pal_job_schedule::kEdit:
        Modified();
        break;
    case view_pal_job_schedule::kDuration: {
        const ZTWString text = pjs::EditText(m_duration);
        if (!pjs::DigitsOnly(text))
            return;
        int32_t minutes = 0;
        m_duration->GetInt(minutes);
        if (minutes != job.GetDuration()) {
            row.aufduri = minutes;
            job.SetData(row);
            Modified();
        }
        break;
    }
    default:
        return;
    }
    if (m_data->modified && m_dialog)
        m_dialog->UpdateControls();
}

void PalJobSchedule::OnShow() {
    if (!m_date || !m_data || !m_data->attachmentsChanged)
        return;
    UpdateHasDocuments();
    ZTDiscard(FillStatusPopup(GetSelectedStatus()), "an unreadable plan leaves the popup as it is");
}

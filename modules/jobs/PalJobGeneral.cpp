/*
 * Runs the dialog page that edits a job's main fields in the Job object held by the shared
 * JobDialogData. InitControls fills the widgets from that job and enables what the mode allows;
 * OnControlEvent writes each change back at once and marks the data modified. Recipients take
 * another way: ChooseRecipients changes the user and group lists in the dialog data, not the Job.
 * SetJobData has to come before InitControls, which does nothing without data. m_title doubles as
 * the sign that the controls were made: when it is null, filling and event handling are switched
 * off.
 */
#include "modules/jobs/PalJobGeneral.h"

#include "app/contracts/IModDoku.h"
#include "app/core/ModDokuPtr.h"
#include "app/contracts/IModuleApp.h"
#include "managers/registry/DataModelFactory.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "managers/objects/Job.h"
#include "managers/objects/JobRecipients.h"
#include "managers/proxies/ClientJobMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "modules/jobs/DlgJob.h"
#include "modules/jobs/DlgJobReceiver.h"
#include "modules/jobs/JobDialogData.h"

#include <new>

namespace pal_job_general {
constexpr int32_t kEmbeddedKind = 3;
constexpr int32_t kChooseText = 0x20026;
constexpr int32_t kCopyText = 0x7C0024, kCombineText = 0x7C0025, kOnceText = 0x7C0026, kSubmitText = 0x7C0027,
                  kEditableText = 0x7C0028, kEmailText = 0x7C0016;
constexpr std::pair<int32_t, int16_t> kStates[] = {{0x604C6, 1}, {0x604B9, 2}, {0x604BA, 3}};
constexpr int16_t kNewState = 1;
} // namespace pal_job_general

namespace pjg = pal_job_general;

PalJobGeneral::PalJobGeneral(IModuleApp *app, DlgJob *dialog)
    : IxPallete(kWindowId, kResourceId, DlgJob::kWindowId, pjg::kEmbeddedKind, kTitleText, -1), m_app(app),
      m_dialog(dialog) {}

// The data stays shared with the dialog and is kept as a bare pointer, so it has to live as long
// as this page uses it.
void PalJobGeneral::SetJobData(JobDialogData *data, int32_t mode) {
    m_data = data;
    m_mode = mode;
}

void PalJobGeneral::CreateControls() {
    auto *choose = new (std::nothrow) IxButton(this, view_pal_job_general::kButton, pjg::kChooseText);
    m_title = new (std::nothrow) IxEdit(this, view_pal_job_general::kTitleEdit, 0);
    m_to = new (std::nothrow) IxEdit(this, view_pal_job_general::kToEdit, 0);
    m_inWorkBy = new (std::nothrow) IxEdit(this, view_pal_job_general::kInWorkByEdit, 0);
    m_created = new (std::nothrow) IxEdit(this, view_pal_job_general::kCreatedOnEdit, 0);
    m_status = new (std::nothrow) IxPopup(this, view_pal_job_general::kStatusPopup);
    m_copy = new (std::nothrow) IxCheckBox(this, view_pal_job_general::kCreateACopyForEachRecipient, pjg::kCopyText);
    m_combine = new (std::nothrow) IxCheckBox(this, view_pal_job_general::kCombineWorkgroups, pjg::kCombineText);
    m_once = new (std::nothrow) IxCheckBox(this, view_pal_job_general::kUseEachRecipientJustOnce, pjg::kOnceText);
    m_submit = new (std::nothrow)
        IxCheckBox(this, view_pal_job_general::kSubmitJobImmediatelyAfterCreationOfDocum, pjg::kSubmitText);
    m_editable = new (std::nothrow) IxCheckBox(this, view_pal_job_general::kEditable, pjg::kEditableText);
    m_email =
        new (std::nothrow) IxCheckBox(this, view_pal_job_general::kSendAdditionalNotificationViaEMail, pjg::kEmailText);
    if (!choose || !m_title || !m_to || !m_inWorkBy || !m_created || !m_status || !m_copy || !m_combine || !m_once ||
        !m_submit || !m_editable || !m_email) {
        IxErrorAlert(ZTErr::ALLOCERR);
        // One missing control gives up the whole page; the other members may still be set, so
        // later code must test m_title and not them.
        m_title = nullptr;
        return;
    }
    if (AttachControls({choose, m_title, m_to, m_inWorkBy, m_created, m_status, m_copy, m_combine, m_once, m_submit,
                        m_editable, m_email}) != 0)
        m_title = nullptr;
}

void PalJobGeneral::InitControls() {
    if (!m_title || !m_data || !m_data->job)
        return;
    Job &job = *m_data->job;
    // A reference into the job, not a copy; this method only reads the record.
    const aufData &row = job.GetData();
    m_title->SetMaxLength(kTitleLength);
    m_to->Enable(0);
    m_inWorkBy->Enable(0);
    m_created->Enable(0);
    m_states.Clear();
    int32_t selected = 0;
    // The index is noted before the entry is added, so it is the place the matching state is about
    // to take: state 2 gives index 1. A state outside the table leaves the first entry selected.
    for (const auto &[text, state] : pjg::kStates) {
        if (state == row.aufstas)
            selected = m_states.GetCount();
        ZTDiscard(m_states.Add(GetTextById(text), state), "out of memory the popup offers fewer states");
    }
    m_status->SetItems(m_states, selected);
    // The state of a job whose document is open here follows the document, not the dialog.
    ModDokuPtr documents;
    const dokKeyObj document = job.GetDocumentKey();
    m_status->Enable(document.dokkeyi > 0 && documents && documents->IsDocumentOpen(document) ? 0 : 1);
    // Only these two modes start from a stored job; the others leave the title, name and date
    // fields as they were created.
    if (m_mode == jobmodes::kEdit || m_mode == jobmodes::kDuplicate) {
        m_title->SetText(row.aufbezc);
        m_inWorkBy->SetText(row.auferlbnuc);
        m_created->SetText(job.GetJobDateText());
        m_editable->SetChecked(job.IsAlwaysEditable());
        DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
        const JobRecipients *stored = factory ? ClientJobMgr(factory).GetJobRecipients(job.GetKey()) : nullptr;
        m_to->SetText(stored ? stored->GetRecipientsText(1, 1, 1, 1, 1) : ZTWString());
    } else {
        m_to->SetText(ZTWString());
    }
    // Copying and mail notification can be chosen only in the three modes that lead to another
    // job. Combine and once start disabled because each depends on the box before it.
    const bool copyAllowed =
        m_mode == jobmodes::kNew || m_mode == jobmodes::kNewOther || m_mode == jobmodes::kDuplicate;
    m_copy->Enable(copyAllowed ? 1 : 0);
    m_email->Enable(copyAllowed ? 1 : 0);
    m_combine->Enable(0);
    m_once->Enable(0);
    m_submit->Enable(0);
    m_editable->Enable(1);
}

// Gives kNoStatus when the popup is missing, nothing is selected or the index lies outside
// m_states, so callers need a single test.
int32_t PalJobGeneral::GetSelectedStatus() const {
    const int32_t at = m_status ? m_status->GetSelectedIndex() : -1;
    return at >= 0 && at < m_states.GetCount() ? m_states.GetKeyAt(at) : kNoStatus;
}

ZTWString PalJobGeneral::RecipientsText(const LBArray2 &users, const LBArray2 &groups) {
    ZTWString text;
    for (const LBArray2 *list : {&users, &groups})
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            // The comma goes before a name and only if there is text already, so users A and B
            // with group C give "A,B,C" across both lists.
            if (text.GetLength() > 0)
                text += ZTWString(u",");
            text += *list->GetTextAt(i);
        }
    return text;
}

void PalJobGeneral::ChooseRecipients() {
    DlgJobReceiver dialog(m_app);
    dialog.SetRecipients(m_data->users, m_data->groups);
    // Has to be taken before GetRecipients overwrites the two lists; compared with the text
    // afterwards, it keeps an OK without changes from marking the job modified.
    const ZTWString before = RecipientsText(m_data->users, m_data->groups);
    if (dialog.DoModal() != 0 || dialog.GetResult() != dialog.GetOkButtonId())
        return;
    if (const int32_t rc = dialog.GetRecipients(m_data->users, m_data->groups)) {
        IxErrorAlert(rc);
        return;
    }
    const ZTWString after = RecipientsText(m_data->users, m_data->groups);
    m_to->SetText(after);
    if (after != before)
        m_data->SetModified(1);
}

void PalJobGeneral::Modified() {
    m_data->SetModified(1);
}

void PalJobGeneral::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_title || !m_data || !m_data->job)
        return;
    Job &job = *m_data->job;
    // A copy of the record: an edit to row reaches the job only through SetData.
    aufData row = job.GetData();
    switch (widgetId) {
    case view_pal_job_general::kTitleEdit: {
        ZTWString text;
        m_title->GetText(text);
        // Repeats the limit set on the edit field, so a longer text never reaches the record: 85
        // characters are cut to 80 and the field then shows the shortened text.
        if (text.GetLength() > kTitleLength) {
            text = text.Mid(0, kTitleLength);
            m_title->SetText(text);
        }
        row.aufbezc = text;
        job.SetData(row);
        Modified();
        break;
    }
    case view_pal_job_general::kToEdit:
    case view_pal_job_general::kInWorkByEdit:
    case view_pal_job_general::kCreatedOnEdit:
        Modified();
        break;
    case view_pal_job_general::kButton:
        ChooseRecipients();
        break;
    case view_pal_job_general::kStatusPopup: {
        const int32_t state = GetSelectedStatus();
        // Choosing the state the job already has changes nothing, so the stored name is not
        // touched either.
        if (state == kNoStatus || state == row.aufstas)
            break;
        // The name follows the state. Going to state 1 empties it, leaving state 1 puts in the
        // current user, and a step between 2 and 3 keeps the name already stored.
        ZTWString by = row.auferlbnuc;
        if (state == pjg::kNewState)
            by = ZTWString();
        else if (row.aufstas == pjg::kNewState && m_app && m_app->GetDataModelFactory())
            DataBaseMgr(m_app->GetDataModelFactory()).GetUserName(by);
        row.auferlbnuc = by;
        row.aufstas = static_cast<int16_t>(state);
        job.SetData(row);
        m_inWorkBy->SetText(by);
        Modified();
        break;
    }
    case view_pal_job_general::kSendAdditionalNotificationViaEMail:
        job.SetNotifyByMail(m_email->IsChecked());
        Modified();
        break;
    case view_pal_job_general::kCreateACopyForEachRecipient:
        // The three boxes form a chain: combine needs copy, and once needs combine. Clearing a box
        // also clears and disables those after it, before the options are read for SetCopyOptions.
        if (m_copy->IsChecked()) {
            m_combine->Enable(1);
        } else {
            m_combine->SetChecked(0);
            m_combine->Enable(0);
            m_once->SetChecked(0);
            m_once->Enable(0);
        }
        job.SetCopyOptions(m_copy->IsChecked(), m_combine->IsChecked(), m_once->IsChecked());
        Modified();
        break;
    case view_pal_job_general::kCombineWorkgroups:
        if (m_combine->IsChecked()) {
            m_once->Enable(1);
        } else {
            m_once->SetChecked(0);
            m_once->Enable(0);
        }
        // Combine and once have a meaning only together with copy, hence the literal 1 for the
        // first option.
        if (m_copy->IsChecked()) {
            job.SetCopyOptions(1, m_combine->IsChecked(), m_once->IsChecked());
            Modified();
        }
        break;
    case view_pal_job_general::kUseEachRecipientJustOnce:
        if (m_copy->IsChecked()) {
            job.SetCopyOptions(1, m_combine->IsChecked(), m_once->IsChecked());
            Modified();
        }
        break;
    case view_pal_job_general::kSubmitJobImmediatelyAfterCreationOfDocum:
        job.SetSubmitOnCreation(m_submit->IsChecked());
        Modified();
        break;
    case view_pal_job_general::kEditable:
        job.SetAlwaysEditable(m_editable->IsChecked());
        Modified();
        break;
    default:
        return;
    }
    // Handled widgets arrive here, others have returned in the default branch. The modified flag
    // may also stem from an earlier event, in which case the dialog is refreshed again.
    if (m_data->modified && m_dialog)
        m_dialog->UpdateControls();
}

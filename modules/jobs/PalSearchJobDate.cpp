/*
 * Offers five due filters as one radio group and translates between the pressed button and three
 * values of the job filter. FillFromFilter picks the button from the filter when the controls are
 * set up; SaveToFilter goes the other way through the table kValues. A press only moves the
 * selection and marks the tab as changed, so the filter keeps its old values until SaveToFilter is
 * called.
 */
#include "modules/jobs/PalSearchJobDate.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxRadioGroup.h"
#include "managers/objects/JobFilter.h"
#include "modules/jobs/DlgSearchJob.h"

#include <new>

namespace pal_search_job_date {

constexpr int32_t kEmbeddedKind = 3;
constexpr int32_t kGroupText = 0x7D001D, kFirstButtonText = 0x7D0018;

// Due mode, status option and start-date option of each button. The due modes are crossed
// over: 3 is "Overdue jobs", 2 "Jobs due today".
struct Values {
    int32_t button, dueMode, statusOption, startDateOption;
};
// A row of three -1 equals what SaveToFilter writes when no row matches, so kAllJobs and a group
// without a selection give the same filter. A change to a row has to be matched by the tests in
// FillFromFilter, which do not use this table.
constexpr Values kValues[] = {{view_pal_search_job_date::kAllJobs, -1, -1, -1},
                              {view_pal_search_job_date::kCurrentOpenJobs, -1, 1, 1},
                              {view_pal_search_job_date::kOverdueJobs, 3, -1, -1},
                              {view_pal_search_job_date::kJobsDueToday, 2, -1, -1},
                              {view_pal_search_job_date::kFuture, -1, 0, -1}};

} // namespace pal_search_job_date

namespace psjd = pal_search_job_date;

PalSearchJobDate::PalSearchJobDate(DlgSearchJob *dialog)
    : IxPallete(kWindowId, kResourceId, DlgSearchJob::kWindowId, psjd::kEmbeddedKind, kTitleText, -1),
      m_dialog(dialog) {}

void PalSearchJobDate::CreateControls() {
    m_group = new (std::nothrow) IxRadioGroup(this, view_pal_search_job_date::kGroup, psjd::kGroupText);
    if (!m_group) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    // Widget ids and text ids both count up with i, so the five ids from kAllJobs to kFuture have
    // to be consecutive and in the order of the texts: i = 4 takes the text 0x7D001C, just below
    // the group's own 0x7D001D.
    for (int32_t i = 0; i < 5; ++i)
        m_group->AddButton(view_pal_search_job_date::kAllJobs + i, psjd::kFirstButtonText + i);
    if (AttachControls({m_group}) != 0)
        m_group = nullptr;
}

void PalSearchJobDate::InitControls() {
    FillFromFilter();
}

void PalSearchJobDate::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_group)
        return;
    int32_t button = widgetId;
    // The group reports with its own id or the pressed button's.
    if (widgetId == view_pal_search_job_date::kGroup)
        button = m_group->GetSelected();
    // Drops events of other widgets and a group that reports no valid selection, so neither marks
    // the tab as changed.
    if (button < view_pal_search_job_date::kAllJobs || button > view_pal_search_job_date::kFuture)
        return;
    m_group->SetSelected(button);
    SetModified(1);
}

// The dialog is told only when the flag really flips; pressing a second button after the first
// does not refresh it again.
void PalSearchJobDate::SetModified(int32_t flag) {
    if (flag == m_changed)
        return;
    m_changed = flag;
    if (m_dialog)
        m_dialog->UpdateControls();
}

void PalSearchJobDate::SaveToFilter() {
    if (!m_filter)
        return;
    int32_t dueMode = -1, statusOption = -1, startDateOption = -1;
    const int32_t selected = m_group ? m_group->GetSelected() : 0;
    for (const psjd::Values &values : psjd::kValues)
        if (values.button == selected) {
            dueMode = values.dueMode;
            statusOption = values.statusOption;
            startDateOption = values.startDateOption;
        }
    m_filter->dueMode = dueMode;
    m_filter->statusOption = statusOption;
    m_filter->startDateOption = startDateOption;
}

// Due mode outranks the other two values: dueMode 2 with statusOption 0 still selects
// kJobsDueToday. Without a due mode of 2 or 3, statusOption 1 needs startDateOption 1 to become
// kCurrentOpenJobs; with startDateOption -1 it falls through to kAllJobs. Only statusOption 0
// reaches kFuture.
void PalSearchJobDate::FillFromFilter() {
    if (!m_group)
        return;
    // Clears the selection first, so that without a filter no button of an earlier one stays
    // pressed.
    m_group->SetSelected(0);
    if (!m_filter)
        return;
    // The order of the tests is the one that makes the search's due-filter code.
    if (m_filter->dueMode == 2)
        m_group->SetSelected(view_pal_search_job_date::kJobsDueToday);
    else if (m_filter->dueMode == 3)
        m_group->SetSelected(view_pal_search_job_date::kOverdueJobs);
    else if (m_filter->statusOption == 1 && m_filter->startDateOption == 1)
        m_group->SetSelected(view_pal_search_job_date::kCurrentOpenJobs);
    else if (m_filter->statusOption != 0)
        m_group->SetSelected(view_pal_search_job_date::kAllJobs);
    else
        m_group->SetSelected(view_pal_search_job_date::kFuture);
}

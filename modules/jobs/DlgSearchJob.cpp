/*
 * Edits a job filter on three tabs that all point to one working copy. SetFilter makes the copy
 * and CreateControls hands it to the tabs, so SetFilter has to run first. On OK each tab writes
 * its fields into the copy, and only then is the copy transferred to the caller's filter. Loading
 * and saving settings work on the same copy and leave the caller's filter alone.
 */
#include "modules/jobs/DlgSearchJob.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/JobFilter.h"
#include "app/ui/ListLayoutConfig.h"
#include "modules/jobs/PalSearchJobDate.h"
#include "modules/jobs/PalSearchJobDocument.h"
#include "modules/jobs/PalSearchJobUsers.h"

#include <new>

DlgSearchJob::DlgSearchJob(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_app(app) {}

// The owned tabs go before the copy, because they were given a pointer to it.
DlgSearchJob::~DlgSearchJob() {
    for (int32_t i = 0; i < m_ownedCount; ++i)
        delete m_owned[i];
    delete m_copy;
}

// A null filter changes nothing. If the copy cannot be made or filled, m_copy ends up null, and
// OnOk, LoadSettings and SaveSettings test for that. Calling this after CreateControls would
// delete the copy the tabs still point to.
void DlgSearchJob::SetFilter(JobFilter *filter) {
    if (!filter)
        return;
    m_filter = filter;
    delete m_copy;
    m_copy = new (std::nothrow) JobFilter();
    if (m_copy && m_copy->CopyFrom(*filter) != 0) {
        delete m_copy;
        m_copy = nullptr;
    }
}

// Looks through the tabs the dialog owns first, then asks the window list. The dynamic_cast turns
// a window of another type with the same id into null, so callers must test the result.
template <class Tab> Tab *DlgSearchJob::FindTab(int32_t windowId) const {
    for (int32_t i = 0; i < m_ownedCount; ++i)
        if (auto *tab = dynamic_cast<Tab *>(m_owned[i]); tab && tab->GetWindowId() == windowId)
            return tab;
    IxWindowManager *windows = IxWindowManager::Get();
    return windows ? dynamic_cast<Tab *>(windows->FindWindow(windowId)) : nullptr;
}
// The template body is visible only in this file, so callers elsewhere link against these
// instantiations. Another tab type used from outside needs its own line here.
template PalSearchJobDate *DlgSearchJob::FindTab<PalSearchJobDate>(int32_t) const;
template PalSearchJobUsers *DlgSearchJob::FindTab<PalSearchJobUsers>(int32_t) const;
template PalSearchJobDocument *DlgSearchJob::FindTab<PalSearchJobDocument>(int32_t) const;

void DlgSearchJob::CreateControls() {
    m_rider = new (std::nothrow) IxRider(this, view_search_job::kRider);
    int32_t rc = m_rider ? AttachControls({m_rider}) : ZTErr::ALLOCERR;
    auto keep = [&](IxWindow *tab) {
        IxWindowManager *windows = IxWindowManager::Get();
        // A tab the window list holds goes with the dialog's window; any other is ours to delete.
        if ((!windows || windows->FindWindow(tab->GetWindowId()) != tab) && m_ownedCount < 3)
            m_owned[m_ownedCount++] = tab;
    };
    if (rc == 0) {
        // Each tab is created only if the one before it exists, so a non-null document proves all
        // three. The loop below still records those made before a failure, so that they are not
        // lost.
        auto *date = new (std::nothrow) PalSearchJobDate(this);
        auto *users = date ? new (std::nothrow) PalSearchJobUsers(m_app, this) : nullptr;
        auto *document = users ? new (std::nothrow) PalSearchJobDocument(m_app, this) : nullptr;
        for (IxWindow *tab :
             {static_cast<IxWindow *>(date), static_cast<IxWindow *>(users), static_cast<IxWindow *>(document)})
            if (tab)
                keep(tab);
        if (!document) {
            rc = ZTErr::ALLOCERR;
        } else {
            date->SetFilter(m_copy);
            users->SetFilter(m_copy);
            document->SetFilter(m_copy);
        }
    }
    if (rc == 0) {
        auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
        auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
        rc = ok && cancel ? AttachControls({ok, cancel}) : ZTErr::ALLOCERR;
    }
    if (rc != 0) {
        if (rc == ZTErr::ALLOCERR)
            IxErrorAlert(rc);
        // With no rider, OnControlEvent returns at once.
        m_rider = nullptr;
        EndDialog();
        return;
    }
    m_rider->AddTab(PalSearchJobDate::kWindowId);
    m_rider->AddTab(PalSearchJobUsers::kWindowId);
    m_rider->AddTab(PalSearchJobDocument::kWindowId);
    m_rider->SelectTab(PalSearchJobDate::kWindowId);
}

void DlgSearchJob::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (widgetId != view_search_job::kRider || !m_rider)
        return;
    const int32_t current = m_rider->GetCurrentTab();
    // A tab with refill set loads its fields from the filter when it is shown. Clearing the flag
    // afterwards keeps the next switch to that tab from overwriting what the user has entered
    // meanwhile.
    if (current == PalSearchJobUsers::kWindowId)
        if (auto *users = FindTab<PalSearchJobUsers>(current); users && users->refill) {
            users->FillFromFilter();
            users->refill = 0;
        }
    if (current == PalSearchJobDocument::kWindowId)
        if (auto *document = FindTab<PalSearchJobDocument>(current); document && document->refill) {
            document->FillFromFilter();
            document->refill = 0;
        }
}

void DlgSearchJob::OnOk() {
    if (auto *date = FindTab<PalSearchJobDate>(PalSearchJobDate::kWindowId))
        date->SaveToFilter();
    if (auto *users = FindTab<PalSearchJobUsers>(PalSearchJobUsers::kWindowId))
        users->SaveToFilter();
    if (auto *document = FindTab<PalSearchJobDocument>(PalSearchJobDocument::kWindowId))
        document->SaveToFilter();
    // All tabs must have saved into the copy by now. If the transfer fails, the return skips the
    // base OnOk, so the dialog is not closed by this click.
    if (m_filter && m_copy)
        if (const int32_t rc = m_filter->CopyFrom(*m_copy)) {
            IxErrorAlert(rc);
            return;
        }
    IxDialog::OnOk();
}

void DlgSearchJob::UpdateControls() {
    // A page or folio that is no number is never searched.
    const PalSearchJobDocument *document = FindTab<PalSearchJobDocument>(PalSearchJobDocument::kWindowId);
    // If the document tab cannot be found, OK stays enabled.
    EnableControl(GetOkButtonId(), !document || document->IsValid() ? 1 : 0);
}

// The loaded values replace those in the working copy, so every tab that exists is filled again to
// match.
void DlgSearchJob::LoadSettings(ZTWConfig &config) {
    if (!m_copy)
        return;
    ListLayoutConfig settings(config);
    m_copy->Load(&settings);
    if (auto *date = FindTab<PalSearchJobDate>(PalSearchJobDate::kWindowId))
        date->FillFromFilter();
    if (auto *users = FindTab<PalSearchJobUsers>(PalSearchJobUsers::kWindowId))
        users->FillFromFilter();
    if (auto *document = FindTab<PalSearchJobDocument>(PalSearchJobDocument::kWindowId))
        document->FillFromFilter();
}

// Writes the copy and not the tabs' fields: an entry is stored only once its tab has saved it to
// the copy, as OnOk makes them do.
void DlgSearchJob::SaveSettings(ZTWConfig &config) {
    if (!m_copy)
        return;
    ListLayoutConfig settings(config);
    m_copy->Save(&settings);
}

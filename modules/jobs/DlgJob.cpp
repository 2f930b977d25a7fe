#include "modules/jobs/DlgJob.h"

#include "app/contracts/IModuleApp.h"
#include "managers/registry/DataModelFactory.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/agrData.h"
#include "datamodel/bldData.h"
#include "datamodel/dokData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/Job.h"
#include "managers/objects/JobAttachments.h"
#include "managers/objects/JobRecipients.h"
#include "managers/proxies/ClientJobMgr.h"
#include "modules/jobs/PalJobAttachment.h"
#include "modules/jobs/PalJobComment.h"
#include "modules/jobs/PalJobDescription.h"
#include "modules/jobs/PalJobGeneral.h"
#include "modules/jobs/PalJobSchedule.h"

#include <new>

DlgJob::DlgJob(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_app(app) {}

DlgJob::~DlgJob() {
    for (int32_t i = 0; i < m_ownedCount; ++i)
        delete m_owned[i];
}

void DlgJob::SetJob(IModuleApp *app, const Job &job, int32_t mode) {
    m_app = app;
    m_mode = mode;
    m_data.Load(app, job, mode);
}

void DlgJob::SetAttachedAssets(ZTObjArr assets) {
    m_data.assets.Reset(0);
    if (const int32_t rc = m_data.assets.AddCopies(assets))
        IxErrorAlert(rc);
}

int32_t DlgJob::AddPage(IxWindow *page) {
    if (!page)
        return ZTErr::ALLOCERR;
    IxWindowManager *windows = IxWindowManager::Get();
    // A tab the window list holds goes with the dialog's window; any other is ours to delete.
    if ((!windows || windows->FindWindow(page->GetWindowId()) != page) && m_ownedCount < 6)
        m_owned[m_ownedCount++] = page;
    return 0;
}

void DlgJob::CreateControls() {
    m_rider = new (std::nothrow) IxRider(this, view_job::kRider);
    int32_t rc = m_rider ? AttachControls({m_rider}) : ZTErr::ALLOCERR;
    if (rc == ZTErr::ALLOCERR)
        IxErrorAlert(rc);
    auto *general = rc == 0 ? new (std::nothrow) PalJobGeneral(m_app, this) : nullptr;
    if (rc == 0 && (rc = AddPage(general)) == 0)
        general->SetJobData(&m_data, m_mode);
    auto *schedule = rc == 0 ? new (std::nothrow) PalJobSchedule(m_app, this) : nullptr;
    if (rc == 0 && (rc = AddPage(schedule)) == 0)
        schedule->SetJobData(&m_data, m_mode);
    if (rc == 0)
        rc = AddPage(new (std::nothrow) PalJobDescription(this, &m_data));
    if (rc == 0)
        rc = AddPage(new (std::nothrow) PalJobComment(this, &m_data));
    auto *attachment = rc == 0 ? new (std::nothrow) PalJobAttachment(m_app, this) : nullptr;
    if (rc == 0 && (rc = AddPage(attachment)) == 0)
        attachment->SetJobData(&m_data);
    if (rc == ZTErr::ALLOCERR)
        IxErrorAlert(rc);
    if (rc == 0) {
        auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
        auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
        rc = ok && cancel ? AttachControls({ok, cancel}) : ZTErr::ALLOCERR;
        if (!ok || !cancel)
            IxErrorAlert(rc);
    }
    if (rc != 0) {
        m_rider = nullptr;
        EndDialog();
        return;
    }
    m_rider->AddTab(PalJobGeneral::kWindowId);
    m_rider->AddTab(PalJobSchedule::kWindowId);
    m_rider->AddTab(PalJobDescription::kWindowId);
    m_rider->AddTab(PalJobComment::kWindowId);
    m_rider->AddTab(PalJobAttachment::kWindowId);
    m_rider->SelectTab(PalJobGeneral::kWindowId);
}

void DlgJob::OnControlEvent(int32_t widgetId, int32_t event) {
    // The due statuses follow the documents attached since the tab was last shown.
    if (widgetId == view_job::kRider && m_rider && m_rider->GetCurrentTab() == PalJobSchedule::kWindowId)
        if (auto *schedule = FindTab<PalJobSchedule>(PalJobSchedule::kWindowId))
            schedule->OnShow();
    (void)event;
}

void DlgJob::InitControls() {
    SetTitle(GetTextById(m_mode));
    UpdateControls();
}

void DlgJob::UpdateControls() {
    const bool ok = m_data.modified == 1 && m_data.job && m_data.job->GetData().aufbezc.GetLength() > 0 &&
                    (m_data.users.GetCount() > 0 || m_data.groups.GetCount() > 0);
    EnableControl(GetOkButtonId(), ok ? 1 : 0);
}

int32_t DlgJob::GetJob(Job &job, JobRecipients &recipients, JobAttachments &attachments) {
    if (!m_data.job)
        return 0;
    job.SetData(m_data.job->GetData());
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (factory) {
        ClientJobMgr jobs(factory);
        const JobRecipients *storedRecipients = jobs.GetJobRecipients(m_data.job->GetKey());
        const JobAttachments *storedAttachments = jobs.GetJobAttachments(m_data.job->GetKey());
        if (storedRecipients && storedAttachments) {
            if (const int32_t rc = recipients.Assign(*storedRecipients))
                return rc;
            if (const int32_t rc = attachments.Assign(*storedAttachments))
                return rc;
        }
    }
    ZTWStrArr names;
    if (const int32_t rc = recipients.GetUserNames(names))
        return rc;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (m_data.users.FindText(names.GetAt(i)) < 0)
            recipients.RemoveUser(names.GetAt(i));
    for (int32_t i = 0; i < m_data.users.GetCount(); ++i) {
        int32_t at = -1;
        if (recipients.FindUser(*m_data.users.GetTextAt(i), at) != 0)
            continue;
        if (const int32_t rc = recipients.AddUser(*m_data.users.GetTextAt(i)))
            return rc;
    }
    LBArray2 groups;
    if (const int32_t rc = recipients.GetGroups(groups))
        return rc;
    for (int32_t i = 0; i < groups.GetCount(); ++i)
        if (m_data.groups.FindKey(groups.GetKeyAt(i)) < 0)
            recipients.RemoveGroup(agrKeyObj(groups.GetKeyAt(i)));
    for (int32_t i = 0; i < m_data.groups.GetCount(); ++i) {
        const agrKeyObj group(m_data.groups.GetKeyAt(i));
        int32_t at = -1;
        if (recipients.FindGroup(group, at) != 0)
            continue;
        if (const int32_t rc = recipients.AddGroup(group))
            return rc;
    }
    ZTObjArr keys;
    if (const int32_t rc = attachments.GetDocumentKeys(keys))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        attachments.RemoveDocument(*static_cast<const dokKeyObj *>(keys.GetAt(i)));
    keys.Reset(0);
    if (const int32_t rc = attachments.GetImageKeys(keys))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        attachments.RemoveImage(*static_cast<const bldKeyObj *>(keys.GetAt(i)));
    for (int32_t i = 0; i < m_data.documents.GetCount(); ++i)
        if (const int32_t rc = attachments.AddDocument(*static_cast<const dokKeyObj *>(m_data.documents.GetAt(i))))
            return rc;
    for (int32_t i = 0; i < m_data.assets.GetCount(); ++i)
        if (const int32_t rc = attachments.AddImage(*static_cast<const bldKeyObj *>(m_data.assets.GetAt(i))))
            return rc;
    return 0;
}

// The job dialog: one job's title, recipients, state, options, schedule, description, comment
// and attachments on five tabs over one edit state. It only edits a copy; the caller stores the
// result it takes with GetJob through the jobs module.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/Job.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "ix/window/IxWindowManager.h"
#include "modules/jobs/JobDialogData.h"
#include "modules/jobs/JobDialogModes.h"

#include <cstdint>

class IxRider;
class Job;
class JobAttachments;
class JobRecipients;
class IModuleApp;

class DlgJob : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgJob;
    static constexpr int32_t kResourceId = view_job::kView;
    static constexpr int32_t kTitleText = 0x7C0001;

    explicit DlgJob(IModuleApp *app);
    ~DlgJob() override;
    DlgJob(const DlgJob &) = delete;
    DlgJob &operator=(const DlgJob &) = delete;

    // Once before DoModal; the caller keeps its job.
    void SetJob(IModuleApp *app, const Job &job, int32_t mode);
    // For a new job on a set of assets, after SetJob.
    void SetAttachedAssets(ZTObjArr assets);
    // After OK: the edited job, the recipients and the attachments, compared with the stored
    // ones. An error of adding a recipient or an attachment is returned, so that the caller
    // stores nothing half done.
    [[nodiscard]] int32_t GetJob(Job &job, JobRecipients &recipients, JobAttachments &attachments);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgJob"); }
    // The tab of the window id while the dialog runs, else null.
    template <class Tab> Tab *FindTab(int32_t windowId) const;

    JobDialogData &GetData() { return m_data; }
    int32_t GetMode() const { return m_mode; }

protected:
    // Builds a tab as a page of this dialog; the first failure closes the dialog.
    [[nodiscard]] int32_t AddPage(IxWindow *page);

    IModuleApp *m_app;
    IxRider *m_rider = nullptr;
    int32_t m_mode = jobmodes::kNew;
    JobDialogData m_data;
    // The tabs the window list does not hold; the dialog deletes them.
    IxWindow *m_owned[6] = {};
    int32_t m_ownedCount = 0;
};

template <class Tab> Tab *DlgJob::FindTab(int32_t windowId) const {
    for (int32_t i = 0; i < m_ownedCount; ++i)
        if (auto *tab = dynamic_cast<Tab *>(m_owned[i]); tab && tab->GetWindowId() == windowId)
            return tab;
    IxWindowManager *windows = IxWindowManager::Get();
    return windows ? dynamic_cast<Tab *>(windows->FindWindow(windowId)) : nullptr;
}

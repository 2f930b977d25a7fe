// "Find Job": the user-defined filter of the job list on three tabs (due filter, project and
// users, documents) over a working copy of the caller's filter, which changes only on OK. The
// filter of the last use is kept in the dialog's settings section "DlgSearchJob".
#pragma once

#include "data/views/SearchJob.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxRider;
class JobFilter;
class IModuleApp;

class DlgSearchJob : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgSearchJob;
    static constexpr int32_t kResourceId = view_search_job::kView;
    static constexpr int32_t kTitleText = 0x7D0001;

    explicit DlgSearchJob(IModuleApp *app);
    ~DlgSearchJob() override;
    DlgSearchJob(const DlgSearchJob &) = delete;
    DlgSearchJob &operator=(const DlgSearchJob &) = delete;

    // Once before DoModal; the filter is not owned.
    void SetFilter(JobFilter *filter);

    void CreateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgSearchJob"); }

    JobFilter *GetWorkingCopy() const { return m_copy; }
    template <class Tab> Tab *FindTab(int32_t windowId) const;

private:
    IModuleApp *m_app;
    IxRider *m_rider = nullptr;
    JobFilter *m_filter = nullptr;
    JobFilter *m_copy = nullptr;
    // The tabs the window list does not hold; the dialog deletes them.
    IxWindow *m_owned[3] = {};
    int32_t m_ownedCount = 0;
};

// The job search's tab "Due Filter": all, current open, overdue, due today or future jobs, as
// the filter's due mode, status option and start-date option.
#pragma once

#include "data/views/PalSearchJobDate.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class DlgSearchJob;
class IxRadioGroup;
class JobFilter;

class PalSearchJobDate : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalSearchJobDate;
    static constexpr int32_t kResourceId = view_pal_search_job_date::kView;
    static constexpr int32_t kTitleText = 0x7D0017;

    explicit PalSearchJobDate(DlgSearchJob *dialog);

    void SetFilter(JobFilter *filter) { m_filter = filter; }
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    ZTWString GetClassName() override { return ZTWString(u"PalSearchJobDate"); }

    void SaveToFilter();
    void FillFromFilter();
    void SetModified(int32_t flag);

private:
    DlgSearchJob *m_dialog;
    IxRadioGroup *m_group = nullptr;
    int32_t m_changed = 0;
    JobFilter *m_filter = nullptr;
};

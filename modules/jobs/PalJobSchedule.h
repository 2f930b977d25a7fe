// The job dialog's tab "Schedules": when the job falls due (a date set by hand, or the planned
// date at which its document reaches a status of its working plan), when work may start, and
// how long it takes.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/value/ZTDatum.h"
#include "data/views/PalJobSchedule.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"
#include "modules/jobs/JobDialogModes.h"

#include <cstdint>

class DlgJob;
class IxEdit;
class IxPopup;
class IxRadioGroup;
class JobDialogData;
class IModuleApp;

// Orders the statuses (staData) by working plan, then by status number.
class _StatusSorter : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
};

class PalJobSchedule : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalJobSchedule;
    static constexpr int32_t kResourceId = view_pal_job_schedule::kView;
    static constexpr int32_t kTitleText = 0x7C0023;

    PalJobSchedule(IModuleApp *app, DlgJob *dialog);

    void SetJobData(JobDialogData *data, int32_t mode);
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnShow();
    ZTWString GetClassName() override { return ZTWString(u"PalJobSchedule"); }

    // The key of the selected "due at" status, 0 when none.
    int32_t GetSelectedStatus() const;
    int16_t GetWorkingDays() const;
    // The statuses of the job's working plan but its first; the error of a failed read.
    [[nodiscard]] int32_t FillStatusPopup(int32_t select);
    void SetDueMode(int32_t button);
    void ShowDueDate();
    void ShowStatusDate();

    const LBArray2 &GetStatuses() const { return m_statuses; }

    // "%d.%m.%Y", empty for the null date; and back, an unreadable text giving the null date.
    static ZTWString DateText(const ZTDatum &date);
    static ZTDatum ReadDate(const ZTWString &text);

private:
    void Modified();
    void UpdateHasDocuments();

    IModuleApp *m_app;
    DlgJob *m_dialog;
    IxEdit *m_date = nullptr, *m_statusDate = nullptr, *m_workingDays = nullptr, *m_duration = nullptr;
    IxPopup *m_status = nullptr;
    IxRadioGroup *m_due = nullptr, *m_start = nullptr;
    int32_t m_hasDocuments = 0;
    int32_t m_startMode = 1;
    int32_t m_dueMode = 0;
    ZTDatum m_dueDate;
    LBArray2 m_statuses;
    JobDialogData *m_data = nullptr;
    int32_t m_mode = jobmodes::kNew;
};

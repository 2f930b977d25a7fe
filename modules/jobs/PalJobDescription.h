// The job dialog's tab "Description": the job's description (aufinfm).
#pragma once

#include "data/views/PalJobDescription.h"
#include "host/values/InPlugInIds.h"
#include "modules/jobs/PalJobTextTab.h"

// Binds the shared text tab to one job field. The base class gets its window, view, title and
// field ids from the constructor and reaches the text through Read and Write, so nothing else is
// needed here.
class PalJobDescription : public PalJobTextTab {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalJobDescription;
    static constexpr int32_t kResourceId = view_pal_job_description::kView;
    static constexpr int32_t kTitleText = 0x7C0008;

    PalJobDescription(DlgJob *dialog, JobDialogData *data)
        : PalJobTextTab(kWindowId, kResourceId, kTitleText, view_pal_job_description::kField, dialog, data) {}

    ZTWString GetClassName() override { return ZTWString(u"PalJobDescription"); }

protected:
    ZTWString Read() const override;
    void Write(const ZTWString &text) override;
};

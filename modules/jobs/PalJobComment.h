// The job dialog's tab "Comment": the job's comment (aufkomm).
#pragma once

#include "data/views/PalJobComment.h"
#include "host/values/InPlugInIds.h"
#include "modules/jobs/PalJobTextTab.h"

// Binds the shared text tab to one job field. The constructor gives the base its window, view,
// title and field ids, while Read and Write are the two hooks through which the base reaches the
// text.
class PalJobComment : public PalJobTextTab {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalJobComment;
    static constexpr int32_t kResourceId = view_pal_job_comment::kView;
    static constexpr int32_t kTitleText = 0x7C0007;

    PalJobComment(DlgJob *dialog, JobDialogData *data)
        : PalJobTextTab(kWindowId, kResourceId, kTitleText, view_pal_job_comment::kField, dialog, data) {}

    ZTWString GetClassName() override { return ZTWString(u"PalJobComment"); }

protected:
    ZTWString Read() const override;
    void Write(const ZTWString &text) override;
};

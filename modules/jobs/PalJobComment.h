// The job dialog's tab "Comment": the job's comment (aufkomm).
#pragma once

#include "modules/jobs/PalJobTextTab.h"
#include "host/values/InPlugInIds.h"

class PalJobComment : public PalJobTextTab {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalJobComment;
    static constexpr int32_t kResourceId = 30038;
    static constexpr int32_t kTitleText = 0x7C0007;
    static constexpr int32_t kField = 0xAD544;

    PalJobComment(DlgJob *dialog, JobDialogData *data)
        : PalJobTextTab(kWindowId, kResourceId, kTitleText, kField, dialog, data) {}

    ZTWString GetClassName() override { return ZTWString(u"PalJobComment"); }

protected:
    ZTWString Read() const override;
    void Write(const ZTWString &text) override;
};

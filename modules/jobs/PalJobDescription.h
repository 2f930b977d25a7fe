// The job dialog's tab "Description": the job's description (aufinfm).
#pragma once

#include "modules/jobs/PalJobTextTab.h"
#include "host/values/InPlugInIds.h"

class PalJobDescription : public PalJobTextTab {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalJobDescription;
    static constexpr int32_t kResourceId = 30039;
    static constexpr int32_t kTitleText = 0x7C0008;
    static constexpr int32_t kField = 0xAD545;

    PalJobDescription(DlgJob *dialog, JobDialogData *data)
        : PalJobTextTab(kWindowId, kResourceId, kTitleText, kField, dialog, data) {}

    ZTWString GetClassName() override { return ZTWString(u"PalJobDescription"); }

protected:
    ZTWString Read() const override;
    void Write(const ZTWString &text) override;
};

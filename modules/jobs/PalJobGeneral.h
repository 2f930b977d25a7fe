// The job dialog's tab "General": title, recipients ("To" and the recipients dialog), the job
// state with "In work by", the creation date and the option check boxes.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/PalJobGeneral.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"
#include "modules/jobs/JobDialogModes.h"

#include <cstdint>

class DlgJob;
class IxCheckBox;
class IxEdit;
class IxPopup;
class JobDialogData;
class IModuleApp;

class PalJobGeneral : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalJobGeneral;
    static constexpr int32_t kResourceId = view_pal_job_general::kView;
    static constexpr int32_t kTitleText = 0x7C0009;
    static constexpr int32_t kTitleLength = 80;
    static constexpr int32_t kNoStatus = 0xFFFF;

    PalJobGeneral(IModuleApp *app, DlgJob *dialog);

    void SetJobData(JobDialogData *data, int32_t mode);
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    ZTWString GetClassName() override { return ZTWString(u"PalJobGeneral"); }

    // The job state of the selected entry, 0xFFFF when none.
    int32_t GetSelectedStatus() const;
    void ChooseRecipients();
    // Every user name, then every group name, joined by ",".
    static ZTWString RecipientsText(const LBArray2 &users, const LBArray2 &groups);

private:
    void Modified();

    IModuleApp *m_app;
    DlgJob *m_dialog;
    IxEdit *m_title = nullptr, *m_to = nullptr, *m_inWorkBy = nullptr, *m_created = nullptr;
    IxPopup *m_status = nullptr;
    IxCheckBox *m_copy = nullptr, *m_combine = nullptr, *m_once = nullptr, *m_submit = nullptr, *m_editable = nullptr,
               *m_email = nullptr;
    LBArray2 m_states;
    JobDialogData *m_data = nullptr;
    int32_t m_mode = jobmodes::kNew;
};

// Changes the database password of the logged-in user: the new password twice; OK changes it.
#pragma once

#include "data/views/DlgPassword.h"
#include "ix/window/IxDialog.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IxPWEdit;
class IModuleApp;

class DlgPassword : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgPassword;
    static constexpr int32_t kResourceId = view_dlg_password::kView;
    static constexpr int32_t kTitleTextId = (156 << 16) | 1;
    static constexpr int32_t kNewPasswordLabelTextId = (156 << 16) | 2;
    static constexpr int32_t kConfirmationLabelTextId = (156 << 16) | 4;
    // Accepted lengths: at least 3, fewer than 20 characters.
    static constexpr int32_t kMinLength = 3;
    static constexpr int32_t kMaxLength = 19;
    // The labels stand in the dialog's label style.
    static constexpr int32_t kLabelStyle = 1;

    explicit DlgPassword(IModuleApp &app);

    void CreateControls() override;
    void InitControls() override;
    void UpdateControls() override;
    void OnOk() override;

private:
    IModuleApp &m_app;
    IxPWEdit *m_new = nullptr;
    IxPWEdit *m_confirmation = nullptr;
};

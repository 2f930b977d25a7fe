#include "app/ui/DlgPassword.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "data/views/DlgPassword.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxPWEdit.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"

DlgPassword::DlgPassword(IModuleApp &app) : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_app(app) {}

void DlgPassword::CreateControls() {
    m_new = new IxPWEdit(this, view_dlg_password::kNewPasswordEdit);
    m_confirmation = new IxPWEdit(this, view_dlg_password::kConfirmationEdit);
    auto *newLabel = new IxStaticText(this, view_dlg_password::kNewPassword, kNewPasswordLabelTextId);
    auto *confirmationLabel = new IxStaticText(this, view_dlg_password::kConfirmation, kConfirmationLabelTextId);
    newLabel->SetStyle(kLabelStyle);
    confirmationLabel->SetStyle(kLabelStyle);
    if (AttachControls({
            m_new,
            m_confirmation,
            newLabel,
            confirmationLabel,
            new IxButton(this, GetOkButtonId(), IxMsg::OK),
            new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL),
        }) != 0) {
        m_new = m_confirmation = nullptr;
        EndDialog();
        return;
    }
}

void DlgPassword::InitControls() {
    if (!m_new)
        return;
    m_new->SetText(ZTWString());
    m_confirmation->SetText(ZTWString());
}

void DlgPassword::UpdateControls() {
    if (!m_new)
        return;
    ZTWString fresh, confirmation;
    m_new->GetText(fresh);
    m_confirmation->GetText(confirmation);
    const int32_t length = fresh.GetLength();
    // Compared unit by unit: a difference in case alone keeps OK off.
    const int32_t ok = length >= kMinLength && length <= kMaxLength && fresh == confirmation;
    EnableControl(GetOkButtonId(), ok);
}

void DlgPassword::OnOk() {
    if (!m_new)
        return;
    ZTWString fresh, confirmation;
    m_new->GetText(fresh);
    m_confirmation->GetText(confirmation);
    int32_t rc = ZTErr::PWCHG_DIFFER;
    if (fresh == confirmation)
        rc = DataBaseMgr(m_app.GetDataModelFactory()).ChangePassword(fresh);
    if (rc != 0) {
        // The user corrects the input and tries again.
        IxErrorAlert(rc);
        return;
    }
    IxDialog::OnOk();
}

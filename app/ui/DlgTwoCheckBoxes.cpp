#include "app/ui/DlgTwoCheckBoxes.h"

#include "app/ui/AttachControls.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"

DlgTwoCheckBoxes::DlgTwoCheckBoxes(int32_t titleTextId) : IxDialog(kWindowId, kResourceId, titleTextId, 0) {}

void DlgTwoCheckBoxes::CreateControls() {
    m_first = new IxCheckBox(this, view_dlg_two_check_boxes::kFirst, m_firstText ? m_firstText : -1);
    m_second = new IxCheckBox(this, view_dlg_two_check_boxes::kSecond, m_secondText ? m_secondText : -1);
    // Shown; the dialog stays open without its boxes.
    if (AttachControls({m_first, m_second, new IxButton(this, GetOkButtonId(), IxMsg::OK),
                        new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)}))
        m_first = m_second = nullptr;
}

void DlgTwoCheckBoxes::InitControls() {
    if (!m_first)
        return;
    const struct {
        IxCheckBox *box;
        int32_t textId;
        int32_t &value;
        int32_t enabled;
    } boxes[] = {{m_first, m_firstText, firstValue, firstEnabled},
                 {m_second, m_secondText, secondValue, secondEnabled}};
    for (const auto &b : boxes) {
        if (b.textId == 0)
            continue;
        if (!b.enabled)
            b.value = 0;
        b.box->SetChecked(b.value ? 1 : 0);
        b.box->Enable(b.enabled ? 1 : 0);
    }
    // OK first, then Cancel: Enter cancels.
    SetDefaultButton(GetOkButtonId());
    SetDefaultButton(GetCancelButtonId());
}

void DlgTwoCheckBoxes::UpdateControls() {
    if (m_first)
        EnableControl(GetOkButtonId(), m_first->IsChecked() || m_second->IsChecked());
}

void DlgTwoCheckBoxes::OnOk() {
    if (m_first) {
        if (firstEnabled)
            firstValue = m_first->IsChecked() ? 1 : 0;
        if (secondEnabled)
            secondValue = m_second->IsChecked() ? 1 : 0;
    }
    IxDialog::OnOk();
}

#include "app/ui/DlgTwoRadioButtons.h"

#include "app/ui/AttachControls.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxRadioGroup.h"

DlgTwoRadioButtons::DlgTwoRadioButtons(int32_t titleTextId) : IxDialog(kWindowId, kResourceId, titleTextId, 0) {}

void DlgTwoRadioButtons::CreateControls() {
    m_choice = new IxRadioGroup(this, view_dlg_two_radio_buttons::kFirst, -1);
    m_choice->AddButton(view_dlg_two_radio_buttons::kFirst, firstTextId);
    m_choice->AddButton(view_dlg_two_radio_buttons::kSecond, secondTextId);
    if (AttachControls({m_choice, new IxButton(this, GetOkButtonId(), IxMsg::OK),
                        new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)}))
        m_choice = nullptr;
}

void DlgTwoRadioButtons::InitControls() {
    if (m_choice)
        m_choice->SetSelected(selection == 1   ? view_dlg_two_radio_buttons::kFirst
                              : selection == 2 ? view_dlg_two_radio_buttons::kSecond
                                               : 0);
}

void DlgTwoRadioButtons::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (m_choice && (widgetId == view_dlg_two_radio_buttons::kFirst || widgetId == view_dlg_two_radio_buttons::kSecond))
        m_choice->SetSelected(widgetId);
}

void DlgTwoRadioButtons::UpdateControls() {
    if (!m_choice)
        return;
    const int32_t selected = m_choice->GetSelected();
    EnableControl(GetOkButtonId(),
                  selected == view_dlg_two_radio_buttons::kFirst || selected == view_dlg_two_radio_buttons::kSecond);
}

void DlgTwoRadioButtons::OnOk() {
    if (m_choice) {
        const int32_t selected = m_choice->GetSelected();
        selection = static_cast<int16_t>(selected == view_dlg_two_radio_buttons::kFirst    ? 1
                                         : selected == view_dlg_two_radio_buttons::kSecond ? 2
                                                                                           : 0);
    }
    IxDialog::OnOk();
}

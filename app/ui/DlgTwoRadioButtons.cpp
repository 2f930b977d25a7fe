#include "app/ui/DlgTwoRadioButtons.h"

#include "app/ui/AttachControls.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxRadioGroup.h"

DlgTwoRadioButtons::DlgTwoRadioButtons(int32_t titleTextId) : IxDialog(kWindowId, kResourceId, titleTextId, 0) {}

void DlgTwoRadioButtons::CreateControls() {
    m_choice = new IxRadioGroup(this, kFirst, -1);
    m_choice->AddButton(kFirst, firstTextId);
    m_choice->AddButton(kSecond, secondTextId);
    if (AttachControls({m_choice, new IxButton(this, GetOkButtonId(), IxMsg::OK),
                        new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)}))
        m_choice = nullptr;
}

void DlgTwoRadioButtons::InitControls() {
    if (m_choice)
        m_choice->SetSelected(selection == 1 ? kFirst : selection == 2 ? kSecond : 0);
}

void DlgTwoRadioButtons::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (m_choice && (widgetId == kFirst || widgetId == kSecond))
        m_choice->SetSelected(widgetId);
}

void DlgTwoRadioButtons::UpdateControls() {
    if (!m_choice)
        return;
    const int32_t selected = m_choice->GetSelected();
    EnableControl(GetOkButtonId(), selected == kFirst || selected == kSecond);
}

void DlgTwoRadioButtons::OnOk() {
    if (m_choice) {
        const int32_t selected = m_choice->GetSelected();
        selection = static_cast<int16_t>(selected == kFirst ? 1 : selected == kSecond ? 2 : 0);
    }
    IxDialog::OnOk();
}

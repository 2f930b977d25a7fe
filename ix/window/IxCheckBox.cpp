#include "ix/window/IxCheckBox.h"

#include "base/core/string/ZTWString.h"

IxCheckBox::IxCheckBox(IxWindow *window, int32_t widgetId, int32_t textId)
    : IxControl(window, widgetId, textId, -1), m_impl(CreateImpl(this, kIxCheckBox)) {}

IxCheckBox::~IxCheckBox() {
    DestroyImpl(m_impl);
}

int32_t IxCheckBox::IsChecked() const {
    return m_impl && Host().isChecked ? Host().isChecked(m_impl) : 0;
}

void IxCheckBox::SetChecked(int32_t checked) {
    if (m_impl && Host().setChecked)
        Host().setChecked(m_impl, checked != 0 ? 1 : 0);
}

void IxCheckBox::SetText(const ZTWString &text) {
    SetTextIdField(-1);
    if (m_impl && Host().setText)
        Host().setText(m_impl, text);
}

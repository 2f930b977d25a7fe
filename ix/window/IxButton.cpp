#include "ix/window/IxButton.h"

#include "base/core/string/ZTWString.h"

IxButton::IxButton(IxWindow *window, int32_t widgetId, int32_t textId)
    : IxControl(window, widgetId, textId, -1), m_impl(CreateImpl(this, kIxButton)) {}

IxButton::~IxButton() {
    DestroyImpl(m_impl);
}

void IxButton::GetText(ZTWString &out) const {
    out.Empty();
    if (m_impl && Host().getText)
        Host().getText(m_impl, out);
}

void IxButton::SetText(const ZTWString &text) {
    SetTextIdField(-1);
    if (m_impl && Host().setText)
        Host().setText(m_impl, text);
}

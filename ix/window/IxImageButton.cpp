/*
 * Passes a picture button's picture and tip to its host widget; without an implementation the
 * picture id reads as 0.
 */
#include "ix/window/IxImageButton.h"

IxImageButton::IxImageButton(IxWindow *window, int32_t widgetId, int32_t textId, int32_t viewId)
    : IxControl(window, widgetId, textId, viewId), m_impl(CreateImpl(this, kIxImageButton)) {}

IxImageButton::~IxImageButton() {
    DestroyImpl(m_impl);
}

void IxImageButton::SetValue(int32_t value) {
    if (m_impl && Host().setValue)
        Host().setValue(m_impl, value);
}

int32_t IxImageButton::GetValue() const {
    return m_impl && Host().getValue ? Host().getValue(m_impl) : 0;
}

void IxImageButton::SetTextId(int32_t textId) {
    // Stored in the control first, so the id is kept even when no host implementation takes the
    // tip.
    SetTextIdField(textId);
    if (m_impl && Host().setTextId)
        Host().setTextId(m_impl, textId);
}

#include "ix/window/IxStaticText.h"

#include "base/core/string/ZTWString.h"

IxStaticText::IxStaticText(IxWindow *window, int32_t widgetId, int32_t textId)
    : IxControl(window, widgetId, textId, -1), m_impl(CreateImpl(this, kIxStaticText)) {}

IxStaticText::~IxStaticText() {
    DestroyImpl(m_impl);
}

void IxStaticText::SetText(const ZTWString &text) {
    SetTextIdField(-1);
    if (m_impl && Host().setText)
        Host().setText(m_impl, text);
}

void IxStaticText::SetAlignment(int32_t alignment) {
    if (m_impl && Host().setAlignment)
        Host().setAlignment(m_impl, alignment);
}

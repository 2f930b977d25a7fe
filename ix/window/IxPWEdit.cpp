/*
 * Relays a password field's text to and from the host widget.
 */
#include "ix/window/IxPWEdit.h"

#include "base/core/string/ZTWString.h"

IxPWEdit::IxPWEdit(IxWindow *dialog, int32_t widgetId)
    : IxControl(dialog, widgetId, -1, -1), m_impl(CreateImpl(this, kIxPWEdit)) {}

IxPWEdit::~IxPWEdit() {
    DestroyImpl(m_impl);
}

void IxPWEdit::GetText(ZTWString &out) const {
    // Emptied first, so that without an implementation the caller gets an empty text and not its
    // old one.
    out.Empty();
    if (m_impl && Host().getText)
        Host().getText(m_impl, out);
}

void IxPWEdit::SetText(const ZTWString &text) {
    if (m_impl && Host().setText)
        Host().setText(m_impl, text);
}

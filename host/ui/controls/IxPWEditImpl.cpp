#include "host/ui/controls/IxPWEditImpl.h"

#include "host/core/IxWindowImpl.h"
#include "host/ui/controls/InWidgetIds.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "ix/window/IxPWEdit.h"
#include "ix/window/IxWindow.h"
#include "platform/hostsim/sdk/IControlView.h"

int32_t IxPWEditImpl::Attach() {
    AddListener(kInTextDataProtocol);
    return 0;
}

IxControl *IxPWEditImpl::GetControl() const { return m_control; }

void IxPWEditImpl::SetText(const ZTWString &text) {
    m_text = text;
    if (!IsAttached())
        return;
    if (InterfacePtr<IControlView> widget = GetWidget())
        SetWidgetText(widget.get(), m_text, 1, 0, 1);
}

int32_t IxPWEditImpl::HandleChange(const IxDispatchParam &param) {
    if (param.GetInterfaceId() != kInTextDataProtocol ||
        (param.GetChangeId() != kInTextChanged && param.GetChangeId() != kInTextEdited))
        return 0;
    if (InterfacePtr<IControlView> widget = GetWidget())
        GetWidgetText(widget.get(), m_text);
    // The password field reports through the window's implementation.
    IxWindow *window = GetWindow();
    if (IxWindowImpl *windowImpl = window ? window->GetImpl() : nullptr)
        windowImpl->OnControlEvent(GetWidgetId(), 1);
    return 1;
}

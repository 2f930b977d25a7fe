/*
 * Keeps a copy of the field's text and mirrors it both ways: SetText and Init write it to the
 * widget, and HandleChange reads the widget's text back.
 */
#include "host/ui/controls/IxPWEditImpl.h"

#include "host/ui/controls/InWidgetIds.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "ix/window/IxPWEdit.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/HostIds.h"

int32_t IxPWEditImpl::Attach() {
    AddListener(hostid::kTextDataProtocol);
    return 0;
}

IxControl *IxPWEditImpl::GetControl() const {
    return m_control;
}

void IxPWEditImpl::Init() {
    IxControlImpl::Init();
    // Tells a text never set from one set to empty: the first leaves the widget as it is, the
    // second is written.
    if (!m_textSet)
        return;
    if (InterfacePtr<IControlView> widget = GetWidget())
        SetWidgetText(widget.get(), m_text, 1, 0, 1);
}

void IxPWEditImpl::SetText(const ZTWString &text) {
    m_text = text;
    m_textSet = 1;
    if (!IsAttached())
        return;
    if (InterfacePtr<IControlView> widget = GetWidget())
        SetWidgetText(widget.get(), m_text, 1, 0, 1);
}

int32_t IxPWEditImpl::HandleChange(const IxDispatchParam &param) {
    if (param.GetInterfaceId() != hostid::kTextDataProtocol ||
        (param.GetChangeId() != kInTextChanged && param.GetChangeId() != kInTextEdited))
        return 0;
    if (InterfacePtr<IControlView> widget = GetWidget())
        GetWidgetText(widget.get(), m_text);
    // Sent after m_text is updated, so that a handler calling GetText receives the new text.
    NotifyWindow(GetWidgetId(), 1);
    return 1;
}

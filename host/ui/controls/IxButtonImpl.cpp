#include "host/ui/controls/IxButtonImpl.h"

#include "host/ui/controls/IxDispatchParam.h"
#include "host/ui/controls/InWidgetIds.h"
#include "ix/window/IxButton.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/HostIds.h"

int32_t IxButtonImpl::Attach() {
    AddListener(hostid::kButtonProtocol);
    return 0;
}

void IxButtonImpl::Init() {
    IxControlImpl::Init();
    TextFromId(m_text, m_textSet, true);
}

void IxButtonImpl::RefreshTexts() {
    TextFromId(m_text, m_textSet, false);
}

IxControl *IxButtonImpl::GetControl() const {
    return m_control;
}

void IxButtonImpl::GetText(ZTWString &out) const {
    out = m_text;
}

void IxButtonImpl::SetText(const ZTWString &text) {
    m_text = text;
    m_textSet = 1;
    if (InterfacePtr<IControlView> widget = IsAttached() ? GetWidget() : InterfacePtr<IControlView>())
        SetWidgetText(widget.get(), m_text, 1, 0, 1);
}

int32_t IxButtonImpl::HandleChange(const IxDispatchParam &param) {
    if (param.GetInterfaceId() != hostid::kButtonProtocol || param.GetChangeId() != hostid::kPressedChange)
        return 0;
    NotifyWindow(GetWidgetId(), 1);
    return 1;
}

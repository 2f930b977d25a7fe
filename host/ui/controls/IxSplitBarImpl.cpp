#include "host/ui/controls/IxSplitBarImpl.h"

#include "host/ui/controls/InWidgetIds.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "ix/window/IxSplitBar.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/HostIds.h"

int32_t IxSplitBarImpl::Attach() {
    AddListener(hostid::kCounterProtocol);
    return 0;
}

IxControl *IxSplitBarImpl::GetControl() const {
    return m_control;
}

void IxSplitBarImpl::Init() {
    IxControlImpl::Init();
    if (m_pending)
        PushRange();
}

void IxSplitBarImpl::PushRange() {
    InterfacePtr<IControlView> widget = GetWidget();
    InterfacePtr<ISplitterData> data(widget.get(), ISplitterData::kDefaultIID);
    if (!data)
        return;
    data->SetPoint(PMPoint(m_first, m_second));
    m_pending = 0;
}

void IxSplitBarImpl::SetRange(int32_t first, int32_t second) {
    m_first = first;
    m_second = second;
    m_pending = 1;
    if (IsAttached())
        PushRange();
}

int32_t IxSplitBarImpl::HandleChange(const IxDispatchParam &param) {
    if (param.GetInterfaceId() == hostid::kCounterProtocol && param.GetChangeId() == hostid::kValueChange)
        NotifyWindow(GetWidgetId(), 1);
    // Other controls may lay themselves out on the move too.
    return 0;
}

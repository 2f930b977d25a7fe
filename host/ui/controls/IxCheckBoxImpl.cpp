#include "host/ui/controls/IxCheckBoxImpl.h"

#include "host/ui/controls/InWidgetIds.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "ix/window/IxCheckBox.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace {

// The host's check states.
constexpr int32_t kStateChecked = 2;
constexpr int32_t kStateUnchecked = 0;

} // namespace

int32_t IxCheckBoxImpl::Attach() {
    AddListener(kInTriStateProtocol);
    return 0;
}

void IxCheckBoxImpl::Init() {
    IxControlImpl::Init();
    TextFromId(m_label, m_labelSet, true);
    PushChecked();
}

void IxCheckBoxImpl::RefreshTexts() {
    TextFromId(m_label, m_labelSet, false);
}

IxControl *IxCheckBoxImpl::GetControl() const {
    return m_control;
}

void IxCheckBoxImpl::PushChecked() {
    InterfacePtr<IControlView> widget = GetWidget();
    InterfacePtr<ITriStateControlData> state(widget.get(), ITriStateControlData::kDefaultIID);
    if (state)
        state->SetState(m_checked ? kStateChecked : kStateUnchecked, 1, 0);
}

void IxCheckBoxImpl::SetChecked(int32_t checked) {
    m_checked = checked != 0 ? 1 : 0;
    if (IsAttached())
        PushChecked();
}

void IxCheckBoxImpl::SetText(const ZTWString &text) {
    m_label = text;
    m_labelSet = 1;
    if (InterfacePtr<IControlView> widget = IsAttached() ? GetWidget() : InterfacePtr<IControlView>())
        SetWidgetText(widget.get(), m_label, 1, 0, 1);
}

int32_t IxCheckBoxImpl::HandleChange(const IxDispatchParam &param) {
    if (param.GetInterfaceId() != kInTriStateProtocol ||
        (param.GetChangeId() != hostid::kPressedChange && param.GetChangeId() != kInChangeFalse))
        return 0;
    InterfacePtr<IControlView> widget = GetWidget();
    InterfacePtr<ITriStateControlData> state(widget.get(), ITriStateControlData::kDefaultIID);
    m_checked = state && state->IsSelected() ? 1 : 0;
    NotifyWindow(GetWidgetId(), 1);
    return 1;
}

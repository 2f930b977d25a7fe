/*
 * Keeps a picture button's picture and tip as plain values and brings them to the widget once
 * there is one. A setter stores first and pushes only while attached; Init pushes a picture that
 * is still waiting. A press comes back through HandleChange as window event 1.
 */
#include "host/ui/controls/IxImageButtonImpl.h"

#include "host/ui/controls/InWidgetIds.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "ix/window/IxImageButton.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/HostIds.h"

IxImageButtonImpl::IxImageButtonImpl(IxImageButton *control) : m_control(control) {
    SetSpacing(1);
}

int32_t IxImageButtonImpl::Attach() {
    AddListener(kInTriStateProtocol);
    return 0;
}

IxControl *IxImageButtonImpl::GetControl() const {
    return m_control;
}

void IxImageButtonImpl::Init() {
    IxControlImpl::Init();
    TextFromId(m_tip, m_tipSet, true, true);
    if (m_picturePending)
        PushPicture();
}

void IxImageButtonImpl::RefreshTexts() {
    TextFromId(m_tip, m_tipSet, false, true);
}

void IxImageButtonImpl::PushPicture() {
    InterfacePtr<IControlView> widget = GetWidget();
    if (!widget)
        return;
    // The pending flag falls only after the widget has taken the id; the return above leaves it
    // set, so a later Init tries again.
    widget->SetRsrcID(m_picture);
    if (widget->IsVisible(0))
        widget->Invalidate();
    m_picturePending = 0;
}

void IxImageButtonImpl::SetValue(int32_t value) {
    // Setting the id already held does nothing, so a first SetValue(0) neither marks nor pushes
    // anything.
    if (value == m_picture)
        return;
    m_picture = value;
    m_picturePending = 1;
    if (IsAttached())
        PushPicture();
}

void IxImageButtonImpl::SetTextId(int32_t textId) {
    m_tip = TextOfId(textId);
    m_tipSet = 1;
    if (!IsAttached())
        return;
    if (InterfacePtr<IControlView> widget = GetWidget())
        SetWidgetTip(widget.get(), m_tip);
}

int32_t IxImageButtonImpl::HandleChange(const IxDispatchParam &param) {
    // Both the interface and the change must match; 0 tells the caller that the message was not
    // taken.
    if (param.GetInterfaceId() != kInTriStateProtocol || param.GetChangeId() != hostid::kPressedChange)
        return 0;
    NotifyWindow(GetWidgetId(), 1);
    return 1;
}

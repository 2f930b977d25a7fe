#include "ix/window/IxControl.h"

#include "ix/window/IxWindow.h"

IxControl::IxControl(IxWindow *window, int32_t widgetId, int32_t textId, int32_t viewId)
    : m_window(window), m_widgetId(widgetId), m_viewId(viewId), m_textId(textId) {
    if (m_window)
        m_window->GetControlManager().AddControl(this);
}

IxControl::~IxControl() = default;

void IxControl::GetFrame(int32_t &left, int32_t &top, int32_t &right, int32_t &bottom) const {
    left = top = right = bottom = 0;
    IxWindowImpl *windowImpl = m_window ? m_window->GetImpl() : nullptr;
    const IxWindowHost &host = IxWindowHostSlot.Get();
    if (!GetImpl() || !windowImpl || !host.getWidgetFrame)
        return;
    if (!host.getWidgetFrame(windowImpl, m_widgetId, left, top, right, bottom))
        left = top = right = bottom = 0;
}

void IxControl::SetFrame(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    IxWindowImpl *windowImpl = m_window ? m_window->GetImpl() : nullptr;
    const IxWindowHost &host = IxWindowHostSlot.Get();
    if (GetImpl() && windowImpl && host.setWidgetFrame)
        host.setWidgetFrame(windowImpl, m_widgetId, left, top, right, bottom);
}

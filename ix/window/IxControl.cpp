#include "ix/window/IxControl.h"

#include "ix/window/IxControlManager.h"
#include "ix/window/IxWindow.h"

constinit ZTHookSlot<IxControlHost> IxControlHostSlot("IxControlHostSlot");

IxControl::IxControl(IxWindow *window, int32_t widgetId, int32_t textId, int32_t viewId)
    : m_window(window), m_widgetId(widgetId), m_viewId(viewId), m_textId(textId) {
    if (m_window)
        m_window->GetControlManager().AddControl(this);
}

IxControl::~IxControl() = default;

IxControlImpl *IxControl::CreateImpl(IxControl *control, int32_t kind) {
    return Host().create ? Host().create(control, kind) : nullptr;
}

void IxControl::DestroyImpl(IxControlImpl *impl) {
    if (impl && Host().destroy)
        Host().destroy(impl);
}

int32_t IxControl::Attach() {
    IxControlImpl *impl = GetImpl();
    return impl && Host().attach ? Host().attach(impl) : 0;
}

void IxControl::AttachOrThrow() {
    if (int32_t error = Attach())
        throw error;
}

void IxControl::GetFrame(int32_t &left, int32_t &top, int32_t &right, int32_t &bottom) const {
    left = top = right = bottom = 0;
    if (IxControlImpl *impl = GetImpl(); impl && Host().getFrame)
        Host().getFrame(impl, left, top, right, bottom);
}

void IxControl::GetPosition(int32_t &x, int32_t &y) const {
    int32_t right = 0;
    int32_t bottom = 0;
    GetFrame(x, y, right, bottom);
}

void IxControl::GetSize(int32_t &width, int32_t &height) const {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    GetFrame(left, top, right, bottom);
    width = right - left;
    height = bottom - top;
}

void IxControl::MoveTo(int32_t x, int32_t y) {
    if (IxControlImpl *impl = GetImpl(); impl && Host().moveTo)
        Host().moveTo(impl, x, y);
}

void IxControl::SetSize(int32_t width, int32_t height) {
    if (IxControlImpl *impl = GetImpl(); impl && Host().setSize)
        Host().setSize(impl, width, height);
}

void IxControl::SetFrame(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (IxControlImpl *impl = GetImpl(); impl && Host().setFrame)
        Host().setFrame(impl, left, top, right, bottom);
}

void IxControl::Enable(int32_t flag) {
    if (IxControlImpl *impl = GetImpl(); impl && Host().setEnabled)
        Host().setEnabled(impl, flag ? 1 : 0);
}

void IxControl::Show(int32_t flag) {
    if (IxControlImpl *impl = GetImpl(); impl && Host().setVisible)
        Host().setVisible(impl, flag ? 1 : 0);
}

void IxControl::Invalidate() {
    if (IxControlImpl *impl = GetImpl(); impl && Host().invalidate)
        Host().invalidate(impl);
}

int32_t IxControl::IsEnabled() const {
    IxControlImpl *impl = GetImpl();
    return impl && Host().isEnabled ? Host().isEnabled(impl) : 0;
}

int32_t IxControl::IsVisible() const {
    IxControlImpl *impl = GetImpl();
    return impl && Host().isVisible ? Host().isVisible(impl) : 0;
}

void IxControl::SetFocus() {
    if (IxControlImpl *impl = GetImpl(); impl && Host().setFocus)
        Host().setFocus(impl);
}

void IxControl::SetTag(int32_t tag) {
    m_tag = tag;
    if (IxControlImpl *impl = GetImpl(); impl && Host().setTag)
        Host().setTag(impl, tag);
}

void IxControl::SetStyle(int32_t style) {
    m_style = style;
    if (IxControlImpl *impl = GetImpl(); impl && Host().setStyle)
        Host().setStyle(impl, style);
}

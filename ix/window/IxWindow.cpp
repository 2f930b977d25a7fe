#include "ix/window/IxWindow.h"

constinit ZTHookSlot<IxWindowHost> IxWindowHostSlot("IxWindowHostSlot");

IxWindow::IxWindow(int32_t titleTextId, int32_t configId) : m_titleTextId(titleTextId), m_configId(configId) {}

IxWindow::~IxWindow() = default;

int32_t IxWindow::GetResult() {
    IxWindowImpl *impl = GetImpl();
    const IxWindowHost &host = IxWindowHostSlot.Get();
    return impl && host.getResult ? host.getResult(impl) : 0;
}

void IxWindow::SetTitle(const ZTWString &title) {
    IxWindowImpl *impl = GetImpl();
    const IxWindowHost &host = IxWindowHostSlot.Get();
    if (impl && host.setTitle)
        host.setTitle(impl, title);
}

ZTWString IxWindow::GetTitle() {
    IxWindowImpl *impl = GetImpl();
    const IxWindowHost &host = IxWindowHostSlot.Get();
    return impl && host.getTitle ? host.getTitle(impl) : ZTWString();
}

void IxWindow::EnableControl(int32_t widgetId, int32_t enable) {
    IxWindowImpl *impl = GetImpl();
    const IxWindowHost &host = IxWindowHostSlot.Get();
    if (impl && host.enableControl)
        host.enableControl(impl, widgetId, enable);
}

int32_t IxWindow::IsControlEnabled(int32_t widgetId) {
    IxWindowImpl *impl = GetImpl();
    const IxWindowHost &host = IxWindowHostSlot.Get();
    return impl && host.isControlEnabled ? host.isControlEnabled(impl, widgetId) : 0;
}

void IxWindow::GetSize(int32_t &width, int32_t &height) {
    width = height = 0;
    IxWindowImpl *impl = GetImpl();
    const IxWindowHost &host = IxWindowHostSlot.Get();
    if (impl && host.getSize)
        host.getSize(impl, width, height);
}

void IxWindow::SetSize(int32_t width, int32_t height) {
    IxWindowImpl *impl = GetImpl();
    const IxWindowHost &host = IxWindowHostSlot.Get();
    if (impl && host.setSize)
        host.setSize(impl, width, height);
}

int32_t IxWindow::FindControlAt(double x, double y) {
    IxWindowImpl *impl = GetImpl();
    const IxWindowHost &host = IxWindowHostSlot.Get();
    return impl && host.findControlAt ? host.findControlAt(impl, x, y) : 0;
}

#include "ix/window/IxDialog.h"

IxDialog::IxDialog(int32_t windowId, int32_t resourceId, int32_t titleTextId, int32_t fourth)
    : IxWindow(titleTextId, -1) {
    if (IxWindowImpl * (*create)(IxDialog *, int32_t, int32_t, int32_t) = IxWindowHostSlot.Get().createDialog)
        m_impl = create(this, windowId, resourceId, fourth);
}

IxDialog::~IxDialog() {
    IxWindowImpl *impl = m_impl;
    if (impl && IxWindowHostSlot.Get().destroy)
        IxWindowHostSlot.Get().destroy(impl);
    m_impl = nullptr;
}

int32_t IxDialog::DoModal() {
    const IxWindowHost &host = IxWindowHostSlot.Get();
    return m_impl && host.doModal ? host.doModal(m_impl) : 0;
}

int32_t IxDialog::GetWindowId() {
    const IxWindowHost &host = IxWindowHostSlot.Get();
    return m_impl && host.getWindowId ? host.getWindowId(m_impl) : 0;
}

int32_t IxDialog::GetResourceId() {
    const IxWindowHost &host = IxWindowHostSlot.Get();
    return m_impl && host.getResourceId ? host.getResourceId(m_impl) : 0;
}

int32_t IxDialog::IsShown() {
    const IxWindowHost &host = IxWindowHostSlot.Get();
    return m_impl && host.isShown ? host.isShown(m_impl) : 0;
}

void IxDialog::SetDefaultButton(int32_t widgetId) {
    const IxWindowHost &host = IxWindowHostSlot.Get();
    if (m_impl && host.setDefaultButton)
        host.setDefaultButton(m_impl, widgetId);
}

void IxDialog::EndDialog() {
    const IxWindowHost &host = IxWindowHostSlot.Get();
    if (m_impl && host.endDialog)
        host.endDialog(m_impl);
}

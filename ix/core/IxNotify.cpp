/*
 * Passes progress calls on to an implementation object through the host slot's function table,
 * which is fetched anew for each call. The constructor obtains that object and the destructor
 * gives it back; the show level and the host-bar flag are handled here without the host.
 */
#include "ix/core/IxNotify.h"

// constinit has the slot ready before dynamic initializers run, so start-up code elsewhere can
// fill it.
constinit ZTHookSlot<IxNotifyHost> IxNotifyHostSlot("IxNotifyHostSlot");

IxNotify::IxNotify() {
    if (IxNotifyImpl * (*create)(IxNotify *) = IxNotifyHostSlot.Get().create)
        m_impl = create(this);
}

IxNotify::~IxNotify() {
    IxNotifyImpl *impl = m_impl;
    // Cleared first, so a call that comes back during destroy finds no implementation and does
    // nothing.
    m_impl = nullptr;
    if (impl && IxNotifyHostSlot.Get().destroy)
        IxNotifyHostSlot.Get().destroy(impl);
}

int32_t IxNotify::Notify(const char *text, int16_t percentage) {
    const IxNotifyHost &host = IxNotifyHostSlot.Get();
    return m_impl && host.notify ? host.notify(m_impl, text, percentage) : 0;
}

int16_t IxNotify::GetShowLevel() {
    return 2;
}

void IxNotify::Show(int32_t delayFlag) {
    const IxNotifyHost &host = IxNotifyHostSlot.Get();
    if (m_impl && host.show)
        host.show(m_impl, delayFlag);
}

void IxNotify::Hide() {
    const IxNotifyHost &host = IxNotifyHostSlot.Get();
    if (m_impl && host.hide)
        host.hide(m_impl);
}

void IxNotify::SetHostBarFlag(int32_t flag) {
    m_hostBarFlag = flag;
}

int32_t IxNotify::WasCancelled() {
    const IxNotifyHost &host = IxNotifyHostSlot.Get();
    return m_impl && host.wasCancelled ? host.wasCancelled(m_impl) : 0;
}

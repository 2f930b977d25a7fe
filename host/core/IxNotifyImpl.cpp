#include "host/core/IxNotifyImpl.h"

IxNotifyImpl::IxNotifyImpl(IxNotify *notifier) : m_notify(notifier) {}

IxNotifyImpl::~IxNotifyImpl() = default;

void IxNotifyImpl::Show(int32_t flag) {
    m_notify.Show(flag, 1);
}

int32_t IxNotifyImpl::Notify(const char *text, int16_t percentage) {
    return m_notify.Notify(text, percentage);
}

void IxNotifyImpl::Hide() {
    (void)m_notify.Hide();
}

int32_t IxNotifyImpl::GetHostBarFlag() {
    return m_notify.GetHostBarFlag();
}

int32_t IxNotifyImpl::WasCancelled() {
    return m_notify.WasCancelled();
}

IxNotifyHost IxNotifyImplRoutines() {
    IxNotifyHost host;
    host.create = [](IxNotify *notify) { return new IxNotifyImpl(notify); };
    host.destroy = [](IxNotifyImpl *impl) { delete impl; };
    host.show = [](IxNotifyImpl *impl, int32_t delayFlag) { impl->Show(delayFlag); };
    host.notify = [](IxNotifyImpl *impl, const char *text, int16_t percentage) {
        return impl->Notify(text, percentage);
    };
    host.hide = [](IxNotifyImpl *impl) { impl->Hide(); };
    host.wasCancelled = [](IxNotifyImpl *impl) { return impl->WasCancelled(); };
    return host;
}

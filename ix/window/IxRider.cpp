#include "ix/window/IxRider.h"

#include "base/core/misc/ZTDiscard.h"

IxRider::IxRider(IxWindow *dialog, int32_t widgetId)
    : IxControl(dialog, widgetId, -1, -1), m_impl(CreateImpl(this, kIxRider)) {}

IxRider::~IxRider() {
    DestroyImpl(m_impl);
}

void IxRider::AddTab(int32_t tabId) {
    if (m_impl && Host().addTab)
        ZTDiscard(Host().addTab(m_impl, tabId), "a tab the host refuses is simply not shown");
}

void IxRider::SelectTab(int32_t tabId) {
    if (m_impl && Host().selectTab)
        Host().selectTab(m_impl, tabId);
}

void IxRider::ShowTab(int32_t tabId) {
    if (m_impl && Host().showTab)
        Host().showTab(m_impl, tabId);
}

int32_t IxRider::GetCurrentTab() const {
    return m_impl && Host().getCurrentTab ? Host().getCurrentTab(m_impl) : 0;
}

int32_t IxRider::GetTabCount() const {
    return m_impl && Host().getTabCount ? Host().getTabCount(m_impl) : 0;
}

int32_t IxRider::IsTabSelected(int32_t tabId) const {
    return m_impl && Host().isTabSelected ? Host().isTabSelected(m_impl, tabId) : 0;
}

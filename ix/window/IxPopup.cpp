#include "ix/window/IxPopup.h"

IxPopup::IxPopup(IxWindow *window, int32_t widgetId)
    : IxControl(window, widgetId, -1, -1), m_impl(CreateImpl(this, kIxPopup)) {}

IxPopup::~IxPopup() {
    DestroyImpl(m_impl);
}

void IxPopup::SetItems(const LBArray2 &items, int32_t index) {
    if (m_impl && Host().setItems)
        Host().setItems(m_impl, items, index);
}

void IxPopup::SetSelectedIndex(int32_t index) {
    if (m_impl && Host().setSelectedIndex)
        Host().setSelectedIndex(m_impl, index);
}

int32_t IxPopup::GetSelectedIndex() const {
    return m_impl && Host().getSelectedIndex ? Host().getSelectedIndex(m_impl) : -1;
}

int32_t IxPopup::GetCount() const {
    return m_impl && Host().getCount ? Host().getCount(m_impl) : 0;
}

void IxPopup::Clear() {
    if (m_impl && Host().clearItems)
        Host().clearItems(m_impl);
}

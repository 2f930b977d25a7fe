#include "ix/window/IxRadioGroup.h"

IxRadioGroup::IxRadioGroup(IxWindow *window, int32_t widgetId, int32_t textId)
    : IxControl(window, widgetId, textId, -1), m_impl(CreateImpl(this, kIxRadioGroup)) {}

IxRadioGroup::~IxRadioGroup() {
    DestroyImpl(m_impl);
}

void IxRadioGroup::AddButton(int32_t widgetId, int32_t textId) {
    if (m_impl && Host().addButton)
        Host().addButton(m_impl, widgetId, textId);
}

void IxRadioGroup::SetSelected(int32_t widgetId) {
    if (m_impl && Host().setSelected)
        Host().setSelected(m_impl, widgetId);
}

int32_t IxRadioGroup::GetSelected() const {
    return m_impl && Host().getSelected ? Host().getSelected(m_impl) : 0;
}

int32_t IxRadioGroup::IsSelected(int32_t widgetId) const {
    return m_impl && Host().isSelected ? Host().isSelected(m_impl, widgetId) : 0;
}

void IxRadioGroup::EnableButton(int32_t widgetId, int32_t enable) {
    if (m_impl && Host().enableButton)
        Host().enableButton(m_impl, widgetId, enable);
}

int32_t IxRadioGroup::IsButtonEnabled(int32_t widgetId) const {
    return m_impl && Host().isButtonEnabled ? Host().isButtonEnabled(m_impl, widgetId) : 0;
}

void IxRadioGroup::EnableAll(int32_t enable) {
    if (m_impl && Host().enableAll)
        Host().enableAll(m_impl, enable);
}

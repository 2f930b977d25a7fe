#include "ix/window/IxSplitBar.h"

IxSplitBar::IxSplitBar(IxWindow *window, int32_t widgetId)
    : IxControl(window, widgetId, -1, -1), m_impl(CreateImpl(this, kIxSplitBar)) {}

IxSplitBar::~IxSplitBar() {
    DestroyImpl(m_impl);
}

void IxSplitBar::SetRange(int32_t first, int32_t second) {
    if (m_impl && Host().setRange)
        Host().setRange(m_impl, first, second);
}

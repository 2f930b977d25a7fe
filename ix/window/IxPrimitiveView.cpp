#include "ix/window/IxPrimitiveView.h"

IxPrimitiveView::IxPrimitiveView(IxWindow *window, int32_t widgetId)
    : IxControl(window, widgetId, -1, -1), m_impl(CreateImpl(this, kIxPrimitiveView)) {}

IxPrimitiveView::~IxPrimitiveView() {
    DestroyImpl(m_impl);
}

int32_t IxPrimitiveView::AddPrimitive(const IxPrimitive *primitive) {
    return m_impl && Host().addPrimitive ? Host().addPrimitive(m_impl, primitive) : 0;
}

void IxPrimitiveView::Clear() {
    if (m_impl && Host().clearPrimitives)
        Host().clearPrimitives(m_impl);
}

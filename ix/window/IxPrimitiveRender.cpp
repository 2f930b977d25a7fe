#include "ix/window/IxPrimitiveRender.h"

#include "ix/window/IxPrimitive.h"

IxPrimitiveRender::IxPrimitiveRender(IxPrimitive *primitive) {
    const IxPrimitiveHost &host = IxPrimitiveHostSlot.Get();
    m_impl = host.createRender ? host.createRender(this, primitive) : nullptr;
}

IxPrimitiveRender::~IxPrimitiveRender() {
    const IxPrimitiveHost &host = IxPrimitiveHostSlot.Get();
    if (m_impl && host.destroyRender)
        host.destroyRender(m_impl);
}

void IxPrimitiveRender::SetPrimitive(IxPrimitive *primitive) {
    const IxPrimitiveHost &host = IxPrimitiveHostSlot.Get();
    if (m_impl && host.setRenderPrimitive)
        host.setRenderPrimitive(m_impl, primitive);
}

void IxPrimitiveRender::Draw(int32_t x, int32_t y, int32_t width, int32_t height, InCustomGraphicsPort &port) {
    const IxPrimitiveHost &host = IxPrimitiveHostSlot.Get();
    if (m_impl && host.drawRender)
        host.drawRender(m_impl, x, y, width, height, port);
}

#include "ix/window/IxPrimitive.h"

constinit ZTHookSlot<IxPrimitiveHost> IxPrimitiveHostSlot("IxPrimitiveHostSlot");

IxPrimitive::IxPrimitive(const IxPrimitive &other)
    : m_style(other.m_style), m_frame(other.m_frame), m_initialFrame(other.m_initialFrame),
      m_foreColor(other.m_foreColor), m_backColor(other.m_backColor), m_outlineOnly(other.m_outlineOnly) {}

IxPrimitive::~IxPrimitive() {
    const IxPrimitiveHost &host = IxPrimitiveHostSlot.Get();
    if (m_impl && host.destroy)
        host.destroy(m_impl);
}

void IxPrimitive::MakeImpl(int32_t kind) {
    const IxPrimitiveHost &host = IxPrimitiveHostSlot.Get();
    m_impl = host.create ? host.create(this, kind) : nullptr;
}

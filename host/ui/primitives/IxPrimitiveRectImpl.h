// Fills the rectangle's frame unless it is outline-only or empty, then always frames it.
#pragma once

#include "host/ui/primitives/IxPrimitiveImpl.h"

class IxPrimitiveRect;

class IxPrimitiveRectImpl : public IxPrimitiveImpl {
public:
    explicit IxPrimitiveRectImpl(const IxPrimitiveRect *primitive) : m_primitive(primitive) {}
    int32_t Draw(InCustomGraphicsPort &port) override;

private:
    const IxPrimitiveRect *m_primitive;
};

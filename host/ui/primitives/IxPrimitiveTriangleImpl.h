// Draws a triangle primitive with the port's triangle operations and its direction.
#pragma once

#include "host/ui/primitives/IxPrimitiveImpl.h"

class IxPrimitiveTriangle;

class IxPrimitiveTriangleImpl : public IxPrimitiveImpl {
public:
    explicit IxPrimitiveTriangleImpl(const IxPrimitiveTriangle *primitive) : m_primitive(primitive) {}
    int32_t Draw(InCustomGraphicsPort &port) override;

private:
    const IxPrimitiveTriangle *m_primitive;
};

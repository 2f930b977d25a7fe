// Draws a bitmap primitive scaled into its frame with the bitmap's proportions kept.
#pragma once

#include "host/ui/primitives/IxPrimitiveImpl.h"

class IxPrimitiveBmp;

class IxPrimitiveBmpImpl : public IxPrimitiveImpl {
public:
    explicit IxPrimitiveBmpImpl(const IxPrimitiveBmp *primitive) : m_primitive(primitive) {}
    int32_t Draw(InCustomGraphicsPort &port) override;

private:
    const IxPrimitiveBmp *m_primitive;
};

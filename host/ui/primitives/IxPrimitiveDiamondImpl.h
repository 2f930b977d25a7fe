// Draws a diamond primitive with the port's diamond operations.
#pragma once

#include "host/ui/primitives/IxPrimitiveImpl.h"

class IxPrimitiveDiamond;

class IxPrimitiveDiamondImpl : public IxPrimitiveImpl {
public:
    explicit IxPrimitiveDiamondImpl(const IxPrimitiveDiamond *primitive) : m_primitive(primitive) {}
    int32_t Draw(InCustomGraphicsPort &port) override;

private:
    const IxPrimitiveDiamond *m_primitive;
};

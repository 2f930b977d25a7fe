// A triangle in the frame pointing in its direction (the port's codes): filled and outlined, or only outlined.
#pragma once

#include "ix/window/IxPrimitive.h"

class IxPrimitiveTriangle : public IxPrimitive {
public:
    IxPrimitiveTriangle(double width, double height);
    IxPrimitiveTriangle(const IxPrimitiveTriangle &other);
    ~IxPrimitiveTriangle() override;
    IxPrimitive *Clone() const override;

    // Low 16 bits go to the port.
    void SetDirection(int32_t direction) { m_style = direction; }
};

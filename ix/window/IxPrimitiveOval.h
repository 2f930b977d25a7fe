// An oval in the frame: filled with the back colour and outlined with the fore colour, or only outlined.
#pragma once

#include "ix/window/IxPrimitive.h"

class IxPrimitiveOval : public IxPrimitive {
public:
    IxPrimitiveOval(double width, double height);
    IxPrimitiveOval(const IxPrimitiveOval &other);
    ~IxPrimitiveOval() override;
    IxPrimitive *Clone() const override;
};

// A diamond touching the middles of the frame's edges: filled and outlined, or only outlined.
#pragma once

#include "ix/window/IxPrimitive.h"

class IxPrimitiveDiamond : public IxPrimitive {
public:
    IxPrimitiveDiamond(double width, double height);
    IxPrimitiveDiamond(const IxPrimitiveDiamond &other);
    ~IxPrimitiveDiamond() override;
    IxPrimitive *Clone() const override;
};

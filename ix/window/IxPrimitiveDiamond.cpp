#include "ix/window/IxPrimitiveDiamond.h"

#include <new>

IxPrimitiveDiamond::IxPrimitiveDiamond(double width, double height) : IxPrimitive(ZTRealRect(0.0, 0.0, width, height)) {
    MakeImpl(kIxPrimitiveDiamond);
}

IxPrimitiveDiamond::IxPrimitiveDiamond(const IxPrimitiveDiamond &other) : IxPrimitive(other) {
    MakeImpl(kIxPrimitiveDiamond);
}

IxPrimitiveDiamond::~IxPrimitiveDiamond() = default;

IxPrimitive *IxPrimitiveDiamond::Clone() const {
    return new (std::nothrow) IxPrimitiveDiamond(*this);
}

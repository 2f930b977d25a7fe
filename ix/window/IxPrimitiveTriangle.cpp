#include "ix/window/IxPrimitiveTriangle.h"

#include <new>

IxPrimitiveTriangle::IxPrimitiveTriangle(double width, double height)
    : IxPrimitive(ZTRealRect(0.0, 0.0, width, height)) {
    MakeImpl(kIxPrimitiveTriangle);
}

IxPrimitiveTriangle::IxPrimitiveTriangle(const IxPrimitiveTriangle &other) : IxPrimitive(other) {
    MakeImpl(kIxPrimitiveTriangle);
}

IxPrimitiveTriangle::~IxPrimitiveTriangle() = default;

IxPrimitive *IxPrimitiveTriangle::Clone() const {
    return new (std::nothrow) IxPrimitiveTriangle(*this);
}

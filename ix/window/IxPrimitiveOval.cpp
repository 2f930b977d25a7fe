#include "ix/window/IxPrimitiveOval.h"

#include <new>

IxPrimitiveOval::IxPrimitiveOval(double width, double height) : IxPrimitive(ZTRealRect(0.0, 0.0, width, height)) {
    MakeImpl(kIxPrimitiveOval);
}

IxPrimitiveOval::IxPrimitiveOval(const IxPrimitiveOval &other) : IxPrimitive(other) {
    MakeImpl(kIxPrimitiveOval);
}

IxPrimitiveOval::~IxPrimitiveOval() = default;

IxPrimitive *IxPrimitiveOval::Clone() const {
    return new (std::nothrow) IxPrimitiveOval(*this);
}

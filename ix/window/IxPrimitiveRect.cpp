#include "ix/window/IxPrimitiveRect.h"

#include <new>

IxPrimitiveRect::IxPrimitiveRect(double width, double height) : IxPrimitiveRect(ZTRealRect(0.0, 0.0, width, height)) {}

IxPrimitiveRect::IxPrimitiveRect(const ZTRealRect &frame) : IxPrimitive(frame) {
    MakeImpl(kIxPrimitiveRect);
}

IxPrimitiveRect::IxPrimitiveRect(const IxPrimitiveRect &other) : IxPrimitive(other), m_lineWidth(other.m_lineWidth) {
    MakeImpl(kIxPrimitiveRect);
}

IxPrimitiveRect::~IxPrimitiveRect() = default;

IxPrimitive *IxPrimitiveRect::Clone() const {
    return new (std::nothrow) IxPrimitiveRect(*this);
}

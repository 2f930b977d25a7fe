// The host side of a drawing primitive: draws it on a custom control's port. The primitive owns
// its implementation; the implementation only points back at it.
#pragma once

#include <cstdint>

class InCustomGraphicsPort;

class IxPrimitiveImpl {
public:
    IxPrimitiveImpl() = default;
    IxPrimitiveImpl(const IxPrimitiveImpl &) = delete;
    IxPrimitiveImpl &operator=(const IxPrimitiveImpl &) = delete;

    // Slots 0 and 1.
    virtual ~IxPrimitiveImpl();
    // 0.
    virtual int32_t Draw(InCustomGraphicsPort &port) = 0;
};

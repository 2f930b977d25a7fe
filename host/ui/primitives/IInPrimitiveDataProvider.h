// The primitive view's provider interface (0xAD01C): the custom control grid of every custom
// control, then the primitive list's own operations in their fixed order.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTRealRect.h"
#include "host/ui/custom/IInCustomCtrlDataProvider.h"

class IxPrimitive;

class IInPrimitiveDataProvider : public IInCustomCtrlDataProvider {
public:
    enum : PMIID { kDefaultIID = 0xAD01C };

    // Makes the control's drawing area ask this interface.
    virtual void AttachToArea() = 0;
    // Keeps a copy of the primitive under the key, replacing what the key held; 0 or an error code.
    [[nodiscard]] virtual int32_t AddPrimitive(int32_t key, const IxPrimitive *primitive) = 0;
    // The first primitive under the key; an unknown key changes nothing.
    virtual void RemovePrimitive(int32_t key) = 0;
    virtual void RemoveAllPrimitives() = 0;
    virtual int32_t GetPrimitiveCount() = 0;
    virtual void Reserved() {}
    virtual void GetBounds(ZTRealRect &out) = 0;
    virtual void SetBounds(const ZTRealRect &bounds) = 0;

protected:
    IInPrimitiveDataProvider() = default;
};

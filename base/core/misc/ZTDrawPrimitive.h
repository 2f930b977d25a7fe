// An item that draws itself into the port of a custom control's draw pass (an image list's
// thumbnail, for example). The port's frame is the item's cell.
#pragma once

#include <cstdint>

class InCustomGraphicsPort;

class ZTDrawPrimitive {
public:
    ZTDrawPrimitive() = default;
    virtual ~ZTDrawPrimitive() = default;
    ZTDrawPrimitive(const ZTDrawPrimitive &) = delete;
    ZTDrawPrimitive &operator=(const ZTDrawPrimitive &) = delete;

    virtual void Draw(InCustomGraphicsPort &port) = 0;
    // Every field back to its default.
    virtual void Reset() = 0;
    virtual int32_t IsDefault() const = 0;
    // A copy owned by the caller; null when out of memory.
    virtual ZTDrawPrimitive *Clone() const = 0;
};

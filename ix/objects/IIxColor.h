// The implementation behind a colour handle: one colour or gradient of a layout model. Each
// model's library provides one (its library type tells which).
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IIxColor {
public:
    // Slot 0: deletes the contained colour value.
    virtual ~IIxColor() = default;
    // Slot 1: clears the contained value; 0 without one.
    virtual int32_t Clear() = 0;
    // Slot 2: true without a value, else the value's own emptiness.
    virtual bool IsEmpty() const = 0;
    // Slot 3: IxHostKind::Host or IxHostKind::XPress.
    virtual int32_t GetLibType() const = 0;
    // Slot 4: the colour's name; empty without one.
    virtual ZTWString GetName() const = 0;

protected:
    IIxColor() = default;
    IIxColor(const IIxColor &) = default;
    IIxColor &operator=(const IIxColor &) = default;
};

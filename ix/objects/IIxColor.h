// The implementation interface behind a colour handle: one colour or gradient value.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IIxColor {
public:
    // Slot 0: deletes the contained value.
    virtual ~IIxColor() = default;
    // Slot 1: 0 without value.
    [[nodiscard]] virtual int32_t Clear() = 0;
    // Slot 2: 1 without value.
    virtual int32_t IsEmpty() const = 0;
    // Slot 3.
    virtual int32_t GetLibType() const = 0;
    // Slot 4: the name of a contained colour or gradient, else empty.
    virtual ZTWString GetName() = 0;
};

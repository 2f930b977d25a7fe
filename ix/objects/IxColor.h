// The handle of one colour or gradient outside the host document. It owns one implementation of
// the current host kind or of a given kind, made by the layout model of that kind
// (IxColorHostSlot, IxColorXPressSlot); without implementation every operation answers 0 or an
// empty name, and IsEmpty gives 1.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IIxColor.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

extern ZTHookSlot<IxImplFamily<IIxColor>> IxColorHostSlot;   // kind 1
extern ZTHookSlot<IxImplFamily<IIxColor>> IxColorXPressSlot; // kind 2

class IxColor {
public:
    // The current host kind.
    IxColor();
    explicit IxColor(int32_t kind);
    IxColor(const IxColor &other);
    IxColor &operator=(const IxColor &other);
    // Slot 0.
    virtual ~IxColor();
    // Slot 1.
    [[nodiscard]] virtual int32_t SetLibType(int32_t kind);
    // Slot 2.
    [[nodiscard]] virtual int32_t Clear();
    // Slot 3.
    virtual int32_t GetLibType() const;

    int32_t IsEmpty() const;
    ZTWString GetName() const;
    int32_t operator!=(const IxColor &other) const;
    IIxColor *GetImpl() const { return m_impl; }

private:
    IIxColor *m_impl = nullptr;
};

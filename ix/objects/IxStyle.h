// The handle of a text style outside the host document. It owns one implementation of the
// current host kind or of a given kind, made by the layout model of that kind (IxStyleHostSlot,
// IxStyleXPressSlot); without implementation every operation answers 0, an empty value or does
// nothing, and IsEmpty gives 1.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IIxStyle.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class ZTStruct;

extern ZTHookSlot<IxImplFamily<IIxStyle>> IxStyleHostSlot;   // kind 1
extern ZTHookSlot<IxImplFamily<IIxStyle>> IxStyleXPressSlot; // kind 2

class IxStyle {
public:
    // The current host kind.
    IxStyle();
    explicit IxStyle(int32_t kind);
    IxStyle(const IxStyle &other);
    IxStyle &operator=(const IxStyle &other);
    // Slot 0.
    virtual ~IxStyle();
    // Slots 1-5.
    [[nodiscard]] virtual int32_t SetLibType(int32_t kind);
    [[nodiscard]] virtual int32_t Clear();
    virtual int32_t IsEmpty() const;
    virtual int32_t GetLibType() const;
    virtual ZTStruct *GetData() const;
    // Slots 6-13: the implementation's slots 5-12.
    virtual ZTWString GetName() const;
    virtual void SetName(const ZTWString &name);
    virtual void SetFontSize(double size);
    virtual void SetLeading(double leading);
    virtual ZTWString GetSecondName() const;
    virtual double GetFontSize() const;
    virtual double GetHScale() const;
    virtual double GetTracking() const;

    // The name of the style it is based on, as its definition stores it; empty without
    // implementation.
    ZTWString GetBasedOnName() const;

    int32_t operator!=(const IxStyle &other) const;
    IIxStyle *GetImpl() const { return m_impl; }

private:
    IIxStyle *m_impl = nullptr;
};

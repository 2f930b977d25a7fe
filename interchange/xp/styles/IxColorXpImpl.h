// The colour handle's implementation over the XPress-style model: it owns one colour attribute
// (none at first).
#pragma once

#include "ix/objects/IIxColor.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class XpAttributeColor;

class IxColorXpImpl : public IIxColor {
public:
    IxColorXpImpl();
    IxColorXpImpl(const IxColorXpImpl &) = delete;
    IxColorXpImpl &operator=(const IxColorXpImpl &) = delete;
    ~IxColorXpImpl() override;

    int32_t Clear() override;
    int32_t IsEmpty() const override;
    int32_t GetLibType() const override;
    // The name of the held colour definition.
    ZTWString GetName() override;

    // Holds a clone of the other's attribute (nothing when it holds none). 0x70019 when the
    // clone cannot be made; nothing is held then.
    [[nodiscard]] int32_t Assign(const IxColorXpImpl &other);
    // Takes ownership of the attribute (null: holds nothing).
    void SetColor(XpAttributeColor *color);
    const XpAttributeColor *GetColor() const { return m_color; }

private:
    XpAttributeColor *m_color = nullptr;
};

// A new implementation holding nothing; null when memory runs out.
IxColorXpImpl *CreateIxColorXpImpl();

// What start-up puts behind colour handles of the XPress-style kind.
IxImplFamily<IIxColor> IxColorXpImplFamily();

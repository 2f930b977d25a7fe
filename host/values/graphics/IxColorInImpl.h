// The colour handle's host implementation: it owns one colour or gradient attribute, or none.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IIxColor.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class IxAttribute;
class IxColor;

class IxColorInImpl : public IIxColor {
public:
    IxColorInImpl();
    IxColorInImpl(const IxColorInImpl &) = delete;
    IxColorInImpl &operator=(const IxColorInImpl &) = delete;
    ~IxColorInImpl() override;

    // The host implementation of a handle, null when it has another kind or none.
    static IxColorInImpl *Of(const IxColor &color);

    int32_t Clear() override;
    int32_t IsEmpty() const override;
    int32_t GetLibType() const override { return IxHostKind::Host; }
    ZTWString GetName() override;

    // Takes a colour (kind 9) or gradient (kind 11) and deletes the old value; an attribute of
    // any other kind is neither taken nor deleted: the caller keeps it. Null holds nothing.
    void SetValue(IxAttribute *value);
    const IxAttribute *GetValue() const { return m_value; }
    IxAttribute *GetValue() { return m_value; }
    // Holds a clone of the other's value (nothing when it holds none); 0x70019 when the clone
    // cannot be made, and nothing is held then.
    [[nodiscard]] int32_t Copy(const IxColorInImpl &other);
    // The name; a colour with a tint adds " (<tint>%)".
    ZTWString GetDisplayName() const;

private:
    IxAttribute *m_value = nullptr;
};

// What start-up puts behind colour handles of the host kind.
IxImplFamily<IIxColor> IxColorInImplFamily();

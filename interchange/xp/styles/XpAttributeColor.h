// A colour definition as an attribute (kind 19): what a colour handle of the XPress-style side holds.
#pragma once

#include "interchange/xp/styles/XpColorData.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

class XpAttributeColor : public IxAttribute {
public:
    explicit XpAttributeColor(int32_t id = 0);
    ~XpAttributeColor() override;

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    // The id, then the content nested under 101.
    int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    // The ids, then the kinds, then the contents.
    int32_t Compare(const IxAttribute &other) const override;

    XpColorData &GetColor() { return m_color; }
    const XpColorData &GetColor() const { return m_color; }

private:
    enum : uint16_t { kTagContent = 101 };

    XpColorData m_color;
};

// The factory's maker for kind 19, filled in at start-up.
IxAttribute *MakeXpAttributeColor(int32_t id);

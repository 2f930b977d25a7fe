// The tab stops of a paragraph as an attribute (kind 13), the value of the paragraph tabs.
#pragma once

#include "interchange/xp/records/XpTabSpec.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

class XpAttributeTabSpec : public IxAttribute {
public:
    explicit XpAttributeTabSpec(int32_t id = 0);
    ~XpAttributeTabSpec() override;

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    // The id, then the content nested under 101.
    int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    // The ids, then the kinds, then the contents.
    int32_t Compare(const IxAttribute &other) const override;

    XpTabSpec &GetTabSpec() { return m_tabs; }
    const XpTabSpec &GetTabSpec() const { return m_tabs; }

private:
    enum : uint16_t { kTagContent = 101 };

    XpTabSpec m_tabs;
};

// The factory's maker for kind 13, filled in at start-up.
IxAttribute *MakeXpAttributeTabSpec(int32_t id);

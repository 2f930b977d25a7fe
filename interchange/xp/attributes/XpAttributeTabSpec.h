// The tab stops of a paragraph as an attribute (kind 13): the id, then the stops under tag 101.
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
    int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    // The ids, the kinds, then the stops.
    int32_t Compare(const IxAttribute &other) const override;

    XpTabSpec &GetTabSpec() { return m_tabs; }
    const XpTabSpec &GetTabSpec() const { return m_tabs; }

private:
    XpTabSpec m_tabs;
};

// The factory's maker for kind 13, filled in at start-up.
IxAttribute *MakeXpAttributeTabSpec(int32_t id);

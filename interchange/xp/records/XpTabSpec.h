// The tab stops of a paragraph: the value of the paragraph tabs attribute, one nested stop
// per tag in list order.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "interchange/xp/records/XpTabAttribArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class XpTabSpec : public ZTStruct {
public:
    XpTabSpec();
    XpTabSpec(const XpTabSpec &other);
    ~XpTabSpec() override;
    XpTabSpec &operator=(const XpTabSpec &) = delete;

    // Deletes all stops.
    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // A stop whose copy cannot be made is left out.
    XpTabSpec &Assign(const XpTabSpec &other);
    // The difference of the numbers of stops, then the first differing stop (this one's
    // against the other's, so that the sign means the same throughout).
    int32_t Compare(const XpTabSpec &other) const;
    bool Equals(const XpTabSpec &other) const { return Compare(other) == 0; }

    // Appends a copy: 0x70019 when it cannot be made, else the array's result.
    [[nodiscard]] int32_t AddTab(const XpTabAttrib &tab);
    int32_t GetTabCount() const { return m_tabs.GetCount(); }
    // No range check: callers pass 0 <= i < count.
    const XpTabAttrib &GetTab(int32_t i) const { return *m_tabs.GetItem(i); }

private:
    enum : uint16_t { kTagTab = 701 };

    XpTabAttribArr m_tabs;
};

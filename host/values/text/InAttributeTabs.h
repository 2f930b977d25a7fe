// The tab stops of a paragraph as one attribute (kind 7): the story drivers keep a paragraph's
// ruler in it.
#pragma once

#include "host/values/text/InTabStopArr.h"
#include "host/values/text/InTabStopTable.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InAttributeTabs : public IxAttribute {
public:
    explicit InAttributeTabs(int32_t id = 0);
    ~InAttributeTabs() override;

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    int32_t Compare(const IxAttribute &other) const override;

    const InTabStopArr &GetStops() const { return m_tabs.stops; }
    // A copy of every stop, in order; 0 or 0x70019 (the stops are then empty).
    [[nodiscard]] int32_t SetStops(const InTabStopArr &stops) { return m_tabs.SetStops(stops); }

private:
    static constexpr int16_t kTabs = 101;
    InTabStopTable m_tabs;
};

IxAttribute *MakeInAttributeTabs(int32_t id);

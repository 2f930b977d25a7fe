// Gradient stops as one attribute value (kind 20).
#pragma once

#include "host/values/graphics/InGradientStopTable.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InAttributeGradientStops : public IxAttribute {
public:
    explicit InAttributeGradientStops(int32_t id = 0);
    ~InAttributeGradientStops() override;

    int32_t Clear() override;
    // Equal to a new attribute of the same id.
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    // By id, then kind, then the stop tables.
    int32_t Compare(const IxAttribute &other) const override;

    const InGradientStopTable &GetStops() const { return m_stops; }
    InGradientStopTable &GetStops() { return m_stops; }

private:
    static constexpr int16_t kStops = 101;
    InGradientStopTable m_stops;
};

IxAttribute *MakeInAttributeGradientStops(int32_t id);

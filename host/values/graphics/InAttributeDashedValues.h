// The dash values of a page item's stroke under a host attribute id: a value, an option and
// the list of dash values.
#pragma once

#include "base/io/file/DoubleArr.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InAttributeDashedValues : public IxAttribute {
public:
    explicit InAttributeDashedValues(int32_t id = 0);
    ~InAttributeDashedValues() override;

    // Everything but the id.
    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;
    // A copy; null when memory fails.
    IxAttribute *Clone() const override;
    // Id, the whole parts of the values (2.9 and 2.1 are equal), option, then the list.
    int32_t Compare(const IxAttribute &other) const override;

    double GetValue() const { return m_value; }
    void SetValue(double value) { m_value = value; }
    int16_t GetOption() const { return m_option; }
    void SetOption(int16_t option) { m_option = option; }
    DoubleArr &GetValues() { return m_values; }
    const DoubleArr &GetValues() const { return m_values; }

private:
    // Member ids in the stream.
    enum : int16_t { kValue = 2501, kOption = 2502, kDashValue = 2503 };

    double m_value = 0.0;
    int16_t m_option = 0;
    DoubleArr m_values;
};

// The factory's maker for type 18, filled in at start-up.
IxAttribute *InAttributeDashedValuesMaker(int32_t id);

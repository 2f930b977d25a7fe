// A striped line style under a host attribute id: its name and number (the host's stroke type
// id) and the two lists of values that define the stripes.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/file/DoubleArr.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InAttributeStripeStroke : public IxAttribute {
public:
    explicit InAttributeStripeStroke(int32_t id = 0);
    ~InAttributeStripeStroke() override;

    // Everything but the id.
    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;
    // A copy; null when memory fails.
    IxAttribute *Clone() const override;
    // Id, name, number, then each list (its length first).
    int32_t Compare(const IxAttribute &other) const override;

    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }
    int32_t GetNumber() const { return m_number; }
    void SetNumber(int32_t number) { m_number = number; }
    DoubleArr &GetStripes() { return m_stripes; }
    const DoubleArr &GetStripes() const { return m_stripes; }
    DoubleArr &GetWidths() { return m_widths; }
    const DoubleArr &GetWidths() const { return m_widths; }

private:
    // Member ids in the stream.
    enum : int16_t { kName = 2401, kStripe = 2402, kWidth = 2403, kNumber = 2404 };

    int32_t m_number = 0;
    ZTWString m_name;
    DoubleArr m_stripes;
    DoubleArr m_widths;
};

// The factory's maker for type 16, filled in at start-up.
IxAttribute *InAttributeStripeStrokeMaker(int32_t id);

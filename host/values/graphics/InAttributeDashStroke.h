// A dashed line style under a host attribute id: its name and number (the host's stroke type
// id), the dash pattern and two options the host reports with it.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/file/DoubleArr.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InAttributeDashStroke : public IxAttribute {
public:
    explicit InAttributeDashStroke(int32_t id = 0);
    ~InAttributeDashStroke() override;

    // Everything but the id.
    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;
    // A copy; null when memory fails.
    IxAttribute *Clone() const override;
    // Id, name, the two options, number, then the pattern (its length first).
    int32_t Compare(const IxAttribute &other) const override;

    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }
    int32_t GetNumber() const { return m_number; }
    void SetNumber(int32_t number) { m_number = number; }
    DoubleArr &GetDashes() { return m_dashes; }
    const DoubleArr &GetDashes() const { return m_dashes; }
    int16_t GetShortOption() const { return m_shortOption; }
    void SetShortOption(int16_t option) { m_shortOption = option; }
    int32_t GetLongOption() const { return m_longOption; }
    void SetLongOption(int32_t option) { m_longOption = option; }

private:
    // Member ids in the stream.
    enum : int16_t { kName = 2301, kDash = 2302, kShortOption = 2303, kLongOption = 2304, kNumber = 2305 };

    int32_t m_number = 0;
    ZTWString m_name;
    DoubleArr m_dashes;
    int16_t m_shortOption = 0;
    int32_t m_longOption = 0;
};

// The factory's maker for type 15, filled in at start-up.
IxAttribute *InAttributeDashStrokeMaker(int32_t id);

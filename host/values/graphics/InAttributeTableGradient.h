// The gradient geometry of a table cell's fill or stroke (kind 12): a start point and four
// further values, in the order the host's table gradient attribute holds them.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InAttributeTableGradient : public IxAttribute {
public:
    explicit InAttributeTableGradient(int32_t id = 0);
    ~InAttributeTableGradient() override;

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    int32_t Compare(const IxAttribute &other) const override;

    ZTRealPoint GetPoint() const { return ZTRealPoint(m_values[0], m_values[1]); }
    void SetPoint(const ZTRealPoint &point) {
        m_values[0] = point.x;
        m_values[1] = point.y;
    }
    double GetValue1() const { return m_values[2]; }
    void SetValue1(double value) { m_values[2] = value; }
    double GetValue2() const { return m_values[3]; }
    void SetValue2(double value) { m_values[3] = value; }
    double GetValue3() const { return m_values[4]; }
    void SetValue3(double value) { m_values[4] = value; }
    double GetValue4() const { return m_values[5]; }
    void SetValue4(double value) { m_values[5] = value; }

private:
    static constexpr int16_t kFirstTag = 101;
    // Point x, point y, values 1 to 4: tags 101 to 106.
    double m_values[6] = {};
};

IxAttribute *MakeInAttributeTableGradient(int32_t id);

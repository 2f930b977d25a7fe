#pragma once

#include "ix/objects/IxAttribute.h"

#include <cstdint>

// An attribute holding a point: x under tag 101, y under tag 102, each only when not 0.0.
// Ordered by x, then y.
class IxAttributePoint : public IxAttribute {
public:
    explicit IxAttributePoint(int32_t id = 0);
    ~IxAttributePoint() override;

    [[nodiscard]] int32_t Clear() override;
    bool IsEmpty() const override;
    // Unknown tags are skipped.
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override;
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    int32_t Compare(const IxAttribute &other) const override;

    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    void SetPoint(double x, double y) {
        m_x = x;
        m_y = y;
    }

private:
    double m_x = 0.0;
    double m_y = 0.0;
};

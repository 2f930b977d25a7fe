// The 2-D affine transformation of a path geometry: (x, y) maps to (a·x + c·y + e, b·x + d·y + f).
// The type is kept and streamed for the producers that set it; nothing here interprets it.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTRealPoint;
class ZTTagReader;
class ZTTagWriter;

class XpMatrix : public ZTStruct {
public:
    // Without arguments: the identity with type 0, which Clear restores.
    explicit XpMatrix(double a = 1.0, double b = 0.0, double c = 0.0, double d = 1.0, double e = 0.0, double f = 0.0,
                      int16_t type = 0);
    XpMatrix(const XpMatrix &other);
    ~XpMatrix() override;
    XpMatrix &operator=(const XpMatrix &) = delete;

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    XpMatrix &Assign(const XpMatrix &other);
    // The type and the six values exactly equal.
    bool Equals(const XpMatrix &other) const;

    // Replaces the point by its image.
    void TransformPoint(ZTRealPoint &point) const;

    double GetA() const { return m_values[0]; }
    double GetB() const { return m_values[1]; }
    double GetC() const { return m_values[2]; }
    double GetD() const { return m_values[3]; }
    double GetE() const { return m_values[4]; }
    double GetF() const { return m_values[5]; }
    // The n-th value, a being 0; the caller keeps 0 <= n < 6.
    double GetValue(int32_t n) const { return m_values[n]; }
    void SetValue(int32_t n, double value) { m_values[n] = value; }
    void SetValues(double a, double b, double c, double d, double e, double f);
    int16_t GetType() const { return m_type; }
    void SetType(int16_t type) { m_type = type; }

private:
    enum : uint16_t { kTagValue = 1, kTagType = 2 };
    static constexpr int32_t kValueCount = 6;

    double m_values[kValueCount];
    int16_t m_type;
};

// A colour as the host's colour-space code and its component values.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "base/io/file/DoubleArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InColorData : public ZTStruct {
public:
    // Colour-space codes that the rest of the system names.
    static constexpr int32_t kSpaceRGB = 5;
    static constexpr int32_t kSpaceCMYK = 6;
    static constexpr int32_t kSpaceLab = 7;
    static constexpr int32_t kSpaceSeparation = 8;
    static constexpr int32_t kSpaceDeviceN = 9;

    InColorData();
    InColorData(const InColorData &other);
    ~InColorData() override;
    InColorData &operator=(const InColorData &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // The space first, then the values pairwise up to the end of the shorter list: lists
    // whose common part agrees compare equal.
    int32_t Compare(const InColorData &other) const;
    bool operator==(const InColorData &other) const { return Compare(other) == 0; }
    bool operator!=(const InColorData &other) const { return Compare(other) != 0; }

    int32_t GetColorSpace() const { return m_colorSpace; }
    void SetColorSpace(int32_t space) { m_colorSpace = space; }
    int32_t GetValueCount() const { return m_values.GetCount(); }
    // Unchecked: callers pass 0 <= i < count.
    double GetValue(int32_t i) const { return m_values.GetAt(i); }
    [[nodiscard]] int32_t AddValue(double value) { return m_values.Add(value); }
    const DoubleArr &GetValues() const { return m_values; }
    [[nodiscard]] int32_t SetValues(const DoubleArr &values);

private:
    // Member ids in the stream.
    enum : int16_t {
        kColorSpace = 301,
        kValue = 302,
    };

    int32_t m_colorSpace = 0;
    DoubleArr m_values;
};

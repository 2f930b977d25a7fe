// A gradient: its type, the stop locations, the midpoints between stops and one colour per stop.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "base/io/file/DoubleArr.h"
#include "host/values/graphics/InColorDataArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InGradientData : public ZTStruct {
public:
    static constexpr int16_t kLinear = 1;
    static constexpr int16_t kRadial = 2;

    InGradientData();
    InGradientData(const InGradientData &other);
    ~InGradientData() override;
    // A colour that cannot be copied leaves the whole value cleared.
    InGradientData &operator=(const InGradientData &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Type, list sizes, then locations and midpoints less than 1.0 apart count as equal, then
    // the colours.
    int32_t Compare(const InGradientData &other) const;
    bool operator==(const InGradientData &other) const { return Compare(other) == 0; }
    bool operator!=(const InGradientData &other) const { return Compare(other) != 0; }

    int16_t GetGradientType() const { return m_gradientType; }
    void SetGradientType(int16_t type) { m_gradientType = type; }
    DoubleArr &GetLocations() { return m_locations; }
    const DoubleArr &GetLocations() const { return m_locations; }
    DoubleArr &GetMidpoints() { return m_midpoints; }
    const DoubleArr &GetMidpoints() const { return m_midpoints; }
    InColorDataArr &GetColors() { return m_colors; }
    const InColorDataArr &GetColors() const { return m_colors; }

private:
    // Member ids in the stream.
    enum : int16_t {
        kGradientType = 301,
        kLocation = 302,
        kMidpoint = 303,
        kColor = 304,
    };

    int16_t m_gradientType = 0;
    DoubleArr m_locations;
    DoubleArr m_midpoints;
    InColorDataArr m_colors;
};

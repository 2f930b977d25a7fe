// The stops of a gradient transparency effect, in order.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "host/values/graphics/InGradientStopArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InGradientStopTable : public ZTStruct {
public:
    InGradientStopTable();
    InGradientStopTable(const InGradientStopTable &other);
    ~InGradientStopTable() override;
    // A stop that cannot be copied is left out.
    InGradientStopTable &operator=(const InGradientStopTable &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // The counts, then the stops pairwise: the order of the stops counts.
    int32_t Compare(const InGradientStopTable &other) const;
    bool operator==(const InGradientStopTable &other) const { return Compare(other) == 0; }
    bool operator!=(const InGradientStopTable &other) const { return Compare(other) != 0; }

    // Appends a new stop: 0, or 0x70019 with the table unchanged.
    [[nodiscard]] int32_t AddStop(double value1, double value2, double value3);
    int32_t GetStopCount() const { return m_stops.GetCount(); }
    // Unchecked: callers pass 0 <= i < count.
    const InGradientStop &GetStop(int32_t i) const { return *m_stops.GetAt(i); }

private:
    // Member id of a stop in the stream.
    static constexpr int16_t kStop = 101;

    InGradientStopArr m_stops;
};

// One stop of a gradient transparency effect: the three values the host reports, in its order.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InGradientStop : public ZTStruct {
public:
    InGradientStop();
    InGradientStop(double value1, double value2, double value3);
    InGradientStop(const InGradientStop &other);
    ~InGradientStop() override;
    InGradientStop &operator=(const InGradientStop &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // The values in order, exactly; the first that differs decides.
    int32_t Compare(const InGradientStop &other) const;
    bool operator==(const InGradientStop &other) const { return Compare(other) == 0; }
    bool operator!=(const InGradientStop &other) const { return Compare(other) != 0; }

    double GetStopValue1() const { return m_stopValue1; }
    double GetStopValue2() const { return m_stopValue2; }
    double GetStopValue3() const { return m_stopValue3; }

private:
    // Member ids in the stream.
    enum : int16_t {
        kValue1 = 101,
        kValue2 = 102,
        kValue3 = 103,
    };

    double m_stopValue1 = 0.0;
    double m_stopValue2 = 0.0;
    double m_stopValue3 = 0.0;
};

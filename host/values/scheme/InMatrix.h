// A two-dimensional placement transformation, kept as the six parts the host's matrix reports
// (rotation, skew, scales, translations), so that it streams and compares as plain numbers.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InMatrix : public ZTStruct {
public:
    InMatrix();
    InMatrix(const InMatrix &other);
    ~InMatrix() override;
    InMatrix &operator=(const InMatrix &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InMatrix &other) const;
    bool operator!=(const InMatrix &other) const { return !(*this == other); }

    // Degrees.
    double GetRotationAngle() const { return rotationAngle; }
    void SetRotationAngle(double value) { rotationAngle = value; }
    double GetSkewAngle() const { return skewAngle; }
    void SetSkewAngle(double value) { skewAngle = value; }
    double GetXScale() const { return xScale; }
    void SetXScale(double value) { xScale = value; }
    double GetYScale() const { return yScale; }
    void SetYScale(double value) { yScale = value; }
    // Points.
    double GetXTranslation() const { return xTranslation; }
    void SetXTranslation(double value) { xTranslation = value; }
    double GetYTranslation() const { return yTranslation; }
    void SetYTranslation(double value) { yTranslation = value; }

    // Maps a point (points) in place: inner coordinates into those of the item.
    void TransformPoint(double &x, double &y) const;

private:
    // Member ids in the stream.
    enum : uint16_t { kRotation = 1, kSkew = 2, kXScale = 3, kYScale = 4, kXTranslation = 5, kYTranslation = 6 };

    double rotationAngle = 0.0;
    double skewAngle = 0.0;
    double xScale = 1.0;
    double yScale = 1.0;
    double xTranslation = 0.0;
    double yTranslation = 0.0;
};

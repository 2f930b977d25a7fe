#include "host/values/scheme/InMatrix.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

#include <cmath>

namespace InMatrixMath {
// The stored matrices were computed with this value of pi; keep it so points land where they did.
constexpr double kPi = 3.141592653589793;
} // namespace InMatrixMath

InMatrix::InMatrix() = default;

InMatrix::InMatrix(const InMatrix &other) : ZTStruct() {
    *this = other;
}

InMatrix::~InMatrix() = default;

InMatrix &InMatrix::operator=(const InMatrix &other) {
    if (this != &other) {
        rotationAngle = other.rotationAngle;
        skewAngle = other.skewAngle;
        xScale = other.xScale;
        yScale = other.yScale;
        xTranslation = other.xTranslation;
        yTranslation = other.yTranslation;
    }
    return *this;
}

int32_t InMatrix::Clear() {
    *this = InMatrix();
    return 0;
}

bool InMatrix::IsEmpty() const {
    return *this == InMatrix();
}

bool InMatrix::operator==(const InMatrix &other) const {
    return rotationAngle == other.rotationAngle && skewAngle == other.skewAngle && xScale == other.xScale &&
           yScale == other.yScale && xTranslation == other.xTranslation && yTranslation == other.yTranslation;
}

int32_t InMatrix::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kRotation:
            return reader.ReadDouble(rotationAngle);
        case kSkew:
            return reader.ReadDouble(skewAngle);
        case kXScale:
            return reader.ReadDouble(xScale);
        case kYScale:
            return reader.ReadDouble(yScale);
        case kXTranslation:
            return reader.ReadDouble(xTranslation);
        case kYTranslation:
            return reader.ReadDouble(yTranslation);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InMatrix::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Double(kRotation, rotationAngle, rotationAngle != 0.0);
    out.Double(kSkew, skewAngle, skewAngle != 0.0);
    out.Double(kXScale, xScale, xScale != 1.0);
    out.Double(kYScale, yScale, yScale != 1.0);
    out.Double(kXTranslation, xTranslation, xTranslation != 0.0);
    out.Double(kYTranslation, yTranslation, yTranslation != 0.0);
    return m_error = out.GetResult();
}

void InMatrix::TransformPoint(double &x, double &y) const {
    const double theta = rotationAngle * (InMatrixMath::kPi / 180.0);
    const double phi = skewAngle * (InMatrixMath::kPi / 180.0);
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double t = std::tan(phi);
    const double nx = x * c * xScale + y * (c * t - s) * yScale + xTranslation;
    const double ny = x * s * xScale + y * (s * t + c) * yScale + yTranslation;
    x = nx;
    y = ny;
}

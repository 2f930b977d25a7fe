#include "host/values/scheme/InClipSettings.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

InClipSettings::InClipSettings() = default;

InClipSettings::InClipSettings(const InClipSettings &other) : ZTStruct() {
    *this = other;
}

InClipSettings::~InClipSettings() = default;

InClipSettings &InClipSettings::operator=(const InClipSettings &other) {
    if (this != &other) {
        clipType = other.clipType;
        tolerance = other.tolerance;
        inset = other.inset;
        threshold = other.threshold;
        invert = other.invert;
        highResolution = other.highResolution;
        allowHoles = other.allowHoles;
        restrictToFrame = other.restrictToFrame;
        alphaIndex = other.alphaIndex;
        embeddedPathIndex = other.embeddedPathIndex;
    }
    return *this;
}

int32_t InClipSettings::Clear() {
    clipType = 0;
    tolerance = 0.0;
    inset = 0.0;
    threshold = 0;
    invert = 0;
    highResolution = 0;
    allowHoles = 0;
    restrictToFrame = 0;
    alphaIndex = -1;
    embeddedPathIndex = -1;
    return 0;
}

bool InClipSettings::IsEmpty() const {
    return clipType == 0;
}

void InClipSettings::SetUnset() {
    Clear();
    clipType = -1;
}

bool InClipSettings::operator==(const InClipSettings &other) const {
    return clipType == other.clipType && tolerance == other.tolerance && inset == other.inset &&
           threshold == other.threshold && invert == other.invert && highResolution == other.highResolution &&
           allowHoles == other.allowHoles && restrictToFrame == other.restrictToFrame &&
           alphaIndex == other.alphaIndex && embeddedPathIndex == other.embeddedPathIndex;
}

int32_t InClipSettings::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kClipType:
            return reader.ReadShort(clipType);
        case kTolerance:
            return reader.ReadDouble(tolerance);
        case kInset:
            return reader.ReadDouble(inset);
        case kThreshold:
            return InValueReader::ReadByte(reader, threshold);
        case kInvert:
            return InValueReader::ReadByte(reader, invert);
        case kHighResolution:
            return InValueReader::ReadByte(reader, highResolution);
        case kAllowHoles:
            return InValueReader::ReadByte(reader, allowHoles);
        case kRestrictToFrame:
            return InValueReader::ReadByte(reader, restrictToFrame);
        case kAlphaIndex:
            return reader.ReadShort(alphaIndex);
        case kEmbeddedPathIndex:
            return reader.ReadShort(embeddedPathIndex);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InClipSettings::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Short(kClipType, clipType, clipType != 0);
    // Without clipping, or with none given, the other settings mean nothing.
    const bool given = clipType != 0 && clipType != -1;
    out.Double(kTolerance, tolerance, given && tolerance != 0.0);
    out.Double(kInset, inset, given && inset != 0.0);
    out.Byte(kThreshold, threshold, given && threshold != 0);
    out.Byte(kInvert, invert, given && invert != 0);
    out.Byte(kHighResolution, highResolution, given && highResolution != 0);
    out.Byte(kAllowHoles, allowHoles, given && allowHoles != 0);
    out.Byte(kRestrictToFrame, restrictToFrame, given && restrictToFrame != 0);
    out.Short(kAlphaIndex, alphaIndex, given && alphaIndex != -1);
    out.Short(kEmbeddedPathIndex, embeddedPathIndex, given && embeddedPathIndex != -1);
    return m_error = out.GetResult();
}

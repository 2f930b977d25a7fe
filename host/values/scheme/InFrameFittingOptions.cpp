#include "host/values/scheme/InFrameFittingOptions.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

InFrameFittingOptions::InFrameFittingOptions() = default;

InFrameFittingOptions::InFrameFittingOptions(const InFrameFittingOptions &other) : ZTStruct() {
    *this = other;
}

InFrameFittingOptions::~InFrameFittingOptions() = default;

InFrameFittingOptions &InFrameFittingOptions::operator=(const InFrameFittingOptions &other) {
    if (this != &other) {
        fittingType = other.fittingType;
        crop = other.crop;
        fittingOption1 = other.fittingOption1;
        fittingOption2 = other.fittingOption2;
    }
    return *this;
}

int32_t InFrameFittingOptions::Clear() {
    *this = InFrameFittingOptions();
    return 0;
}

bool InFrameFittingOptions::IsEmpty() const {
    return *this == InFrameFittingOptions();
}

bool InFrameFittingOptions::operator==(const InFrameFittingOptions &other) const {
    return fittingType == other.fittingType && crop == other.crop && fittingOption1 == other.fittingOption1 &&
           fittingOption2 == other.fittingOption2;
}

int32_t InFrameFittingOptions::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kFittingType:
            return reader.ReadShort(fittingType);
        case kCropLeft:
            return reader.ReadDouble(crop.left);
        case kCropTop:
            return reader.ReadDouble(crop.top);
        case kCropRight:
            return reader.ReadDouble(crop.right);
        case kCropBottom:
            return reader.ReadDouble(crop.bottom);
        case kOption1:
            return reader.ReadShort(fittingOption1);
        case kOption2:
            return reader.ReadShort(fittingOption2);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InFrameFittingOptions::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Short(kFittingType, fittingType, fittingType != 0);
    out.Rect(kCropLeft, crop);
    out.Short(kOption1, fittingOption1, fittingOption1 != 0);
    out.Short(kOption2, fittingOption2, fittingOption2 != 0);
    return m_error = out.GetResult();
}

#include "host/values/scheme/InStandOffContourWrapSettings.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

InStandOffContourWrapSettings::InStandOffContourWrapSettings() = default;

InStandOffContourWrapSettings::InStandOffContourWrapSettings(const InStandOffContourWrapSettings &other) : ZTStruct() {
    *this = other;
}

InStandOffContourWrapSettings::~InStandOffContourWrapSettings() = default;

InStandOffContourWrapSettings &InStandOffContourWrapSettings::operator=(const InStandOffContourWrapSettings &other) {
    if (this != &other) {
        contourType = other.contourType;
        contourValue = other.contourValue;
        contourOption1 = other.contourOption1;
        contourOption2 = other.contourOption2;
        alphaIndex = other.alphaIndex;
        pathIndex = other.pathIndex;
    }
    return *this;
}

int32_t InStandOffContourWrapSettings::Clear() {
    *this = InStandOffContourWrapSettings();
    return 0;
}

bool InStandOffContourWrapSettings::IsEmpty() const {
    return *this == InStandOffContourWrapSettings();
}

bool InStandOffContourWrapSettings::operator==(const InStandOffContourWrapSettings &other) const {
    return contourType == other.contourType && contourValue == other.contourValue &&
           contourOption1 == other.contourOption1 && contourOption2 == other.contourOption2 &&
           alphaIndex == other.alphaIndex && pathIndex == other.pathIndex;
}

int32_t InStandOffContourWrapSettings::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case 1401:
            return reader.ReadShort(contourType);
        case 1402:
            return reader.ReadDouble(contourValue);
        case 1403:
            return reader.ReadShort(contourOption1);
        case 1404:
            return reader.ReadShort(contourOption2);
        case 1405:
            return reader.ReadShort(alphaIndex);
        case 1406:
            return reader.ReadShort(pathIndex);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InStandOffContourWrapSettings::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Short(1401, contourType, contourType != 0);
    out.Double(1402, contourValue, contourValue != 0.0);
    out.Short(1403, contourOption1, contourOption1 != 0);
    out.Short(1404, contourOption2, contourOption2 != 0);
    out.Short(1405, alphaIndex, alphaIndex != -1);
    out.Short(1406, pathIndex, pathIndex != -1);
    return m_error = out.GetResult();
}

#include "host/values/scheme/InBaselineFrameGridData.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

InBaselineFrameGridData::InBaselineFrameGridData() = default;

InBaselineFrameGridData::InBaselineFrameGridData(const InBaselineFrameGridData &other) : ZTStruct() {
    *this = other;
}

InBaselineFrameGridData::~InBaselineFrameGridData() = default;

InBaselineFrameGridData &InBaselineFrameGridData::operator=(const InBaselineFrameGridData &other) {
    if (this != &other) {
        useCustomGrid = other.useCustomGrid;
        startOffset = other.startOffset;
        offsetReference = other.offsetReference;
        increment = other.increment;
        colorName = other.colorName;
    }
    return *this;
}

int32_t InBaselineFrameGridData::Clear() {
    *this = InBaselineFrameGridData();
    return 0;
}

bool InBaselineFrameGridData::IsEmpty() const {
    return *this == InBaselineFrameGridData();
}

bool InBaselineFrameGridData::operator==(const InBaselineFrameGridData &other) const {
    return useCustomGrid == other.useCustomGrid && startOffset == other.startOffset &&
           offsetReference == other.offsetReference && increment == other.increment &&
           ZTWStringEqual(colorName, other.colorName);
}

int32_t InBaselineFrameGridData::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case 1:
            return reader.ReadShort(useCustomGrid);
        case 2:
            return reader.ReadDouble(startOffset);
        case 3:
            return reader.ReadShort(offsetReference);
        case 4:
            return reader.ReadDouble(increment);
        case 5:
            return reader.ReadWString(colorName);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InBaselineFrameGridData::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Short(1, useCustomGrid, useCustomGrid != 0);
    out.Double(2, startOffset, startOffset != 0.0);
    out.Short(3, offsetReference, offsetReference != 0);
    out.Double(4, increment, increment != 0.0);
    out.WString(5, colorName);
    return m_error = out.GetResult();
}

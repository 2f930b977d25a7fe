#include "host/values/scheme/InTextColumnSizer.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

InTextColumnSizer::InTextColumnSizer() = default;

InTextColumnSizer::InTextColumnSizer(const InTextColumnSizer &other) : ZTStruct() {
    *this = other;
}

InTextColumnSizer::~InTextColumnSizer() = default;

InTextColumnSizer &InTextColumnSizer::operator=(const InTextColumnSizer &other) {
    if (this != &other) {
        columnCount = other.columnCount;
        gutterWidth = other.gutterWidth;
        fixedColumnWidth = other.fixedColumnWidth;
        columnWidth = other.columnWidth;
    }
    return *this;
}

int32_t InTextColumnSizer::Clear() {
    *this = InTextColumnSizer();
    return 0;
}

bool InTextColumnSizer::IsEmpty() const {
    return *this == InTextColumnSizer();
}

bool InTextColumnSizer::operator==(const InTextColumnSizer &other) const {
    if (columnCount != other.columnCount || gutterWidth != other.gutterWidth ||
        fixedColumnWidth != other.fixedColumnWidth)
        return false;
    // A width the frame does not use is left over from earlier settings, not part of the value.
    return fixedColumnWidth == 0 || other.fixedColumnWidth == 0 || columnWidth == other.columnWidth;
}

int32_t InTextColumnSizer::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case 1:
            return reader.ReadLong(columnCount);
        case 2:
            return reader.ReadDouble(gutterWidth);
        case 3:
            return reader.ReadShort(fixedColumnWidth);
        case 4:
            return reader.ReadDouble(columnWidth);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InTextColumnSizer::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Long(1, columnCount, columnCount != 0);
    out.Double(2, gutterWidth, gutterWidth != 12.0);
    out.Short(3, fixedColumnWidth, fixedColumnWidth != 0);
    out.Double(4, columnWidth, columnWidth != 0.0);
    return m_error = out.GetResult();
}

#include "host/values/text/InTableRow.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/text/InTableAttributes.h"

namespace InTableRowIds {
enum : uint16_t { kHeight = 1, kKind = 2, kAttrKind = 3, kAttr = 4 };
} // namespace InTableRowIds

InTableRow::InTableRow(double rowHeight, int16_t kind) : height(rowHeight), rowKind(kind) {}

InTableRow::InTableRow(const InTableRow &other) : ZTStruct(), height(other.height), rowKind(other.rowKind) {
    (void)InTableAttributes::Copy(attributes, other.attributes);
}

InTableRow::~InTableRow() = default;

InTableRow &InTableRow::operator=(const InTableRow &other) {
    (void)Copy(other);
    return *this;
}

int32_t InTableRow::Copy(const InTableRow &other) {
    if (this == &other)
        return 0;
    height = other.height;
    rowKind = other.rowKind;
    return InTableAttributes::Copy(attributes, other.attributes);
}

int32_t InTableRow::Clear() {
    height = kDefaultHeight;
    rowKind = 0;
    attributes.SetSize(0);
    return 0;
}

bool InTableRow::IsEmpty() const {
    return *this == InTableRow();
}

bool InTableRow::Equals(const InTableRow &other) const {
    return height == other.height && rowKind == other.rowKind && InTableAttributes::Equal(attributes, other.attributes);
}

int32_t InTableRow::SetHeight(double value) {
    int32_t rc = InTableAttributes::SetReal(attributes, kHeightAttribute, value);
    if (rc == 0)
        height = value;
    return rc;
}

int32_t InTableRow::ReadValues(ZTTagReader &reader) {
    InTableAttributes::Reader attrs(attributes);
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case InTableRowIds::kHeight:
            return reader.ReadDouble(height);
        case InTableRowIds::kKind:
            return reader.ReadShort(rowKind);
        case InTableRowIds::kAttrKind:
            return attrs.ReadKind(reader);
        case InTableRowIds::kAttr:
            return attrs.ReadAttribute(reader);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InTableRow::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteDouble(InTableRowIds::kHeight, height);
    if (rc == 0)
        rc = writer.WriteShort(InTableRowIds::kKind, rowKind);
    if (rc == 0)
        rc = InTableAttributes::Write(attributes, writer, InTableRowIds::kAttrKind, InTableRowIds::kAttr);
    return m_error = rc;
}

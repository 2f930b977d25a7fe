#include "host/values/text/InTableCell.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "host/values/text/InTableAttributes.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeIdName.h"

namespace InTableCellIds {
enum : uint16_t { kRowSpan = 1, kColumnSpan = 2, kThread = 3, kAttrKind = 4, kAttr = 5 };
} // namespace InTableCellIds

InTableCell::InTableCell() = default;

InTableCell::InTableCell(const InTableCell &other)
    : ZTStruct(), rowSpan(other.rowSpan), columnSpan(other.columnSpan), thread(other.thread) {
    (void)InTableAttributes::Copy(attributes, other.attributes);
}

InTableCell::~InTableCell() = default;

InTableCell &InTableCell::operator=(const InTableCell &other) {
    (void)Copy(other);
    return *this;
}

int32_t InTableCell::Copy(const InTableCell &other) {
    if (this == &other)
        return 0;
    rowSpan = other.rowSpan;
    columnSpan = other.columnSpan;
    thread = other.thread;
    return InTableAttributes::Copy(attributes, other.attributes);
}

int32_t InTableCell::Clear() {
    rowSpan = 1;
    columnSpan = 1;
    thread.Clear();
    attributes.SetSize(0);
    return 0;
}

bool InTableCell::IsEmpty() const {
    return rowSpan == 1 && columnSpan == 1 && thread.IsEmpty() && attributes.GetCount() == 0;
}

bool InTableCell::Equals(const InTableCell &other) const {
    return rowSpan == other.rowSpan && columnSpan == other.columnSpan && thread == other.thread &&
           InTableAttributes::Equal(attributes, other.attributes);
}

ZTWString InTableCell::GetCellStyleName() const {
    const IxAttribute *found = InTableAttributes::Find(attributes, kStyleNameAttribute);
    if (found && found->GetType() == IxAttributeType::IdName)
        return static_cast<const IxAttributeIdName *>(found)->GetName();
    return ZTWString();
}

int32_t InTableCell::SetCellStyleName(const ZTWString &name) {
    return SetIdNameAttribute(kStyleNameAttribute, name, 0);
}

int32_t InTableCell::ReadValues(ZTTagReader &reader) {
    InTableAttributes::Reader attrs(attributes);
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case InTableCellIds::kRowSpan:
            return reader.ReadLong(rowSpan);
        case InTableCellIds::kColumnSpan:
            return reader.ReadLong(columnSpan);
        case InTableCellIds::kThread:
            return reader.ReadStruct(thread);
        case InTableCellIds::kAttrKind:
            return attrs.ReadKind(reader);
        case InTableCellIds::kAttr:
            return attrs.ReadAttribute(reader);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InTableCell::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Long(InTableCellIds::kRowSpan, rowSpan, rowSpan != 1);
    out.Long(InTableCellIds::kColumnSpan, columnSpan, columnSpan != 1);
    out.Struct(InTableCellIds::kThread, thread);
    int32_t rc = out.GetResult();
    if (rc == 0)
        rc = InTableAttributes::Write(attributes, writer, InTableCellIds::kAttrKind, InTableCellIds::kAttr);
    return m_error = rc;
}

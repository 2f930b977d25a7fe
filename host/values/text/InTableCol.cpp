#include "host/values/text/InTableCol.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/text/InTableAttributes.h"

namespace InTableColIds {
enum : uint16_t { kWidth = 1, kAttrKind = 2, kAttr = 3 };
} // namespace InTableColIds

InTableCol::InTableCol(double columnWidth) : width(columnWidth) {}

InTableCol::InTableCol(const InTableCol &other) : ZTStruct(), width(other.width) {
    (void)InTableAttributes::Copy(attributes, other.attributes);
}

InTableCol::~InTableCol() = default;

InTableCol &InTableCol::operator=(const InTableCol &other) {
    (void)Copy(other);
    return *this;
}

int32_t InTableCol::Copy(const InTableCol &other) {
    if (this == &other)
        return 0;
    width = other.width;
    return InTableAttributes::Copy(attributes, other.attributes);
}

int32_t InTableCol::Clear() {
    width = kDefaultWidth;
    attributes.SetSize(0);
    return 0;
}

bool InTableCol::IsEmpty() const {
    return *this == InTableCol();
}

bool InTableCol::Equals(const InTableCol &other) const {
    return width == other.width && InTableAttributes::Equal(attributes, other.attributes);
}

int32_t InTableCol::SetWidth(double value) {
    int32_t rc = InTableAttributes::SetReal(attributes, kWidthAttribute, value);
    if (rc == 0)
        width = value;
    return rc;
}

int32_t InTableCol::ReadValues(ZTTagReader &reader) {
    InTableAttributes::Reader attrs(attributes);
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case InTableColIds::kWidth:
            return reader.ReadDouble(width);
        case InTableColIds::kAttrKind:
            return attrs.ReadKind(reader);
        case InTableColIds::kAttr:
            return attrs.ReadAttribute(reader);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InTableCol::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteDouble(InTableColIds::kWidth, width);
    if (rc == 0)
        rc = InTableAttributes::Write(attributes, writer, InTableColIds::kAttrKind, InTableColIds::kAttr);
    return m_error = rc;
}

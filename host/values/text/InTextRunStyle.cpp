#include "host/values/text/InTextRunStyle.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"

namespace InTextRunStyleStream {
enum : uint16_t {
    kStart = 201,
    kEnd = 202,
    kCharStyle = 203,
    kParaStyle = 204,
    kCharType = 205,
    kCharAttribute = 206,
    kParaType = 207,
    kParaAttribute = 208
};

} // namespace InTextRunStyleStream

InTextRunStyle::InTextRunStyle(const InTextRunStyle &other) : ZTStruct(), start(0), end(0) {
    *this = other;
}

InTextRunStyle::~InTextRunStyle() = default;

InTextRunStyle &InTextRunStyle::operator=(const InTextRunStyle &other) {
    if (this == &other)
        return *this;
    start = other.start;
    end = other.end;
    charStyle = other.charStyle;
    paraStyle = other.paraStyle;
    charAttributes.SetSize(0);
    paraAttributes.SetSize(0);
    AppendAttributeClones(other.charAttributes, charAttributes);
    AppendAttributeClones(other.paraAttributes, paraAttributes);
    return *this;
}

void InTextRunStyle::ClearContent() {
    charAttributes.SetSize(0);
    paraAttributes.SetSize(0);
    charStyle.Clear();
    paraStyle.Clear();
}

int32_t InTextRunStyle::Clear() {
    ClearContent();
    return m_error = 0;
}

bool InTextRunStyle::IsEmpty() const {
    return charAttributes.GetCount() == 0 && paraAttributes.GetCount() == 0 && charStyle.IsEmpty() &&
           paraStyle.IsEmpty();
}

bool InTextRunStyle::operator==(const InTextRunStyle &other) const {
    using namespace InTextRunStyleStream;
    return start == other.start && end == other.end && charAttributes.GetCount() == other.charAttributes.GetCount() &&
           paraAttributes.GetCount() == other.paraAttributes.GetCount() && charStyle == other.charStyle &&
           paraStyle == other.paraStyle && SameAttributesInOrder(charAttributes, other.charAttributes) &&
           SameAttributesInOrder(paraAttributes, other.paraAttributes);
}

IxAttribute *InTextRunStyle::FindCharAttribute(int32_t id, int32_t *index) const {
    return FindAttributeById(charAttributes, id, index);
}

IxAttribute *InTextRunStyle::FindParaAttribute(int32_t id, int32_t *index) const {
    return FindAttributeById(paraAttributes, id, index);
}

void InTextRunStyle::DeleteCharAttributeAt(int32_t index) {
    DeleteAttributeAt(charAttributes, index);
}

void InTextRunStyle::DeleteParaAttributeAt(int32_t index) {
    DeleteAttributeAt(paraAttributes, index);
}

int32_t InTextRunStyle::ReadValues(ZTTagReader &reader) {
    using namespace InTextRunStyleStream;
    IxAttribute *pending = nullptr;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kStart:
            return reader.ReadLong(start);
        case kEnd:
            return reader.ReadLong(end);
        case kCharStyle:
            return reader.ReadStruct(charStyle);
        case kParaStyle:
            return reader.ReadStruct(paraStyle);
        case kCharType:
            return InValueReader::AddStoredAttribute(reader, charAttributes, pending);
        case kParaType:
            return InValueReader::AddStoredAttribute(reader, paraAttributes, pending);
        case kCharAttribute:
        case kParaAttribute: {
            if (!pending)
                return InValueReader::kUnknownMember;
            IxAttribute *attribute = pending;
            pending = nullptr;
            return reader.ReadStruct(*attribute);
        }
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InTextRunStyle::WriteValues(ZTTagWriter &writer) {
    using namespace InTextRunStyleStream;
    InValueWriter out(writer);
    out.Long(kStart, start, true);
    out.Long(kEnd, end, true);
    out.Struct(kCharStyle, charStyle);
    out.Struct(kParaStyle, paraStyle);
    int32_t rc = out.GetResult();
    if (rc == 0)
        rc = out.AttributeList(kCharType, kCharAttribute, charAttributes);
    if (rc == 0)
        rc = out.AttributeList(kParaType, kParaAttribute, paraAttributes);
    return m_error = rc;
}

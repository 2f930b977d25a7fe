#include "host/values/text/InTextRunStyle.h"

#include "base/core/stream/ZTTagReader.h"
#include "base/core/stream/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "ix/objects/IxAttribute.h"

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

IxAttribute *FindIn(const IxAttributeArr &list, int32_t id, int32_t *index) {
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        if (list.GetAttribute(i)->GetId() == id) {
            if (index)
                *index = i;
            return list.GetAttribute(i);
        }
    }
    if (index)
        *index = -1;
    return nullptr;
}

bool SameAttributes(const IxAttributeArr &a, const IxAttributeArr &b) {
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (a.GetAttribute(i)->Compare(*b.GetAttribute(i)) != 0)
            return false;
    return true;
}

void CloneInto(const IxAttributeArr &source, IxAttributeArr &target) {
    for (int32_t i = 0; i < source.GetCount(); ++i) {
        IxAttribute *copy = source.GetAttribute(i)->Clone();
        if (copy && target.Add(copy) != 0)
            delete copy;
    }
}

void DeleteIn(IxAttributeArr &list, int32_t index) {
    if (index >= 0 && index < list.GetCount())
        delete static_cast<IxAttribute *>(list.RemoveAt(index));
}

int32_t WriteList(InValueWriter &out, uint16_t typeId, uint16_t attributeId, const IxAttributeArr &list) {
    for (int32_t i = 0; i < list.GetCount() && out.GetResult() == 0; ++i) {
        IxAttribute *attribute = list.GetAttribute(i);
        out.Long(typeId, attribute->GetType(), true);
        if (out.GetResult() != 0)
            break;
        const int32_t rc = out.GetWriter().WriteStruct(attributeId, *attribute);
        if (rc != 0)
            return rc;
    }
    return out.GetResult();
}

// Makes an attribute of the stored type and appends it; it is the pending one.
int32_t AddStored(ZTTagReader &reader, IxAttributeArr &list, IxAttribute *&pending) {
    pending = nullptr;
    int32_t type = 0;
    int32_t rc = reader.ReadLong(type);
    IxAttribute *attribute = nullptr;
    if (rc == 0)
        rc = IxAttribute::CreateAttribute(type, attribute);
    if (rc != 0)
        return rc;
    rc = list.Add(attribute);
    if (rc != 0) {
        delete attribute;
        return rc;
    }
    pending = attribute;
    return 0;
}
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
    InTextRunStyleStream::CloneInto(other.charAttributes, charAttributes);
    InTextRunStyleStream::CloneInto(other.paraAttributes, paraAttributes);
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
           paraStyle == other.paraStyle && SameAttributes(charAttributes, other.charAttributes) &&
           SameAttributes(paraAttributes, other.paraAttributes);
}

IxAttribute *InTextRunStyle::FindCharAttribute(int32_t id, int32_t *index) const {
    return InTextRunStyleStream::FindIn(charAttributes, id, index);
}

IxAttribute *InTextRunStyle::FindParaAttribute(int32_t id, int32_t *index) const {
    return InTextRunStyleStream::FindIn(paraAttributes, id, index);
}

void InTextRunStyle::DeleteCharAttributeAt(int32_t index) {
    InTextRunStyleStream::DeleteIn(charAttributes, index);
}

void InTextRunStyle::DeleteParaAttributeAt(int32_t index) {
    InTextRunStyleStream::DeleteIn(paraAttributes, index);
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
            return AddStored(reader, charAttributes, pending);
        case kParaType:
            return AddStored(reader, paraAttributes, pending);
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
        rc = WriteList(out, kCharType, kCharAttribute, charAttributes);
    if (rc == 0)
        rc = WriteList(out, kParaType, kParaAttribute, paraAttributes);
    return m_error = rc;
}

#include "host/values/text/InTextStyle.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTTagReader.h"
#include "base/core/stream/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeDouble.h"

namespace InTextStyleStream {
enum : uint16_t {
    kName = 301,
    kNameUid = 302,
    kBaseName = 303,
    kBaseUid = 304,
    kNextName = 305,
    kNextUid = 306,
    kCharType = 307,
    kCharAttribute = 308,
    kParaType = 309,
    kParaAttribute = 310,
    kIsParagraph = 311,
    kCharStyleName = 312,
    kCharStyleUid = 313,
    kShortcutKey = 314,
    kShortcutChar = 315,
    kShortcutModifiers = 316
};
constexpr int32_t kPointSize = 0x1B03;
constexpr int32_t kHorizontalScale = 0x1B06;
constexpr int32_t kTracking = 0x1B0B;
constexpr int32_t kLeading = 0x1B1B;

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

// The value of a real attribute; 0.0 for none or one of another type.
double RealOf(const IxAttribute *attribute) {
    if (!attribute || attribute->GetType() != IxAttributeType::Double)
        return 0.0;
    return static_cast<const IxAttributeDouble *>(attribute)->GetValue();
}

void SetReal(IxAttribute *attribute, double value) {
    if (attribute && attribute->GetType() == IxAttributeType::Double)
        static_cast<IxAttributeDouble *>(attribute)->SetValue(value);
}

int32_t WriteList(InValueWriter &out, uint16_t typeId, uint16_t attributeId, const IxAttributeArr &list) {
    for (int32_t i = 0; i < list.GetCount() && out.GetResult() == 0; ++i) {
        IxAttribute *attribute = list.GetAttribute(i);
        out.Long(typeId, attribute->GetType(), true);
        if (out.GetResult() != 0)
            break;
        // Every attribute goes out, an empty one too: its id is part of the style.
        const int32_t rc = out.GetWriter().WriteStruct(attributeId, *attribute);
        if (rc != 0)
            return rc;
    }
    return out.GetResult();
}

bool SameAttributes(const IxAttributeArr &a, const IxAttributeArr &b) {
    if (a.GetCount() != b.GetCount())
        return false;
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
} // namespace InTextStyleStream

InTextStyle::InTextStyle() = default;

InTextStyle::InTextStyle(const InTextStyle &other) : ZTStruct() {
    *this = other;
}

InTextStyle::~InTextStyle() = default;

InTextStyle &InTextStyle::operator=(const InTextStyle &other) {
    if (this == &other)
        return *this;
    name = other.name;
    nameUid = other.nameUid;
    baseStyleName = other.baseStyleName;
    baseStyleUid = other.baseStyleUid;
    nextStyleName = other.nextStyleName;
    nextStyleUid = other.nextStyleUid;
    charStyleName = other.charStyleName;
    charStyleUid = other.charStyleUid;
    isParagraphStyle = other.isParagraphStyle;
    shortcutKey = other.shortcutKey;
    shortcutChar = other.shortcutChar;
    shortcutModifiers = other.shortcutModifiers;
    charAttributes.SetSize(0);
    paraAttributes.SetSize(0);
    InTextStyleStream::CloneInto(other.charAttributes, charAttributes);
    InTextStyleStream::CloneInto(other.paraAttributes, paraAttributes);
    return *this;
}

int32_t InTextStyle::Clear() {
    InTextStyle::operator=(InTextStyle());
    return 0;
}

bool InTextStyle::IsEmpty() const {
    return *this == InTextStyle();
}

bool InTextStyle::operator==(const InTextStyle &other) const {
    return ZTWStringEqual(name, other.name) && ZTWStringEqual(baseStyleName, other.baseStyleName) &&
           ZTWStringEqual(nextStyleName, other.nextStyleName) && ZTWStringEqual(charStyleName, other.charStyleName) &&
           isParagraphStyle == other.isParagraphStyle && shortcutKey == other.shortcutKey &&
           shortcutModifiers == other.shortcutModifiers &&
           InTextStyleStream::SameAttributes(charAttributes, other.charAttributes) &&
           InTextStyleStream::SameAttributes(paraAttributes, other.paraAttributes);
}

int32_t InTextStyle::AddStoredAttribute(ZTTagReader &reader, IxAttributeArr &list, IxAttribute *&pending) {
    pending = nullptr;
    int32_t type = 0;
    int32_t rc = reader.ReadLong(type);
    if (rc != 0)
        return rc;
    IxAttribute *attribute = nullptr;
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

int32_t InTextStyle::ReadValues(ZTTagReader &reader) {
    using namespace InTextStyleStream;
    IxAttribute *pending = nullptr;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kName:
            return reader.ReadWString(name);
        case kNameUid:
            return reader.ReadLong(nameUid);
        case kBaseName:
            return reader.ReadWString(baseStyleName);
        case kBaseUid:
            return reader.ReadLong(baseStyleUid);
        case kNextName:
            return reader.ReadWString(nextStyleName);
        case kNextUid:
            return reader.ReadLong(nextStyleUid);
        case kCharType:
            return AddStoredAttribute(reader, charAttributes, pending);
        case kParaType:
            return AddStoredAttribute(reader, paraAttributes, pending);
        case kCharAttribute:
        case kParaAttribute: {
            if (!pending)
                return reader.SkipValue();
            IxAttribute *attribute = pending;
            pending = nullptr;
            return reader.ReadStruct(*attribute);
        }
        case kIsParagraph:
            return reader.ReadShort(isParagraphStyle);
        case kCharStyleName:
            return reader.ReadWString(charStyleName);
        case kCharStyleUid:
            return reader.ReadLong(charStyleUid);
        case kShortcutKey:
            return reader.ReadShort(shortcutKey);
        case kShortcutChar:
            return reader.ReadByteValue(shortcutChar);
        case kShortcutModifiers:
            return reader.ReadShort(shortcutModifiers);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InTextStyle::WriteValues(ZTTagWriter &writer) {
    using namespace InTextStyleStream;
    InValueWriter out(writer);
    out.WString(kName, name);
    out.Uid(kNameUid, nameUid);
    out.WString(kBaseName, baseStyleName);
    out.Uid(kBaseUid, baseStyleUid);
    out.WString(kNextName, nextStyleName);
    out.Uid(kNextUid, nextStyleUid);
    int32_t rc = out.GetResult();
    if (rc == 0)
        rc = WriteList(out, kCharType, kCharAttribute, charAttributes);
    if (rc == 0)
        rc = WriteList(out, kParaType, kParaAttribute, paraAttributes);
    if (rc != 0)
        return m_error = rc;
    out.Short(kIsParagraph, isParagraphStyle, isParagraphStyle != 0);
    out.WString(kCharStyleName, charStyleName);
    out.Uid(kCharStyleUid, charStyleUid);
    out.Short(kShortcutKey, shortcutKey, shortcutKey != 0);
    out.Byte(kShortcutChar, shortcutChar, shortcutChar != 0);
    out.Short(kShortcutModifiers, shortcutModifiers, shortcutModifiers != 0);
    return m_error = out.GetResult();
}

IxAttribute *InTextStyle::FindCharAttribute(int32_t id, int32_t *index) const {
    return InTextStyleStream::FindIn(charAttributes, id, index);
}

IxAttribute *InTextStyle::FindParaAttribute(int32_t id, int32_t *index) const {
    return InTextStyleStream::FindIn(paraAttributes, id, index);
}

IxAttribute *InTextStyle::FindAttribute(int32_t id) const {
    IxAttribute *attribute = FindCharAttribute(id);
    return attribute ? attribute : FindParaAttribute(id);
}

void InTextStyle::RemoveParaAttributeAt(int32_t index) {
    if (index >= 0 && index < paraAttributes.GetCount())
        delete static_cast<IxAttribute *>(paraAttributes.RemoveAt(index));
}

double InTextStyle::GetPointSize() const {
    return InTextStyleStream::RealOf(FindAttribute(InTextStyleStream::kPointSize));
}

double InTextStyle::GetHorizontalScale() const {
    return InTextStyleStream::RealOf(FindAttribute(InTextStyleStream::kHorizontalScale));
}

double InTextStyle::GetTracking() const {
    return InTextStyleStream::RealOf(FindAttribute(InTextStyleStream::kTracking));
}

void InTextStyle::SetRealAttribute(int32_t id, double value) {
    InTextStyleStream::SetReal(FindAttribute(id), value);
    InTextStyleStream::SetReal(FindParaAttribute(id), value);
}

void InTextStyle::SetPointSize(double size) {
    SetRealAttribute(InTextStyleStream::kPointSize, size);
}

void InTextStyle::SetLeading(double leading) {
    SetRealAttribute(InTextStyleStream::kLeading, leading);
}

const char16_t *InTextStyle::GetNoParagraphStyleName() {
    return u"[No paragraph style]";
}

const char16_t *InTextStyle::GetNoCharacterStyleName() {
    return u"[No character style]";
}
